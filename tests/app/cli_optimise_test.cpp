/*
 * Runs the optimise, advise, diagnose and report commands in-process on SmallDutyPlan and on the
 * sample plan, checking the status, the Polish output and the saved files. SetUp gives each test
 * its own folder with a fresh plan.krd. The advise test loads both input and output and reruns
 * optimise to cross-check the advice.
 */
#include "app/cli/cli.h"
#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "model/indices.h"
#include "model/plan_kind.h"

#include "support/app_fixture.h"
#include "support/test_paths.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliOptimiseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder per test name keeps files from different tests apart.
        folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        plan = WriteFile(folder / "plan.krd", SmallDutyPlan().SaveBytes());
    }
    fs::path folder;
    std::string plan;
};

TEST_F(CliOptimiseTest, OptimiseFillsOnlyEmptyCellsWithAcceptedTeachersAndChangesNothingElse)
{
    const std::string out = (folder / "best.krd").string();
    // The time limit is written with a decimal comma: 2,5 seconds.
    const CliRun run = Cli({"optimise", plan, "-o", out, "--weak", "--time-limit", "2,5"});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    EXPECT_TRUE(Has(run.out, "Wynik: optymalny, udowodniony")) << run.out;

    TDokument before;
    ASSERT_TRUE(before.Load(plan, DutyPlanFile, UnboundedDesktop()));
    TDokument after;
    ASSERT_TRUE(after.Load(out, DutyPlanFile, UnboundedDesktop()));
    // Only the duty table may differ; school, moments, areas and options must survive unchanged.
    EXPECT_TRUE(after.Szkola == before.Szkola);
    EXPECT_EQ(after.Dyzurowanie.Momenty, before.Dyzurowanie.Momenty);
    EXPECT_EQ(after.Dyzurowanie.Rejony, before.Dyzurowanie.Rejony);
    EXPECT_EQ(after.Dyzurowanie.Opcje, before.Dyzurowanie.Opcje);

    int filled = 0;
    const TDyzury& table = after.Dyzurowanie.Dyzury;
    for (int m = 0; m < table.TableRows(); ++m) {
        for (int a = 0; a < table.TableColumns(); ++a) {
            const int was = before.Dyzurowanie.Dyzury.Get(a, m);
            const int now = table.Get(a, m);
            if (was == now)
                continue;
            ASSERT_EQ(was, NoIndex) << "cell " << a << "," << m;
            ++filled;
            // Weak or full in automatic mode with the cell emptied.
            TDyzurowanie emptied = after.Dyzurowanie;
            // The copy leaves the candidate's own duty out of both the table and the load, so the
            // check sees the cell as it was before the optimiser filled it.
            emptied.Dyzury.Set(a, m, NoIndex);
            TeacherLoad load;
            ComputeTeacherLoad(after.Szkola, emptied, load);
            std::int32_t reason = Reason::None;
            std::uint8_t weak = 0;
            // EvaluateCandidate receives the teacher's duty count and minutes without this cell;
            // any result below 0 fails.
            EXPECT_GE(EvaluateCandidate(after.Szkola, emptied, now, a, m, load.DutyCount[static_cast<std::size_t>(now)],
                          load.DutyMinutes[static_cast<std::size_t>(now)], EvaluationMode::Automatic, reason, weak),
                0);
        }
    }
    EXPECT_GT(filled, 0);
    // The printed count must equal the changed cells the test itself found.
    EXPECT_TRUE(Has(run.out, "Wypełnione komórki: " + std::to_string(filled) + " — optimum udowodnione")) << run.out;
}

TEST_F(CliOptimiseTest, WrongTimeLimitsAndRangesAreRefusedBeforeAnythingIsWritten)
{
    const std::string out = (folder / "x.krd").string();
    const struct {
        std::vector<std::string> Args;
        std::string Words;
    } cases[] = {
        {{"optimise", plan, "-o", out, "--time-limit", "0"}, "większy od 0"},
        {{"optimise", plan, "-o", out, "--time-limit", "dużo"}, "„dużo” nie jest liczbą sekund"},
        {{"optimise", plan, "-o", out, "--time-limit", "90000"}, "86400"},
        {{"advise", plan, "-o", out, "--time-limit", "-1"}, "większy od 0"},
        {{"advise", plan, "--time-limit", "1s"}, "„1s” nie jest liczbą sekund"},
        {{"optimise", plan, "-o", out, "--areas", "0:5"}, "--areas 0:5"},
        {{"diagnose", plan, "--moments", "9"}, "--moments"},
    };
    // Each case must be refused as a usage error that names the cause, and the output file must
    // not exist afterwards; 90000 seconds is above the 86400 that the message names.
    for (const auto& c : cases) {
        const CliRun run = Cli(c.Args);
        EXPECT_EQ(run.status, CliStatus::Usage) << c.Words;
        EXPECT_TRUE(Has(run.err, c.Words)) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(CliOptimiseTest, DiagnoseExplainsEveryOpenCellAndTheMinutes)
{
    const CliRun run = Cli({"diagnose", plan, "--areas", "0"});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    // Area 0 has six moments, one of them held by teacher 0: five open cells
    // of 10, 10, 10, 15 and 10 minutes; the four teachers have 45, 60, 50 and
    // 60 minutes left.
    int cellLines = 0;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        cellLines += line.rfind("0 „Parter”", 0) == 0 ? 1 : 0;
    EXPECT_EQ(cellLines, 5) << run.out;
    EXPECT_TRUE(Has(run.out, "5 pustych komórek: z pełnym kandydatem")) << run.out;
    // Needed: 10 + 10 + 10 + 15 + 10 = 55 minutes. Possible: 45 + 60 + 50 + 60 = 215, since
    // teacher 0 already holds 15 minutes and teacher 2 holds 10.
    EXPECT_TRUE(Has(run.out, "razem: potrzeba 55, możliwe 215")) << run.out;
}

TEST_F(CliOptimiseTest, ReportEndsWithTheFairnessOfTheShares)
{
    const CliRun run = Cli({"report", plan});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    // Teacher 0 holds one 15-minute duty, teacher 2 one 10-minute duty, of 60
    // minutes each.
    EXPECT_TRUE(Has(run.out, "Największy udział limitu minut: 25,0%")) << run.out;
    // Teachers 1 and 3 hold no duty, hence 0,0%; the spread is the largest share minus the
    // smallest, 25,0 − 0,0 = 25,0%.
    EXPECT_TRUE(Has(run.out, "Najmniejszy udział limitu minut: 0,0%")) << run.out;
    EXPECT_TRUE(Has(run.out, "Rozrzut: 25,0%")) << run.out;
}

} // namespace

namespace {

// Reads the integer right after the first occurrence of before, or returns -1 if it is absent;
// std::stoi throws if no digits follow, which fails the test.
int CountIn(const std::string& text, const std::string& before)
{
    const std::size_t at = text.find(before);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + before.size()));
}

} // namespace

