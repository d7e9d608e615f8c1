// The plan's undo history on the document, without windows: every command of
// the tables undone and redone, the saved bytes and Modified compared with
// the states before and after.
#include "support/app_fixture.h"
#include "app/tables/areas_table.h"
#include "app/tables/duty_plan_table.h"
#include "app/tables/limits_table.h"
#include "app/tables/micro_plan_table.h"
#include "app/tables/moments_table.h"
#include "app/timetable_update.h"
#include "duty/assignment.h"
#include "duty/duty_queries.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"
#include "support/test_paths.h"
#include "table_harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A choice dialog that always returns entry 0, so entering a duty by hand needs no user and takes
// the same choice on each run.
struct FirstChoice final : ChoiceWindow {
    std::size_t Show(TListaWyboru&) override { return 0; }
};

// Every table on one document, bound to grids, as the windows hold them.
struct Tables {
    TDokument& doc;
    TMiniEdi typing;
    FirstChoice choices;
    DutyPlanTable duty{doc};
    MomentsTable moments{doc, typing};
    AreasTable areas{doc, typing};
    LimitsTable limits{doc, typing};
    MicroPlanTable whereOnDuty{doc, MicroPlanKind::WhereOnDuty};
    TableGrid dutyGrid, momentsGrid, areasGrid, limitsGrid, microGrid;

    explicit Tables(TDokument& d) : doc(d)
    {
        doc.Okna.Automat = 1;
        duty.Bind(dutyGrid.grid);
        duty.Assignment().ChoiceDialog = &choices;
        moments.Bind(momentsGrid.grid);
        areas.Bind(areasGrid.grid);
        limits.Bind(limitsGrid.grid);
        whereOnDuty.Bind(microGrid.grid);
        // The history starts after every table is bound, so binding is never a step.
        doc.StartHistory();
    }
};

// A named table command run on the bound tables. Name is what the history must report as the undo
// and redo name of the step the command makes.
struct Command {
    const char* Name; // the step's name, UTF-8
    std::function<void(Tables&)> Run;
    // Makes the plan one the command changes; part of the plan as loaded.
    std::function<void(TDokument&)> Prepare = {};
};

// Each command changes SmallDutyPlan in one history step. The second test also runs the list in
// order, so each command must still change the plan left by the ones before it.
const Command Commands[] = {
    {"Zakaz wpisu", [](Tables& t) { t.dutyGrid.Select(1, 1, 2, 3); t.duty.ToggleBans(t.dutyGrid.grid); }},
    {"Usuń", [](Tables& t) { t.dutyGrid.Select(1, 1, 2, 6); t.duty.DeleteSelected(t.dutyGrid.grid); }},
    {"Wpisz automatycznie", [](Tables& t) { t.dutyGrid.Select(1, 1, 2, 6); t.duty.FillAutomatically(t.dutyGrid.grid); }},
    {"Wpisz nieautomatycznie", [](Tables& t) { t.dutyGrid.Select(1, 5, 2, 5); t.duty.EnterByHand(t.dutyGrid.grid, 0); }},
    {"Wpisanie nazwy", [](Tables& t) { t.momentsGrid.grid.UstawKursor(0, 1); t.momentsGrid.Type('a'); t.momentsGrid.Type('b'); }},
    {"Zmiana czasu", [](Tables& t) { t.momentsGrid.grid.UstawKursor(1, 2); t.momentsGrid.Click(1); }},
    {"Jak w planie lekcji", [](Tables& t) { t.momentsGrid.Select(0, 0, 0, 5); t.moments.NameAsInTimetable(t.momentsGrid.grid); },
     [](TDokument& d) { d.Dyzurowanie.Momenty[2].Name = "Obiad"; }},
    {"Wklejenie", [](Tables& t) { t.momentsGrid.Paste(0, 0, "a\t25\tTak\r\nb\t5\t\r\n"); }},
    {"Dodaj rejon", [](Tables& t) { t.areasGrid.grid.UstawKursor(0, 0); t.areas.AddArea(t.areasGrid.grid); }},
    {"Usuń rejon", [](Tables& t) { t.areasGrid.grid.UstawKursor(0, 0); t.areas.RemoveArea(t.areasGrid.grid); }},
    {"Wklejenie", [](Tables& t) { t.limitsGrid.Paste(1, 0, "3 (4)\t55\r\n7\t250\r\n"); }},
    {"Limit dyżurów", [](Tables& t) { t.limitsGrid.Select(1, 0, 1, 3); t.limitsGrid.Click(1); }},
    {"Zakaz dyżuru", [](Tables& t) {
         // Fills the micro grid first, so there are cells to select in it.
         t.whereOnDuty.Show(t.microGrid.grid, MicroPlanMode::TeacherDuties, 1, 10000, nullptr);
         t.microGrid.Select(0, 0, 1, 2);
         t.whereOnDuty.ToggleDutyBans(t.microGrid.grid);
     }},
    {"Propozycja", [](Tables& t) {
         // Two edits inside one Change call make a single step, named by the call's first
         // argument.
         t.doc.Change(Utf8ToCp1250("Propozycja"), [](TDokument& d) {
             d.Dyzurowanie.Dyzury.Set(0, 0, 3);
             d.Szkola.Nauczle[3].DutyMinutesLimit = 17;
         });
     }},
};

