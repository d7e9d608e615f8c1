/*
 * Checks saving and loading of the duty-plan document: byte-exact round trips and upgrading an old
 * file layout to the current version. It also checks that failed loads and saves leave the
 * document and the file unchanged, and that a timetable file replaces only the school.
 * RecordingReporter instances collect the error codes raised while they exist. The tests expect
 * code 1 for a failed load and code 3 for a failed save.
 */
#include "app/dokument.h"
#include "model/plan_kind.h"
#include "model/plan_writer.h"
#include "model/safe_file.h"

#include "support/app_fixture.h"
#include "support/recording_reporter.h"
#include "support/test_paths.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Fixed desktop rectangle passed to every load, so the results do not depend on the running
// machine.
const TRect Desktop{0, 0, 1920, 1080};

TDokument Reloaded(const std::vector<std::uint8_t>& bytes)
{
    TDokument doc;
    EXPECT_TRUE(doc.LoadBytes(bytes, DutyPlanFile, Desktop));
    return doc;
}

} // namespace

TEST(Document, SaveThenLoadGivesTheSameDocument)
{
    RecordingReporter errors;
    const TDokument original = SmallDutyPlan();
    const std::vector<std::uint8_t> bytes = original.SaveBytes();
    const TDokument loaded = Reloaded(bytes);
    EXPECT_EQ(loaded.Szkola, original.Szkola);
    EXPECT_EQ(loaded.Dyzurowanie, original.Dyzurowanie);
    EXPECT_EQ(loaded.Okna.Automat, 0);
    EXPECT_EQ(loaded.Okna[WindowId::Moments].Left, 321);
    EXPECT_EQ(loaded.Okna[WindowId::Moments].Grid.SzerIo(1), 123);
    EXPECT_EQ(loaded.Okna[WindowId::Statistics].Grid.Ilx(), 4);
    // Re-saving the loaded document yields the same bytes, so a round trip loses nothing the file
    // holds.
    EXPECT_EQ(loaded.SaveBytes(), bytes);
    EXPECT_EQ(loaded.Ogolne().FileVersion, CurrentPlanVersion);
    EXPECT_TRUE(errors.codes.empty());
}

TEST(Document, SavingTwiceWritesIdenticalFiles)
{
    RecordingReporter errors;
    const fs::path folder = TempFolder("save-twice");
    TDokument doc = SmallDutyPlan();
    doc.Ogolne().Modified = 1;
    ASSERT_TRUE(doc.SavePlanFile((folder / "a.krd").string()));
    // A successful save clears the Modified flag.
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    ASSERT_TRUE(doc.SavePlanFile((folder / "b.krd").string()));
    EXPECT_EQ(ReadFile(folder / "a.krd"), ReadFile(folder / "b.krd"));
    // The file on disk equals SaveBytes, so SavePlanFile adds nothing around the content.
    EXPECT_EQ(ReadFile(folder / "a.krd"), doc.SaveBytes());
}

TEST(Document, AFileInAnOldLayoutIsSavedInTheNewest)
{
    // Version 70: dates in three 16-bit fields, no extra bytes, grid layouts of 2004.
    const TDokument source = SmallDutyPlan();
    PlanLayout layout;
    layout.Kind = DutyPlanFile;
    layout.Version = 70;
    // Builds a version-70 file by hand in the order the loader reads it: plan sections, duty
    // sections, options, then each window's state. Windows with a grid add it in the 2004 layout,
    // and the duty plan window is followed by one zero byte.
    TMerinZapis w(70);
    WritePlanSections(w, source.Szkola, layout);
    source.Dyzurowanie.WriteSections(w, source.Szkola);
    source.Dyzurowanie.WriteOptions(w);
    for (int i = 0; i < WindowCount; ++i) {
        const TStanOkna& window = source.Okna[static_cast<WindowId>(i)];
        WriteWindowState(w, window);
        if (window.HasGrid)
            window.Grid.zapisz2004(w);
        if (static_cast<WindowId>(i) == WindowId::DutyPlan)
            w.Write(std::uint8_t{0});
    }

    RecordingReporter errors;
    TDokument old;
    ASSERT_TRUE(old.LoadBytes(w.Bytes(), DutyPlanFile, Desktop));
    EXPECT_EQ(old.Ogolne().FileVersion, 70);
    EXPECT_EQ(old.Okna[WindowId::Moments].Grid.SzerIo(1), 123);

    const std::vector<std::uint8_t> saved = old.SaveBytes();
    // Byte 120 holds the file version, as the wrong-version case below also uses. Saving always
    // writes the current version, whatever was loaded.
    EXPECT_EQ(saved[120], CurrentPlanVersion);
    const TDokument again = Reloaded(saved);
    EXPECT_EQ(again.Szkola, old.Szkola);
    EXPECT_EQ(again.Dyzurowanie, old.Dyzurowanie);
    EXPECT_EQ(again.SaveBytes(), saved);
    EXPECT_TRUE(errors.codes.empty());
}