// On the sample: the advice's plan holds the raised limits, and the optimiser
// on the old table under those limits covers as many cells as the advice.
TEST_F(CliOptimiseTest, AdviseOnTheSampleRaisesLimitsWithWhichTheOptimiserCoversTheCoverableCells)
{
    const std::string sample = (SampleDataFolder() / "Przyklad.krd").string();
    const std::string out = (folder / "advised.krd").string();
    const CliRun run = Cli({"advise", sample, "-o", out, "--time-limit", "120"});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    EXPECT_TRUE(Has(run.out, "Podnieś limity ")) << run.out;
    EXPECT_TRUE(Has(run.out, "nauczyciel")) << run.out;
    EXPECT_TRUE(Has(run.out, "propozycja optymalna, udowodniona")) << run.out;
    const int coverable = CountIn(run.out, "do objęcia przy wyższych limitach: ");
    // covered is the number after the first " do " that follows "wzrośnie z ", the count the
    // advice reaches; it may not exceed the coverable cells.
    const std::size_t total = run.out.find("wzrośnie z ");
    ASSERT_NE(total, std::string::npos) << run.out;
    const int covered = CountIn(run.out.substr(total), " do ");
    ASSERT_GT(coverable, 0);
    EXPECT_LE(covered, coverable);

    TDokument before, after;
    ASSERT_TRUE(before.Load(sample, DutyPlanFile, UnboundedDesktop()));
    ASSERT_TRUE(after.Load(out, DutyPlanFile, UnboundedDesktop()));
    int raised = 0, filled = 0;
    // No limit may go down. raised counts the teachers with either limit changed, and at least one
    // must be.
    for (int t = 0; t < before.Szkola.TeacherCount(); ++t) {
        const TNaucz& was = before.Szkola.Nauczle[static_cast<std::size_t>(t)];
        const TNaucz& now = after.Szkola.Nauczle[static_cast<std::size_t>(t)];
        EXPECT_GE(now.DutyCountLimit, was.DutyCountLimit);
        EXPECT_GE(now.DutyMinutesLimit, was.DutyMinutesLimit);
        raised += now.DutyCountLimit != was.DutyCountLimit || now.DutyMinutesLimit != was.DutyMinutesLimit ? 1 : 0;
    }
    // Every changed cell counts as one filled by the advice, and their number must match covered.
    for (int m = 0; m < before.Dyzurowanie.MomentCount(); ++m) {
        for (int a = 0; a < before.Dyzurowanie.AreaCount(); ++a)
            filled += before.Dyzurowanie.Dyzury.Get(a, m) != after.Dyzurowanie.Dyzury.Get(a, m) ? 1 : 0;
    }
    EXPECT_GT(raised, 0);
    EXPECT_EQ(filled, covered);

    // The old table under the new limits, optimised by kordat-cli.
    TDokument limitsOnly = before;
    // The advised school with the old duty table: optimising it must fill exactly as many cells as
    // the advice claimed.
    limitsOnly.Szkola = after.Szkola;
    const std::string limits = WriteFile(folder / "limits.krd", limitsOnly.SaveBytes());
    const CliRun optimised = Cli({"optimise", limits, "-o", (folder / "opt.krd").string()});
    ASSERT_EQ(optimised.status, CliStatus::Ok) << optimised.err;
    EXPECT_EQ(CountIn(optimised.out, "Wypełnione komórki: "), covered) << optimised.out;
}

TEST_F(CliOptimiseTest, AdviseWithoutOutputChangesNoFileAndRefusesItsInputAsOutput)
{
    const CliRun run = Cli({"advise", plan});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    // Without -o nothing is saved, so the Zapisano line is absent; naming the input as the output
    // is a usage error.
    EXPECT_FALSE(Has(run.out, "Zapisano"));
    const CliRun same = Cli({"advise", plan, "-o", plan});
    EXPECT_EQ(same.status, CliStatus::Usage);
}
