/*
 * Tests the duty plan table's two searches and their texts: the optimiser, which fills empty duty
 * cells of the selection, and the limit advisor, which proposes raised teacher limits together
 * with the cells they let it fill. Both follow the same order: an input is taken from the grid and
 * document, the search runs on that frozen copy, and only ApplyOptimised or ApplyAdvice writes the
 * result back, marking the plan and, for advice, adding one undo step. The remaining tests pin the
 * summary, progress and per-cell diagnosis texts, converted from Windows-1250 to UTF-8 for
 * comparison.
 */
#include "app/tables/duty_optimiser_texts.h"
#include "app/tables/duty_plan_table.h"
#include "app/tables/limit_advice_texts.h"

#include "duty/duty_queries.h"
#include "duty/empty_cell_diagnosis.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "tables_fixture.h"

#include <gtest/gtest.h>

namespace {

struct DutyOptimiserTableTest : ::testing::Test {
    TDokument doc = SmallPlan();
    TCellEdi grid;
    DutyPlanTable table{doc};

    void SetUp() override { table.Bind(grid); }
    TDyzury& Duty() { return doc.Dyzurowanie.Dyzury; }
    // Sets both duty limits of one teacher, the count and the minutes, which the searches and the
    // diagnosis read.
    void SetLimitsOf(int teacher, int count, int minutes)
    {
        doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)].DutyCountLimit = count;
        doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)].DutyMinutesLimit = minutes;
    }
    std::string Diagnosis(int area, int moment)
    {
        // Grid cells are offset by one from areas and moments, so area or moment -1 lands on the
        // grid's first column or row.
        grid.UstawKursor(area + 1, moment + 1);
        return Cp1250ToUtf8(table.CursorDiagnosis(grid));
    }
};

