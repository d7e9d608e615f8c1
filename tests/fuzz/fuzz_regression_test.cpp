/*
 * Replays the saved fuzz inputs through the same targets the fuzzers call, and checks that damaged
 * plan files fail with error code 1 alone. Inputs are read from subfolders of KORDAT_FUZZ_DIR, and
 * a folder that does not exist is skipped. SampleTimetable writes a tiny valid school whose every
 * shorter prefix must fail. Another test builds files whose counts cannot fit in their bytes.
 */
#include "input_targets.h"
#include "plan_file_target.h"

#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_writer.h"
#include "model/szkola.h"

#include "support/recording_reporter.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    // A file that cannot be opened reads as no bytes.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hands each file's bytes to the target. An empty file gives size 0, which both targets return on
// before reading any data.
template <class Target>
void RunEveryFileIn(const fs::path& folder, Target target)
{
    if (!fs::exists(folder))
        return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Names the file in any failure raised while its bytes are processed.
        SCOPED_TRACE(entry.path().string());
        const std::vector<std::uint8_t> bytes = ReadAll(entry.path());
        target(bytes.data(), bytes.size());
    }
}

// Loads bytes into a fresh school and returns the error codes the recording reporter collected
// during the load. The section readers must be registered before LoadPlanBytes runs.
bool Load(const std::vector<std::uint8_t>& bytes, int kind, std::vector<int>& codes)
{
    RecordingReporter errors;
    TSzkola school;
    PlanFileReaders readers;
    school.AddSectionReaders(readers);
    const bool ok = LoadPlanBytes(bytes, kind, school.Ogolne, readers);
    codes = errors.codes;
    return ok;
}

// Two days of two and one hours give three slots, which is the size each teacher, class and room
// table is built with.
std::vector<std::uint8_t> SampleTimetable()
{
    TSzkola school;
    school.Dni.Days.Resize(2);
    school.Dni.Days[0].Hours.Resize(2);
    school.Dni.Days[1].Hours.Resize(1);
    school.Dni.Recompute();
    TNaucz t(3);
    t.Name = "Jan";
    t.Availability[1].List.Append(0);
    school.Nauczle.Append(t);
    TOddz c(3);
    c.Subjects[1].List.Append(0);
    c.Rooms[1].List.Append(0);
    school.Oddzialy.Append(c);
    school.Sale.Append(TSala(3));
    TPrzedm s(1);
    s.TeachingRow[0] = {2, 0};
    s.Groups.Append(TUCharWektor{0});
    school.Przedmioty.Append(s);
    return WritePlanSectionsFile(school, PlanLayout{});
}

} // namespace

TEST(DamagedPlanFiles, SeedsAndFoundCrashesLoadWithoutHarm)
{
    RecordingReporter quiet;
    RunEveryFileIn(KORDAT_FUZZ_DIR "/corpus", LoadAsEveryKind);
    RunEveryFileIn(KORDAT_FUZZ_DIR "/crashes", LoadAsEveryKind);
}

// The targets abort on a broken invariant, so reaching the end is the check.
TEST(DamagedInputs, TimetablesReadThroughTheWizardKeepThePlanWhole)
{
    RecordingReporter quiet;
    RunEveryFileIn(KORDAT_FUZZ_DIR "/rebuild", RebuildOverTimetable);
}

TEST(DamagedInputs, SpreadsheetTextPastedIntoTheEditorsKeepsThePlanWhole)
{
    RecordingReporter quiet;
    RunEveryFileIn(KORDAT_FUZZ_DIR "/paste", PasteIntoEditor);
}

TEST(DamagedPlanFiles, EveryCutOfAGoodFileFailsWithCode1)
{
    const std::vector<std::uint8_t> good = SampleTimetable();
    std::vector<int> codes;
    // The whole file must load first, or failing cuts would prove nothing.
    ASSERT_TRUE(Load(good, TimetableFile, codes));
    // Every prefix, from the empty file up to one byte short, must fail with exactly code 1.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(Load(cut, TimetableFile, codes)) << n;
        EXPECT_EQ(codes, (std::vector<int>{1})) << n;
    }
}

TEST(DamagedPlanFiles, AbsurdCountsFailBeforeAllocating)
{
    // A 200-byte file whose section 1 asks for four billion teachers, and
    // files whose day, slot or list counts cannot fit in what follows.
    const auto withSection = [](int n, std::uint32_t count) {
        TMerinZapis w(100);
        w.BeginSection(n);
        w.Write(count);
        // Zero bytes pad the file to 200, so the count is the only thing out of place.
        while (w.Position() < 200)
            w.Write(std::uint8_t{0});
        return w.TakeBytes();
    };
    for (int section : {0, 1, 2, 3, 4}) {
        // Each count describes far more than 200 bytes could hold, so loading must fail on the
        // count itself.
        for (std::uint32_t count : {0xFFFFFFFFu, 0x80000000u, 100000u}) {
            std::vector<int> codes;
            for (int kind : {TimetableFile, DutyPlanFile}) {
                EXPECT_FALSE(Load(withSection(section, count), kind, codes)) << section << " " << count;
                EXPECT_EQ(codes, (std::vector<int>{1}));
            }
        }
    }
}