TEST(UndoHistory, EveryCommandIsOneStepUndoneAndRedoneByteForByte)
{
    for (const Command& command : Commands) {
        SCOPED_TRACE(command.Name);
        TDokument doc = SmallDutyPlan();
        Tables t(doc);
        // The prepared plan becomes the history's start and counts as loaded, so the command's
        // step is the only one.
        if (command.Prepare) {
            command.Prepare(doc);
            doc.StartHistory();
        }
        const auto before = doc.SaveBytes();
        command.Run(t);
        const auto after = doc.SaveBytes();
        // Each command must change the saved bytes, or there would be no step to undo.
        ASSERT_NE(after, before) << "the command changed nothing";
        EXPECT_EQ(doc.Ogolne().Modified, 1);
        EXPECT_EQ(doc.History().StepCount(), 1u) << "one command, one step";
        EXPECT_EQ(doc.History().UndoName(), Utf8ToCp1250(command.Name));

        // Undo must restore the exact saved bytes and bring Modified back to 0, the state the
        // history started from.
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.SaveBytes(), before);
        EXPECT_EQ(doc.Ogolne().Modified, 0) << "back at the state loaded";
        EXPECT_FALSE(doc.History().CanUndo());
        EXPECT_EQ(doc.History().RedoName(), Utf8ToCp1250(command.Name));

        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.SaveBytes(), after);
        EXPECT_EQ(doc.Ogolne().Modified, 1);
        EXPECT_FALSE(doc.History().CanRedo());
    }
}

TEST(UndoHistory, CommandsInARowUndoToEachEarlierStateAndTheTablesFollow)
{
    TDokument doc = SmallDutyPlan();
    Tables t(doc);
    // states[k] is the saved plan after k commands, and states[0] is the start.
    std::vector<std::vector<std::uint8_t>> states{doc.SaveBytes()};
    for (const Command& command : Commands) {
        if (command.Prepare)
            command.Prepare(doc); // recorded with the command's own step
        command.Run(t);
        states.push_back(doc.SaveBytes());
        // After k commands the history holds exactly k steps.
        ASSERT_EQ(doc.History().StepCount(), states.size() - 1) << command.Name;
    }
    ASSERT_EQ(doc.History().StepCount(), std::size(Commands));
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(doc.Undo());
        ASSERT_EQ(doc.SaveBytes(), states[k - 1]) << "undo of step " << k;
    }
    EXPECT_FALSE(doc.Undo());
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(doc.Redo());
        ASSERT_EQ(doc.SaveBytes(), states[k]) << "redo of step " << k;
    }
    EXPECT_FALSE(doc.Redo());

    // The duty plan table reads the restored data: its load follows an undo.
    t.dutyGrid.Select(1, 1, 2, 6);
    t.duty.FillAutomatically(t.dutyGrid.grid);
    doc.Undo();
    t.duty.RecomputeLoad();
    TeacherLoad fresh;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, fresh);
    EXPECT_EQ(t.duty.Load().DutyCount, fresh.DutyCount);
}