TEST_F(DutyOptimiserTableTest, OptimiseFillsOnlyTheSelectionAndEntersTheResultAsOneChange)
{
    // Area R0 only; a banned cell and a teacher's duty there stay.
    Duty().Set(0, 1, EntryBan);
    Duty().Set(0, 4, 3);
    // Column 1 is area R0 and rows 1 to 7 are its moments 0 to 6.
    Select(grid, 1, 1, 1, 7);
    OptimiserSettings settings;
    settings.Seconds = 10;
    const OptimiserInput input = table.OptimiserInputFor(grid);
    // The run reads a copy (it may go on another thread): a cell filled and
    // a selection moved after the copy was taken change nothing in it.
    Duty().Set(0, 2, 5);
    // The cell filled and the selection moved before Run are both undone after it, so a result
    // that matches the earlier state shows Run used only the copy.
    Select(grid, 2, 1, 2, 7);
    const OptimiserResult result = input.Run(settings);
    Duty().Set(0, 2, NoIndex);
    Select(grid, 1, 1, 1, 7);
    ASSERT_EQ(result.Status, OptimiserStatus::Done);
    // Of the seven moments, moment 1 is banned and moment 4 held by teacher 3, leaving 5 open; the
    // entry made after the input was taken is not counted.
    EXPECT_EQ(result.OpenCells, 5);
    EXPECT_EQ(doc.Ogolne().Modified, 0); // optimising alone changes nothing

    // The greedy fill on a copy of the same selection: the optimiser does at least as well.
    TDokument greedyDoc = doc;
    greedyDoc.Okna.Automat = 1;
    TCellEdi greedyGrid;
    DutyPlanTable greedy(greedyDoc);
    greedy.Bind(greedyGrid);
    Select(greedyGrid, 1, 1, 1, 7);
    greedy.FillAutomatically(greedyGrid);
    // Counts the cells the greedy fill gave a teacher, skipping moment 4, which held teacher 3
    // before either fill.
    int greedyFilled = 0;
    for (int m = 0; m < 7; ++m)
        greedyFilled += IsTeacherValue(greedyDoc.Dyzurowanie.Dyzury.Get(0, m), 4) && m != 4 ? 1 : 0;

    // ApplyOptimised returns how many cells it changed; on a fresh result every entry changes a
    // cell, and the count must reach at least the greedy fill's.
    const int changed = table.ApplyOptimised(grid, result);
    EXPECT_EQ(changed, static_cast<int>(result.Entries.size()));
    EXPECT_GE(changed, greedyFilled);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    // The table's load must equal one computed from scratch, so applying keeps it up to date.
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    EXPECT_EQ(table.Load(), load);
    EXPECT_EQ(Duty().Get(0, 1), EntryBan);
    EXPECT_EQ(Duty().Get(0, 4), 3);
    for (int m = 0; m < 7; ++m)
        EXPECT_EQ(Duty().Get(1, m), NoIndex) << "area R1 was not selected, moment " << m;

    // Entering the same result again changes nothing and marks nothing.
    doc.Ogolne().Modified = 0;
    // A second apply finds every cell already holding its entry, so it counts 0 and leaves
    // Modified at 0.
    EXPECT_EQ(table.ApplyOptimised(grid, result), 0);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(DutyOptimiserTableTest, AdviceIsAcceptedAsOneUndoableStepThatRaisesLimitsAndLowersNone)
{
    // Teachers 0 and 1 may take no duty; teacher 2 has far more than any
    // plan needs, which the advice must not take away.
    for (int t : {0, 1})
        SetLimitsOf(t, 0, 0);
    SetLimitsOf(2, 90, 190);
    // The history gives ApplyAdvice a place to record its single step, checked by the step count
    // and undone below.
    doc.StartHistory(); // as the plan was loaded
    // Kept to check that no limit is lowered and that one undo returns teachers and duties to this
    // state.
    const TDokument before = doc;

    // The cursor cell alone: the whole plan. An area selected: that area.
    Select(grid, 1, 1, 1, 1);
    AdvisorSettings settings;
    settings.Seconds = 60;
    const OptimiserInput wholePlan = table.AdvisorInputFor(grid);
    Select(grid, 2, 1, 2, 7);
    // Area R1 alone counts its seven moments as open, while the input taken from the single cursor
    // cell covers the whole plan.
    EXPECT_EQ(table.AdvisorInputFor(grid).Advise(settings).OpenCells, 7);
    // The search reads the plan as it was prepared, whatever happens to the
    // document meanwhile.
    SetLimitsOf(0, 5, 50);
    // Teacher 0's limits are raised only while the advisor runs on the input prepared earlier,
    // then set back, so the proposal reflects the plan as it was when prepared.
    const LimitAdvice advice = wholePlan.Advise(settings);
    SetLimitsOf(0, 0, 0);
    ASSERT_EQ(advice.Status, OptimiserStatus::Done);
    EXPECT_EQ(advice.OpenCells, 14);
    ASSERT_FALSE(advice.Raises.empty());
    // Every raise goes to a teacher whose count limit is now 0, so teacher 2's large limits are
    // never part of the proposal.
    for (const LimitRaise& r : advice.Raises)
        EXPECT_EQ(r.CountNow, 0) << "teacher " << r.Teacher;
    EXPECT_EQ(doc.Ogolne().Modified, 0); // advising alone changes nothing

    // Limit raises and filled cells must land as exactly one history step under the name shown.
    const std::size_t steps = doc.History().StepCount();
    ASSERT_TRUE(table.ApplyAdvice(grid, advice));
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    EXPECT_EQ(doc.History().StepCount(), steps + 1);
    EXPECT_EQ(Cp1250ToUtf8(doc.History().UndoName()), "Co zmienić?");
    // No limit of any teacher may fall, and each raised teacher's limits must equal the proposed
    // values.
    for (std::size_t t = 0; t < doc.Szkola.Nauczle.Size(); ++t) {
        const TNaucz& now = doc.Szkola.Nauczle[t];
        const TNaucz& was = before.Szkola.Nauczle[t];
        EXPECT_GE(now.DutyCountLimit, was.DutyCountLimit) << "teacher " << t;
        EXPECT_GE(now.DutyMinutesLimit, was.DutyMinutesLimit) << "teacher " << t;
    }
    for (const LimitRaise& r : advice.Raises) {
        EXPECT_EQ(doc.Szkola.Nauczle[static_cast<std::size_t>(r.Teacher)].DutyCountLimit, r.CountProposed);
        EXPECT_EQ(doc.Szkola.Nauczle[static_cast<std::size_t>(r.Teacher)].DutyMinutesLimit, r.MinutesProposed);
    }
    for (const OptimisedEntry& e : advice.Entries)
        EXPECT_EQ(Duty().Get(e.Area, e.Moment), e.Teacher);
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    EXPECT_EQ(table.Load(), load);

    // Asked again, nothing is left to change and accepting marks nothing.
    const TDokument applied = doc;
    doc.StartHistory();
    // On the applied plan a new advice finds nothing to raise, and ApplyAdvice refuses it by
    // returning false.
    const LimitAdvice again = table.AdvisorInputFor(grid).Advise(settings);
    EXPECT_TRUE(again.Raises.empty());
    EXPECT_FALSE(table.ApplyAdvice(grid, again));
    EXPECT_EQ(doc.Ogolne().Modified, 0);

    // One undo takes the whole proposal back.
    doc = applied;
    // The restored copy still holds its history with the advice step, so one Undo brings back the
    // earlier teachers and duties and leaves Modified at 0.
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.Szkola == before.Szkola);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury, before.Dyzurowanie.Dyzury);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST(DutyOptimiserTable, AdviceTextsGiveTheGapOfTheFirstUnprovenObjectiveAndWhatWasApplied)
{
    LimitAdvice a;
    a.OpenCells = 12;
    a.CoverableCells = 10;
    a.CoveredNow = {4, 4, true, true};
    a.Covered = {9, 9, true, true};
    // Cells covered are proven, so the first objective not proven is the added minutes: the gap
    // (40 − 30) / 40 is the 25,0% in the summary.
    a.ExtraMinutes = {40, 30, true, false};
    // The totals in the summary are the summed differences of the two raises: duties 2 to 4 and 3
    // to 4 make 3, minutes 50 to 70 and 60 to 80 make 40.
    a.Raises = {{0, 2, 4, 50, 70, 4, 70}, {1, 3, 4, 60, 80, 4, 80}};
    a.Entries.resize(5);
    EXPECT_EQ(Cp1250ToUtf8(LimitAdviceScope(a)),
        "Puste komórki w zaznaczeniu: 12; do objęcia przy wyższych limitach: 10 (tylko pełni kandydaci)");
    EXPECT_EQ(Cp1250ToUtf8(LimitAdviceSummary(a)),
        "Podnieś limity 2 nauczycielom o łącznie 3 dyżury i 40 minut, a pokrycie wzrośnie z 4 do 9 komórek "
        "(koniec czasu: najlepsza znaleziona propozycja, optimum nieudowodnione, luka: dodane minuty 25,0%).");
    a.StoppedByUser = true;
    // A stop by the user is named "przerwano" instead of time running out, and with the bound
    // unknown the gap is given as unknown instead of a percentage.
    a.ExtraMinutes.BoundKnown = false;
    EXPECT_NE(Cp1250ToUtf8(LimitAdviceSummary(a)).find("(przerwano: najlepsza znaleziona propozycja, optimum "
                                                       "nieudowodnione, luka: dodane minuty (granica nieznana))"),
        std::string::npos);
    EXPECT_EQ(Cp1250ToUtf8(LimitAdviceAppliedText(a)),
        "Podniesiono limity 2 nauczycielom o łącznie 3 dyżury i 40 minut i wypełniono 5 komórek.");
    // 7.9 seconds shows as 7 s, so the time is cut, not rounded.
    EXPECT_EQ(Cp1250ToUtf8(LimitAdviceProgressText({AdvisorStage::ExtraMinutes, 7.9})),
        "Etap 3 z 5: jak najmniej dodanych minut\nCzas: 7 s");
}

