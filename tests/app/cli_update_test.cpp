/*
 * Exercises the command-line "update" and "new" commands against the sample duty plan and a
 * generated timetable of the sample school. The fixture writes the sample plan into a temporary
 * folder named after the running test and loads it as the reference document `old`. Timetable
 * regenerates the sample school, applies the requested changes with a seed and writes the result
 * as a timetable file in the same folder. Each test runs Cli with an argument list and checks its
 * status and printed text. Where a plan is written, the test reloads it and compares it with the
 * old one.
 */
#include "app/cli/cli.h"
#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "duty/timetable_update.h"
#include "model/plan_kind.h"
#include "schoolgen/change_pairs.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "app_fixture.h"
#include "cli_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Substring check used for every output test, so an expected message only has to appear somewhere
// in the text.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Counts the occupied cells of the duty grid: for each moment and area it adds one when TeacherAt
// finds a teacher and zero for NoIndex. For example, a grid of 3 moments by 4 areas with 5
// assigned cells gives 5.
int Duties(const TDokument& doc)
{
    int n = 0;
    for (int m = 0; m < doc.Dyzurowanie.MomentCount(); ++m) {
        for (int a = 0; a < doc.Dyzurowanie.AreaCount(); ++a)
            n += TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m) != NoIndex ? 1 : 0;
    }
    return n;
}

// The sample plan and a new timetable of the sample school after changes.
class CliUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the current test, so tests never share output files.
        folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        plan = WriteFile(folder / "stary.krd", SampleDutyPlanFile());
        // ASSERT in SetUp stops the test when the sample plan cannot be loaded, because every
        // comparison below relies on `old`.
        ASSERT_TRUE(old.Load(plan, DutyPlanFile, UnboundedDesktop()));
    }

    std::string Timetable(std::vector<TimetableChange> changes, std::uint64_t seed = 1)
    {
        // The school is always regenerated from SampleSchoolSeed, so only the changes and the seed
        // differ between calls. An empty change list gives the unchanged sample school.
        const ChangedTimetable changed
            = ChangeTimetable(GenerateSchool(SampleSchoolSeed, SchoolSize::Standard()), changes, seed);
        // Every call writes to the same nowy.lkt in the test folder.
        return WriteFile(folder / "nowy.lkt", TimetableFileOf(changed.School));
    }

    TDokument Load(const std::string& path)
    {
        TDokument doc;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function returning a value.
        // A failed load returns the default document, and the caller's later checks then fail.
        EXPECT_TRUE(doc.Load(path, DutyPlanFile, UnboundedDesktop()));
        return doc;
    }

    fs::path folder;
    std::string plan;
    TDokument old;
};

TEST_F(CliUpdateTest, TeacherAddedFirstKeepsEveryDutyWithItsTeacherAndRepairCoversAsManyCells)
{
    const std::string timetable = Timetable({TimetableChange::TeacherAdded});
    const std::string out = (folder / "nowy.krd").string();
    const std::string report = (folder / "raport.txt").string();
    const CliRun run = Cli({"update", plan, timetable, "-o", out, "--report", report});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    const std::vector<std::uint8_t> written = ReadFile(report);
    // The whole content of the report file must also appear in standard output.
    EXPECT_TRUE(Has(run.out, std::string(written.begin(), written.end())));
    EXPECT_TRUE(Has(run.out, "Nowi nauczyciele (bez limitów dyżurów): ")) << run.out;

    const TDokument updated = Load(out);
    // Checked first, so the index walks below stay within the updated plan's data.
    ASSERT_TRUE(DutyDataFits(updated.Szkola, updated.Dyzurowanie));
    EXPECT_EQ(updated.Szkola.TeacherCount(), old.Szkola.TeacherCount() + 1);
    EXPECT_EQ(updated.Dyzurowanie.Opcje, old.Dyzurowanie.Opcje);
    EXPECT_EQ(updated.Dyzurowanie.Momenty, old.Dyzurowanie.Momenty);
    // Every duty stays with the teacher of the same name, his limits with him.
    int duties = 0;
    // Walks the old grid cell by cell and reads the same area and moment indices in the updated
    // plan. This is valid only because the moments were checked equal above.
    for (int m = 0; m < old.Dyzurowanie.MomentCount(); ++m) {
        for (int a = 0; a < old.Dyzurowanie.AreaCount(); ++a) {
            const int was = TeacherAt(old.Szkola, old.Dyzurowanie, a, m);
            if (was == NoIndex)
                continue;
            ++duties;
            const int now = TeacherAt(updated.Szkola, updated.Dyzurowanie, a, m);
            ASSERT_NE(now, NoIndex);
            // Teachers are compared by name and duty limit rather than by index, because the added
            // teacher can shift indices.
            const TNaucz& before = old.Szkola.Nauczle[static_cast<std::size_t>(was)];
            const TNaucz& after = updated.Szkola.Nauczle[static_cast<std::size_t>(now)];
            EXPECT_EQ(after.Name, before.Name);
            EXPECT_EQ(after.SecondName, before.SecondName);
            EXPECT_EQ(after.DutyMinutesLimit, before.DutyMinutesLimit);
        }
    }
    // Guards against a vacuous pass if the sample had no duties.
    EXPECT_GT(duties, 0);

    // The report lists exactly what the evaluation no longer accepts.
    const std::vector<BrokenDuty> broken = JudgeDuties(updated.Szkola, updated.Dyzurowanie, false);
    // The count printed in the output must equal the number of duties JudgeDuties rejects in the
    // written plan.
    EXPECT_TRUE(Has(run.out, "nie obowiązuje " + std::to_string(broken.size()) + "."));

    const std::string repaired = (folder / "naprawiony.krd").string();
    const CliRun repair = Cli({"update", plan, timetable, "-o", repaired, "--repair"});
    ASSERT_EQ(repair.status, CliStatus::Ok) << repair.err;
    EXPECT_TRUE(Has(repair.out, "Naprawa: zachowano ")) << repair.out;
    const TDokument fixed = Load(repaired);
    // With --repair, the result keeps at least as many occupied cells as the old plan had duties,
    // and JudgeDuties rejects none of them.
    EXPECT_GE(Duties(fixed), duties);
    EXPECT_TRUE(JudgeDuties(fixed.Szkola, fixed.Dyzurowanie, false).empty());
}

