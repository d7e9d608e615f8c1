/*
 * Drives LoadPlanBytes and LoadPlanFile with hand-built files to check version checks, error
 * codes, section order and trailing records. Probe supplies a reader for every number in
 * PlanSectionOrder plus a trailing reader, and each one records its call. This lets a test see
 * which sections were visited, in what order, and where trailing records begin. RecordingReporter
 * and RecordingBusyCursor are created in each test and inspected afterwards without being handed
 * to the loader.
 */
#include "model/errors.h"
#include "model/ogolne.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_writer.h"
#include "model/szkola.h"

#include "model_fixture.h"
#include "support/recording_reporter.h"
#include "support/test_paths.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<std::uint8_t> EmptyPlanFile(std::int8_t version)
{
    // A writer given only a version produces the directory and version byte with no sections.
    return TMerinZapis(version).TakeBytes();
}

// A reader table that records which sections and trailing records were read.
struct Probe {
    std::vector<int> sections;
    std::vector<std::uint8_t> trailing;
    std::size_t trailingStart = 0;

    PlanFileReaders Readers()
    {
        PlanFileReaders readers;
        for (int n : PlanSectionOrder) {
            // Each section reader consumes exactly one byte, matching the one-byte sections that
            // ProbeFile writes.
            readers.Sections[static_cast<std::size_t>(n)] = [this, n](TMerinOdczyt& r, int) {
                sections.push_back(n);
                std::uint8_t b = 0;
                r.Read(b);
            };
        }
        readers.Trailing = [this](TMerinOdczyt& r) {
            // Stores where trailing records begin, then drains the rest byte by byte until Read
            // reports the end.
            trailingStart = r.Position();
            std::uint8_t b = 0;
            while (r.Read(b))
                trailing.push_back(b);
        };
        return readers;
    }
};

// A file with one-byte sections at the given numbers, written in that order,
// then the trailing bytes 0xEE 0xEF.
std::vector<std::uint8_t> ProbeFile(const std::vector<int>& sections)
{
    TMerinZapis w(100);
    for (int n : sections) {
        // BeginSection points directory entry n at the current position, so the written order may
        // differ from the section numbers.
        w.BeginSection(n);
        w.Write(static_cast<std::uint8_t>(n));
    }
    w.Write(std::uint8_t{0xEE});
    w.Write(std::uint8_t{0xEF});
    return w.TakeBytes();
}

} // namespace

TEST(LoadPlanFile, AcceptsVersions60To102)
{
    for (int version : {60, 81, 102}) {
        RecordingReporter errors;
        TOgolne ogolne;
        // Modified starts at 1 so the test can see a successful load reset it to 0.
        ogolne.Modified = 1;
        Probe probe;
        EXPECT_TRUE(LoadPlanBytes(EmptyPlanFile(static_cast<std::int8_t>(version)), DutyPlanFile, ogolne, probe.Readers()));
        EXPECT_TRUE(errors.codes.empty());
        EXPECT_EQ(ogolne.FileVersion, version);
        EXPECT_EQ(ogolne.Modified, 0);
        EXPECT_TRUE(probe.sections.empty());
        EXPECT_EQ(probe.trailingStart, 121u); // all entries -1: trailing records follow the version byte
    }
}

TEST(LoadPlanFile, RejectsOtherVersionsWithCodes4Then1)
{
    for (int version : {59, 103, 127, -128, -1}) {
        RecordingReporter errors;
        RecordingBusyCursor cursor;
        TOgolne ogolne;
        ogolne.Modified = 1;
        Probe probe;
        // A rejected version is still stored in FileVersion, but Modified stays 1. The reporter
        // gets code 4 then code 1, and the busy cursor is pushed once and popped again.
        EXPECT_FALSE(LoadPlanBytes(EmptyPlanFile(static_cast<std::int8_t>(version)), DutyPlanFile, ogolne, probe.Readers()));
        EXPECT_EQ(errors.codes, (std::vector<int>{4, 1}));
        EXPECT_EQ(ogolne.FileVersion, version);
        EXPECT_EQ(ogolne.Modified, 1);
        EXPECT_EQ(cursor.pushes, 1);
        EXPECT_EQ(cursor.depth, 0);
    }
}