TEST(DutyOptimiserTable, DamagedTableIsLeftAloneAndSaysSo)
{
    TDokument doc = SmallPlan();
    doc.Dyzurowanie.Momenty.Resize(2); // the moments no longer match the week
    TCellEdi grid;
    DutyPlanTable table(doc);
    table.Bind(grid);
    Select(grid, 1, 1, 2, 2);
    // On moments that do not match the week the run reports DataDoesNotFit instead of filling, and
    // applying that result changes nothing.
    const OptimiserResult result = table.OptimiserInputFor(grid).Run({});
    EXPECT_EQ(result.Status, OptimiserStatus::DataDoesNotFit);
    EXPECT_EQ(table.ApplyOptimised(grid, result), 0);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_EQ(Cp1250ToUtf8(OptimiserSummary(result)), "Dane dyżurów nie pasują do tygodnia: plan nie został zmieniony.");
    grid.UstawKursor(1, 1);
    EXPECT_EQ(Cp1250ToUtf8(table.CursorDiagnosis(grid)), "Dane dyżurów nie pasują do tygodnia.");
}

TEST(DutyOptimiserTable, SummaryNamesTheFilledCellsAndTheProofOrTheGap)
{
    // Builds a result whose four objectives all have bounds equal to their values and are proven,
    // so each case below changes only what it tests.
    auto result = [](int open, int filled, bool stopped) {
        OptimiserResult r;
        r.OpenCells = open;
        r.Entries.resize(static_cast<std::size_t>(filled));
        r.Filled = {double(filled), double(filled), true, true};
        r.Kept = {0, 0, true, true};
        r.MaxShare = {0.5, 0.5, true, true};
        r.Strength = {30, 30, true, true};
        r.StoppedByUser = stopped;
        r.Seconds = 0.44;
        return r;
    };
    OptimiserResult optimal = result(12, 9, false);
    OptimiserResult stopped = result(12, 8, true);
    // The gap is taken against the value: (10 − 8) / 8 gives 25,0%.
    stopped.Filled = {8, 10, true, false};
    OptimiserResult timedOut = result(12, 9, false);
    // Filled and Kept stay proven, so the first unproven objective is the maximum share, (0.5 −
    // 0.4) / 0.5 giving 20,0%; Strength is unproven too but comes later and is not named.
    timedOut.MaxShare = {0.5, 0.4, true, false};
    timedOut.Strength.Proven = false;
    timedOut.Seconds = 60;

    // Seconds print with one decimal, so 0.44 shows as 0,4 s and 60 as 60,0 s; no open cells gives
    // the plan-unchanged text instead.
    const std::vector<std::pair<OptimiserResult, std::string>> cases = {
        {optimal, "Wypełniono 9 z 12 pustych komórek; wynik optymalny, udowodniony (0,4 s)."},
        {stopped, "Wypełniono 8 z 12 pustych komórek; przerwano, optimum nieudowodnione, luka: wypełnione komórki "
                  "25,0% (0,4 s)."},
        {timedOut, "Wypełniono 9 z 12 pustych komórek; koniec czasu, optimum nieudowodnione, luka: największy "
                   "udział limitu minut 20,0% (60,0 s)."},
        {result(0, 0, false), "W zaznaczeniu nie ma pustych komórek: plan nie został zmieniony."},
    };
    for (const auto& [r, text] : cases)
        EXPECT_EQ(Cp1250ToUtf8(OptimiserSummary(r)), text);
}

