/*
 * Checks the committed sample plan files against the generator. Timetable bytes must depend only
 * on the seed. The timetable and duty plan files must load back into data equal to what the
 * generator builds from SampleSchoolSeed. The files stored under KORDAT_SAMPLE_DATA_DIR must match
 * SampleTimetableFile and SampleDutyPlanFile byte for byte.
 */
#include "schoolgen/duty_generator.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "app/dokument.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"

#include "support/recording_reporter.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Writes the generated school with the layout version of the sample file, so that two calls with
// one seed can be compared byte for byte.
std::vector<std::uint8_t> TimetableBytes(std::uint64_t seed)
{
    PlanLayout layout;
    layout.Version = SampleTimetableVersion;
    return WritePlanSectionsFile(GenerateSchool(seed), layout);
}

} // namespace

TEST(SampleFiles, SameSeedGivesTheSameBytes)
{
    const auto first = TimetableBytes(5);
    // Seed 5 twice must match and seed 6 must differ; otherwise the seed would not reach the
    // output.
    EXPECT_EQ(first, TimetableBytes(5));
    EXPECT_NE(first, TimetableBytes(6));
}

TEST(SampleFiles, TimetableFileLoadsAsTheGeneratedSchool)
{
    RecordingReporter errors;
    TSzkola loaded;
    PlanFileReaders readers;
    // Registers the section readers of loaded, so that LoadPlanBytes can fill loaded from the
    // file's sections while the header fields, such as FileVersion, go into Ogolne.
    loaded.AddSectionReaders(readers);
    ASSERT_TRUE(LoadPlanBytes(SampleTimetableFile(), TimetableFile, loaded.Ogolne, readers));
    EXPECT_TRUE(errors.codes.empty());
    EXPECT_EQ(loaded.Ogolne.FileVersion, SampleTimetableVersion);
    EXPECT_TRUE(loaded == GenerateSchool(SampleSchoolSeed));
}

TEST(SampleFiles, DutyPlanFileLoadsAsTheGeneratedPlan)
{
    RecordingReporter errors;
    TDokument loaded;
    ASSERT_TRUE(loaded.LoadBytes(SampleDutyPlanFile(), DutyPlanFile, UnboundedDesktop()));
    EXPECT_TRUE(errors.codes.empty());

    // Rebuilds the expected data the way the sample was made: the school from SampleSchoolSeed,
    // then its duty data from the same seed and school.
    TSzkola school = GenerateSchool(SampleSchoolSeed);
    TDyzurowanie duty;
    GenerateDutyData(SampleSchoolSeed, school, duty);
    EXPECT_TRUE(loaded.Szkola == school);
    EXPECT_TRUE(loaded.Dyzurowanie == duty);
    // Beyond equality, the loaded duty data must also pass DutyDataFits against the loaded school.
    EXPECT_TRUE(DutyDataFits(loaded.Szkola, loaded.Dyzurowanie));
}

// A byte-for-byte difference means the generator changed: write the files
// again with kordat-gen and commit them.
TEST(SampleFiles, CommittedFilesAreWhatTheGeneratorWrites)
{
    // Pairs each committed file name with the bytes the generator produces now.
    const std::pair<std::string_view, std::vector<std::uint8_t>> files[] = {
        {SampleTimetableFileName, SampleTimetableFile()},
        {SampleDutyPlanFileName, SampleDutyPlanFile()},
    };
    for (const auto& [name, expected] : files) {
        const std::filesystem::path path = std::filesystem::path(KORDAT_SAMPLE_DATA_DIR) / name;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path << " is missing: write it with kordat-gen data";
        // Reads the whole file as raw bytes; binary mode keeps every byte, line endings included,
        // unchanged.
        const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(committed == expected) << path << " is out of date: write it again with kordat-gen data";
    }
}