TEST(LoadPlanFile, MissingOrCutFilesReportCode1)
{
    RecordingReporter errors;
    RecordingBusyCursor cursor;
    TOgolne ogolne;
    Probe probe;
    EXPECT_FALSE(LoadPlanFile((TempFolder("missing") / "nie-ma.krd").string(), DutyPlanFile, ogolne, probe.Readers()));
    // The directory alone is 120 bytes, so with no version byte after it the load fails with code
    // 1, the same code as the missing file.
    std::vector<std::uint8_t> noVersion(120, 0xFF);
    EXPECT_FALSE(LoadPlanBytes(noVersion, DutyPlanFile, ogolne, probe.Readers()));
    EXPECT_EQ(errors.codes, (std::vector<int>{1, 1}));
    EXPECT_EQ(cursor.depth, 0);
}

TEST(LoadPlanFile, ReadsSectionsInTheirOrderWhereverTheyLie)
{
    RecordingReporter errors;
    TOgolne ogolne;
    Probe probe;
    // Sections are visited in PlanSectionOrder, not in file order, and section 7, although
    // present, is never visited.
    ASSERT_TRUE(LoadPlanBytes(ProbeFile({13, 4, 11, 0, 12, 3, 1, 2, 7}), DutyPlanFile, ogolne, probe.Readers()));
    EXPECT_EQ(probe.sections, (std::vector<int>{0, 1, 2, 3, 4, 11, 12, 13}));
}

TEST(LoadPlanFile, TimetableFilesNeverReachTheDutySectionsOrTrailingRecords)
{
    RecordingReporter errors;
    TOgolne ogolne;
    Probe probe;
    std::vector<std::uint8_t> file = ProbeFile({0, 12, 13});
    file[4 * 12 + 2] = 0x7F; // the timetable program's own entry 12, far outside the file
    ASSERT_TRUE(LoadPlanBytes(file, TimetableFile, ogolne, probe.Readers()));
    // A timetable load stops after section 0, so the broken entry 12 raises no error and the
    // trailing reader is never called.
    EXPECT_EQ(probe.sections, (std::vector<int>{0}));
    EXPECT_TRUE(probe.trailing.empty());
    EXPECT_EQ(probe.trailingStart, 0u);
    EXPECT_TRUE(errors.codes.empty());
}

TEST(LoadPlanFile, TrailingRecordsFollowTheLastSectionRead)
{
    RecordingReporter errors;
    TOgolne ogolne;
    Probe probe;
    ASSERT_TRUE(LoadPlanBytes(ProbeFile({0, 12}), DutyPlanFile, ogolne, probe.Readers()));
    // Trailing records start right after the byte of section 12, the last section read.
    EXPECT_EQ(probe.trailing, (std::vector<std::uint8_t>{0xEE, 0xEF}));
}

TEST(LoadPlanFile, ASectionCutShortFailsTheLoad)
{
    RecordingReporter errors;
    TOgolne ogolne;
    Probe probe;
    PlanFileReaders readers = probe.Readers();
    // Section 1 holds one byte but this reader asks for two 32-bit values. The strict read throws
    // and the load fails with code 1.
    readers.Sections[1] = [](TMerinOdczyt& r, int) {
        std::int32_t v = 0;
        r.Read(v);
        r.Read(v);
    };
    EXPECT_FALSE(LoadPlanBytes(ProbeFile({0, 1}), DutyPlanFile, ogolne, readers));
    EXPECT_EQ(errors.codes, (std::vector<int>{1}));
}

TEST(LoadPlanFile, ReadsARealFileFromDisk)
{
    RecordingReporter errors;
    const auto path = TempFolder("disk") / "plan.lkt";
    // Writes the fixture to disk with the default layout and loads it back through the school's
    // own section readers.
    const std::vector<std::uint8_t> bytes = WritePlanSectionsFile(SmallSchool(), PlanLayout{});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    TSzkola school;
    PlanFileReaders readers;
    school.AddSectionReaders(readers);
    ASSERT_TRUE(LoadPlanFile(path.string(), TimetableFile, school.Ogolne, readers));
    EXPECT_EQ(school.Nauczle.Size(), 3u);
    EXPECT_TRUE(errors.codes.empty());
}