TEST_F(CliUpdateTest, ReportNamesTheGoneTeacherTheDroppedRoomAndTheRename)
{
    // The sample's areas hold every room with lessons, so a renamed room leaves one.
    const std::string timetable = Timetable({TimetableChange::TeacherRemoved, TimetableChange::TeacherRenamed,
        TimetableChange::RoomRenamed, TimetableChange::DayShortened}, 7);
    const std::string out = (folder / "nowy.krd").string();
    const CliRun run = Cli({"update", plan, timetable, "-o", out});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    EXPECT_TRUE(Has(run.out, "Nauczyciele, których nie ma w nowym planie lekcji: ")) << run.out;
    EXPECT_TRUE(Has(run.out, "Może to zmiana nazwiska, nieprzyjęta: ")) << run.out;
    EXPECT_TRUE(Has(run.out, "Sale, których nie ma w nowym planie lekcji: ")) << run.out;

    // This run writes over the existing output, hence --force. With --accept-renames the rename is
    // reported as accepted, and the not-accepted wording must be gone.
    const CliRun accepted = Cli({"update", plan, timetable, "-o", out, "--force", "--accept-renames"});
    ASSERT_EQ(accepted.status, CliStatus::Ok) << accepted.err;
    EXPECT_TRUE(Has(accepted.out, "Przyjęta zmiana nazwiska: ")) << accepted.out;
    EXPECT_FALSE(Has(accepted.out, "nieprzyjęta")) << accepted.out;
}

TEST_F(CliUpdateTest, NewPlanWizardWarnsWhenPositionsAndNamesDisagree)
{
    const std::string out = (folder / "kreator.krd").string();
    // The added teacher shifts teacher positions, so building a new plan from the old one warns
    // that names disagree and points to the update command.
    const CliRun shifted = Cli({"new", Timetable({TimetableChange::TeacherAdded}), "--from", plan, "-o", out});
    ASSERT_EQ(shifted.status, CliStatus::Ok) << shifted.err;
    EXPECT_TRUE(Has(shifted.out, "nazwy się nie zgadzają: nauczyciele na ")) << shifted.out;
    EXPECT_TRUE(Has(shifted.out, "„Aktualizuj plan lekcji”")) << shifted.out;

    // An unchanged timetable keeps positions and names aligned, so no pointer to update is
    // printed. --force is needed because the output exists from the first run.
    const CliRun same = Cli({"new", Timetable({}), "--from", plan, "-o", out, "--force"});
    ASSERT_EQ(same.status, CliStatus::Ok) << same.err;
    EXPECT_FALSE(Has(same.out, "Aktualizuj")) << same.out;
}

TEST_F(CliUpdateTest, UnreadableTimetableWritesNothing)
{
    // Three bytes cannot be read as a timetable, and the error text must name the file.
    const std::string bad = WriteFile(folder / "zly.lkt", {1, 2, 3});
    const std::string out = (folder / "nowy.krd").string();
    const CliRun run = Cli({"update", plan, bad, "-o", out});
    EXPECT_EQ(run.status, CliStatus::FileFailed);
    EXPECT_TRUE(Has(run.err, "zly.lkt")) << run.err;
    // A failed update must leave no output file behind.
    EXPECT_FALSE(fs::exists(out));
    // Passing the plan as timetable and output as well yields Usage status rather than a file
    // failure.
    EXPECT_EQ(Cli({"update", plan, plan, "-o", plan}).status, CliStatus::Usage);
}

} // namespace