TEST(Document, AFailedLoadLeavesTheDocumentAsItWas)
{
    TDokument doc = SmallDutyPlan();
    doc.Ogolne().Modified = 1;
    const std::vector<std::uint8_t> before = doc.SaveBytes();
    std::vector<std::uint8_t> damaged = before;
    damaged.resize(200); // cut inside the teachers

    RecordingReporter errors;
    EXPECT_FALSE(doc.LoadBytes(damaged, DutyPlanFile, Desktop));
    // Exactly one error, code 1, is reported for the truncated data.
    EXPECT_EQ(errors.codes, (std::vector<int>{1}));
    // Both the content and the Modified flag survive the failed load.
    EXPECT_EQ(doc.SaveBytes(), before);
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    std::vector<std::uint8_t> wrongVersion = before;
    // Version 59 is rejected. The load fails, but FileVersion keeps the rejected value while the
    // saved size stays the same.
    wrongVersion[120] = 59;
    EXPECT_FALSE(doc.LoadBytes(wrongVersion, DutyPlanFile, Desktop));
    EXPECT_EQ(doc.Ogolne().FileVersion, 59); // the rejected byte is remembered
    EXPECT_EQ(doc.SaveBytes().size(), before.size());
}

TEST(Document, ATimetableFileChangesOnlyTheSchool)
{
    TDokument doc = SmallDutyPlan();
    const TDyzurowanie duty = doc.Dyzurowanie;
    TSzkola other = SmallDutyPlan().Szkola;
    // Cutting the teachers to two makes the loaded school distinguishable from the original.
    other.Nauczle.Resize(2);
    RecordingReporter errors;
    ASSERT_TRUE(doc.LoadBytes(WritePlanSectionsFile(other, PlanLayout{}), TimetableFile, Desktop));
    EXPECT_EQ(doc.Szkola.TeacherCount(), 2);
    // The duty data and the window state are untouched by a timetable load.
    EXPECT_EQ(doc.Dyzurowanie, duty);
    EXPECT_EQ(doc.Okna.Automat, 0);
}

TEST(Document, AFailedSaveLeavesTheOldFile)
{
    const fs::path folder = TempFolder("failed-save");
    TDokument doc = SmallDutyPlan();
    const std::string target = WriteFile(folder / "plan.krd", {1, 2, 3});
    fs::create_directory(folder / "katalog.krd");

    struct Case {
        const char* what;
        std::string path;
    };
    // Each case must fail with code 3 and leave Modified set.
    const Case cases[] = {
        {"missing folder", (folder / "nie-ma" / "plan.krd").string()},
        {"a folder as the target", (folder / "katalog.krd").string()},
        {"no name", ""},
    };
    for (const Case& c : cases) {
        RecordingReporter errors;
        doc.Ogolne().Modified = 1;
        EXPECT_FALSE(doc.SavePlanFile(c.path)) << c.what;
        EXPECT_EQ(errors.codes, (std::vector<int>{3})) << c.what;
        EXPECT_EQ(doc.Ogolne().Modified, 1) << c.what;
    }

    // A write that fails half way: the old file stays and no temporary is left.
    const std::vector<std::uint8_t> bytes = doc.SaveBytes();
    const FileWriteStep failHalfWay = [](int fd, const std::uint8_t* data, std::size_t size) {
        // Writes half the data, then always reports failure.
        return ::write(fd, data, size / 2) >= 0 && false;
    };
    EXPECT_FALSE(WriteFileSafely(target, bytes, failHalfWay));
    EXPECT_EQ(ReadFile(target), (std::vector<std::uint8_t>{1, 2, 3}));
    // Only plan.krd and the katalog.krd folder remain, so the temporary file was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    RecordingReporter errors;
    ASSERT_TRUE(doc.SavePlanFile(target));
    EXPECT_EQ(ReadFile(target), bytes);
}

TEST(Document, SaveOverTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    // Without the signal ignored, the limit would kill the process mid-save.
    IgnoreFileSizeLimitSignal();
    const fs::path folder = TempFolder("save_size_limit");
    const std::string target = (folder / "plan.krd").string();
    TDokument doc = SmallDutyPlan();
    {
        RecordingReporter errors;
        ASSERT_TRUE(doc.SavePlanFile(target));
    }
    const std::vector<std::uint8_t> old = ReadFile(target);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    // 64 bytes is below the plan size (the file has at least 121 bytes, since byte 120 exists), so
    // the write stops partway.
    tight.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    RecordingReporter errors;
    doc.Ogolne().Modified = 1;
    const bool saved_ok = doc.SavePlanFile(target);
    // The limit is restored right after the save, so later writes in the process are unaffected.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(errors.codes, (std::vector<int>{3}));
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    EXPECT_EQ(ReadFile(target), old);
    // Only plan.krd remains in the folder, with its old content.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