TEST(DutyOptimiserTable, ProgressShowsPositiveFiguresInEveryStage)
{
    // Negated figures are shown positive, -554 as 554 and the bound -1250.4 as 1250, and positive
    // ones unchanged; a case with the third field false shows only the stage and time.
    const std::vector<std::pair<OptimiserProgress, std::string>> cases = {
        {{OptimiserStage::Cells, 3.7, true, -554, -554}, "Etap 1 z 3: jak najwięcej wypełnionych komórek\nCzas: 3 s\n"
                                     "Najlepszy plan: 554 komórek, granica 554"},
        {{OptimiserStage::Cells, 0, false, 0, -600}, "Etap 1 z 3: jak najwięcej wypełnionych komórek\nCzas: 0 s"},
        {{OptimiserStage::Fairness, 12, true, 0.75, 0.5}, "Etap 2 z 3: jak najmniejszy największy udział limitu minut\nCzas: 12 s\n"
                                   "Największy udział: 75,0%, granica 50,0%"},
        {{OptimiserStage::Strength, 40, true, -1234, -1250.4}, "Etap 3 z 3: jak największa łączna moc\nCzas: 40 s\n"
                                        "Łączna moc: 1234, granica 1250"},
        {{OptimiserStage::Strength, 40, true, 1234, 1250}, "Etap 3 z 3: jak największa łączna moc\nCzas: 40 s\n"
                                    "Łączna moc: 1234, granica 1250"},
    };
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(Cp1250ToUtf8(OptimiserProgressText(progress)), text);
}

TEST_F(DutyOptimiserTableTest, DiagnosisOfTheCursorCell)
{
    // One teacher for each of two reasons: teacher 1 has a count limit of 0 and teacher 2 is on
    // duty in R1 at the same moment, while no teacher is excluded by a ban.
    doc.Szkola.Nauczle[1].DutyCountLimit = 0;
    Duty().Set(1, 2, 2); // teacher 2 is on duty in R1 at moment 2
    Duty().Set(0, 3, EntryBan);
    Duty().Set(0, 5, 0);

    const CellDiagnosis d = DiagnoseCell(doc.Szkola, doc.Dyzurowanie, 0, 2);
    const std::string text = Diagnosis(0, 2);
    // The expected verdict follows DiagnoseCell's own counts, so the first line is checked without
    // fixing how many candidates the plan leaves.
    const std::string verdict = d.Full > 0 ? "wpisanie automatyczne możliwe"
        : d.Weak > 0                       ? "tylko słabi kandydaci"
                                           : "nikt nie może objąć dyżuru";
    EXPECT_EQ(text.substr(0, text.find('\n')), "R0, Pon M2: " + verdict + " (pełni kandydaci: " + std::to_string(d.Full)
                                                   + ", słabi: " + std::to_string(d.Weak) + ").");
    EXPECT_NE(text.find("Wykluczeni spośród 4 nauczycieli"), std::string::npos) << text;
    EXPECT_NE(text.find("\nOsiągnął limit liczby dyżurów: 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nAkurat ma dyżur: 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nMa zakaz dyżurowania: 0\n"), std::string::npos) << text;

    // A banned cell and a filled cell each get a one-line text instead of the candidate breakdown.
    EXPECT_EQ(Diagnosis(0, 3), "R0, Wto M3: zakaz wpisu.");
    EXPECT_EQ(Diagnosis(0, 5), "R0, Wto M5: dyżuruje " + Cp1250ToUtf8(TeacherLabel(doc.Szkola.Nauczle[0])) + ".");
    // Area -1 and moment -1 put the cursor on the grid's first column or row, which holds no duty.
    EXPECT_EQ(Diagnosis(-1, 2), "Kursor nie stoi na komórce dyżuru.");
    EXPECT_EQ(Diagnosis(0, -1), "Kursor nie stoi na komórce dyżuru.");
}

} // namespace