TEST(UndoHistory, ModifiedFollowsTheSavePoint)
{
    const auto dir = TempFolder("undo_save_point");
    TDokument doc = SmallDutyPlan();
    Tables t(doc);
    t.dutyGrid.Select(1, 1, 1, 1);
    t.duty.ToggleBans(t.dutyGrid.grid);
    // Saving makes the current state the save point and clears Modified.
    ASSERT_TRUE(doc.SavePlanFile((dir / "a.krd").string()));
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    t.duty.ToggleBans(t.dutyGrid.grid);
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    // Undo goes back to the saved state (0), then further back to before it (1), then Redo returns
    // to it (0).
    doc.Undo();
    EXPECT_EQ(doc.Ogolne().Modified, 0) << "back at the state saved";
    doc.Undo();
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "before the state saved";
    doc.Redo();
    EXPECT_EQ(doc.Ogolne().Modified, 0);

    // A new step after an undo drops the branch the save point is on: no
    // state of the history is the one saved any more.
    doc.Undo();
    // A new step after the undo cuts off the redo branch that holds the save point.
    t.dutyGrid.Select(2, 2, 2, 2);
    t.duty.ToggleBans(t.dutyGrid.grid);
    EXPECT_FALSE(doc.History().CanRedo());
    doc.Undo();
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    // A command that changes nothing makes no step and leaves Modified.
    doc.Redo();
    // Usuń is run where it changes no data, and the step count must stay the same.
    const std::size_t steps = doc.History().StepCount();
    t.dutyGrid.Select(1, 1, 1, 1);
    t.duty.DeleteSelected(t.dutyGrid.grid); // a banned cell: Usuń keeps bans
    EXPECT_EQ(doc.History().StepCount(), steps);
}

TEST(UndoHistory, TypingIntoOneCellIsOneStepTakenBackWhenErased)
{
    TDokument doc = SmallDutyPlan();
    Tables t(doc);
    const int was = doc.Dyzurowanie.Momenty[1].Minutes;
    // Delete empties the number, the digits build a new one.
    t.momentsGrid.grid.UstawKursor(1, 1);
    // '~' is Delete and clears the minutes, and '2' and '5' then build 25. The three keys in cell
    // (1, 1) make one step.
    for (const char c : std::string("~25"))
        t.momentsGrid.Type(c);
    // Moving to another cell starts a second step.
    t.momentsGrid.grid.UstawKursor(1, 2);
    t.momentsGrid.Type('~');
    t.momentsGrid.Type('5');
    EXPECT_EQ(doc.Dyzurowanie.Momenty[1].Minutes, 25);
    ASSERT_EQ(doc.History().StepCount(), 2u) << "digits in one cell build one step";
    EXPECT_EQ(doc.History().UndoName(), "Wpisanie czasu");
    // Two undos take back both cells and reach the loaded state, so Modified returns to 0.
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(doc.Dyzurowanie.Momenty[1].Minutes, was);
    EXPECT_EQ(doc.Ogolne().Modified, 0);

    // A name typed and erased again leaves no step behind.
    doc.Redo();
    // Redo first puts back the first cell's step. Typing 'x' and erasing it returns the name to
    // what it was, so no step is left and the position does not move.
    const std::size_t position = doc.History().Position();
    t.momentsGrid.grid.UstawKursor(0, 3);
    t.momentsGrid.Type('x');
    t.momentsGrid.Type('\b');
    EXPECT_EQ(doc.History().Position(), position);
    EXPECT_EQ(doc.History().UndoName(), "Wpisanie czasu");
}

TEST(UndoHistory, AChangeNobodyRecordedIsKeptAsAStepBeforeAnUndo)
{
    TDokument doc = SmallDutyPlan();
    Tables t(doc);
    t.dutyGrid.Select(1, 1, 1, 1);
    t.duty.ToggleBans(t.dutyGrid.grid);
    const auto banned = doc.SaveBytes();
    doc.Dyzurowanie.Momenty[0].Minutes = 35; // changed behind the history's back
    // Undo first records the unrecorded change as a step named "Zmiana". It then takes back only
    // that step, so the ban stays.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.SaveBytes(), banned) << "the undo took back the unrecorded change only";
    EXPECT_EQ(doc.History().RedoName(), "Zmiana");
    doc.Redo();
    EXPECT_EQ(doc.Dyzurowanie.Momenty[0].Minutes, 35);
}

TEST(UndoHistory, AChangeNobodyRecordedIsPartOfTheStateSaved)
{
    const auto dir = TempFolder("undo_unrecorded_save");
    TDokument doc = SmallDutyPlan();
    Tables t(doc);
    doc.Dyzurowanie.Momenty[0].Minutes = 35; // changed behind the history's back
    ASSERT_TRUE(doc.SavePlanFile((dir / "a.krd").string()));
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    // Undo records the change as a step and goes before it, to a state other than the saved one.
    ASSERT_TRUE(doc.Undo());
    EXPECT_NE(doc.Dyzurowanie.Momenty[0].Minutes, 35);
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "the file holds the change the undo took back";
    doc.Redo();
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST(UndoHistory, LoadingStartsANewHistory)
{
    const std::string file = WriteFile(TempFolder("undo_load") / "p.krd", SmallDutyPlan().SaveBytes());
    TDokument doc = SmallDutyPlan();
    Tables t(doc);
    t.dutyGrid.Select(1, 1, 1, 1);
    t.duty.ToggleBans(t.dutyGrid.grid);
    // Load replaces the document and starts a fresh history, whatever steps came before.
    ASSERT_TRUE(doc.Load(file, DutyPlanFile, {0, 0, 10000, 10000}));
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

// The timetable under the plan is not part of the history's states: after
// an update no step back may reach a state that counts as the saved one.
TEST(UndoHistory, AfterATimetableUpdateNoUndoMarksThePlanSaved)
{
    TDokument doc;
    ASSERT_TRUE(doc.Load((SampleDataFolder() / "Przyklad.krd").string(), DutyPlanFile, {0, 0, 10000, 10000}));
    Tables t(doc);
    TimetableUpdate update;
    const auto read = [](TDokument& d) {
        return d.Load((SampleDataFolder() / "Przyklad.lkt").string(), TimetableFile, {0, 0, 10000, 10000});
    };
    // The update loads the new timetable under the plan and leaves Modified set.
    ASSERT_TRUE(UpdateTimetable(doc, read, UpdateSettings{}, update));
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    t.dutyGrid.Select(1, 1, 1, 1);
    t.duty.ToggleBans(t.dutyGrid.grid);
    doc.Undo();
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "the state before the ban is the updated plan, never saved";
    // A commit made when nothing has changed must leave Modified set.
    doc.CommitStep("nothing", {});
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "a command that changed nothing";
}

TEST(UndoHistory, KeepsTheNewestStepsWithinItsLimits)
{
    TDokument doc = SmallDutyPlan();
    doc.StartHistory();
    // Five commits more than the history keeps.
    const std::size_t total = PlanHistory::MaxSteps + 5;
    for (std::size_t k = 0; k < total; ++k) {
        doc.Szkola.Nauczle[0].DutyMinutesLimit = static_cast<std::int32_t>(k + 1000);
        doc.CommitStep("Limit");
    }
    EXPECT_EQ(doc.History().StepCount(), PlanHistory::MaxSteps);
    EXPECT_LE(doc.History().Bytes(), PlanHistory::MaxBytes);
    while (doc.Undo()) {
    }
    // Commit k sets 1000 + k. With MaxSteps steps kept and the five oldest dropped, the oldest
    // reachable state is the one after commit 4, limit 1004.
    EXPECT_EQ(doc.Szkola.Nauczle[0].DutyMinutesLimit, 1004) << "the oldest kept state";
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "the state loaded is no longer in the history";
}

} // namespace
