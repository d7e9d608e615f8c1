/*
 * Exercises DutyPlanTable bound to a TCellEdi grid over SmallPlan: the grid layout, each cell's
 * text and colour, ban signs, the border that marks a new day, and the edits ToggleBans,
 * DeleteSelected, EnterByHand, RunKey, Action and FillAutomatically. FakeChoiceWindow answers the
 * choice dialog, so hand entry picks a fixed row with no user. Most tests check the duty table
 * together with doc.Ogolne().Modified, and one also checks the undo history. An edit that changes
 * nothing must therefore leave both alone.
 */
#include "app/tables/duty_plan_table.h"

#include "duty/duty_queries.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "tables_fixture.h"

#include <gtest/gtest.h>

namespace {

// E is the empty-cell value, kept short so the expectations line up.
constexpr int E = NoIndex;

// Answers the choice list with a fixed row and records the filter it opened with.
struct FakeChoiceWindow final : ChoiceWindow {
    std::size_t Row = 0;
    bool Cancel = false;
    std::vector<std::string> Filters;
    std::vector<std::size_t> Offered;
    // Besides the filter it records how many entries were offered. Copying Cancel into Cancelled
    // lets a test simulate a dismissed dialog.
    std::size_t Show(TListaWyboru& list) override
    {
        Filters.push_back(list.Filter);
        Offered.push_back(list.Entries.size());
        list.Cancelled = Cancel;
        return Row;
    }
};

struct DutyPlanTableTest : ::testing::Test {
    TDokument doc = SmallPlan();
    TCellEdi grid;
    DutyPlanTable table{doc};
    FakeChoiceWindow choices;

    // The dialog hook is set after Bind on table.Assignment(), so every hand entry in these tests
    // reaches the fake.
    void SetUp() override
    {
        table.Bind(grid);
        table.Assignment().ChoiceDialog = &choices;
    }
    TDyzury& Duty() { return doc.Dyzurowanie.Dyzury; }
};

// Duty entry (area a, moment m) appears at Shown(a + 1, m + 1), as later tests confirm: column 0
// holds moment titles and row 0 holds area titles.
TEST_F(DutyPlanTableTest, GridHasTitlesFixedBesideOneCellPerAreaAndMoment)
{
    EXPECT_EQ(grid.Ilx(), 3);
    EXPECT_EQ(grid.Ily(), 8);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_TRUE(table.CommandsEnabled());
    EXPECT_EQ(Shown(grid, 0, 4).Text, "Wto M3");
    EXPECT_EQ(Shown(grid, 0, 4).Colour, DefaultColour);
    EXPECT_EQ(Shown(grid, 2, 0).Text, "R1");
    EXPECT_EQ(Shown(grid, 2, 0).Colour, 0x0000FFu);
    EXPECT_EQ(Shown(grid, 1, 1).Text, ".....");
    EXPECT_EQ(Shown(grid, 0, 0).Text, "");
}

// With no areas only the title column is left and no cell counts as inside the table, so the
// commands are disabled.
TEST(DutyPlanTable, PlanWithoutAreasShowsTitlesOnlyAndDisablesTheCommands)
{
    TDokument doc = SmallPlan();
    doc.Dyzurowanie.Rejony.Clear();
    doc.Dyzurowanie.Dyzury.Resize(0, 7);
    TCellEdi grid;
    DutyPlanTable table(doc);
    table.Bind(grid);
    EXPECT_FALSE(table.CommandsEnabled());
    EXPECT_EQ(grid.Ilx(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(Shown(grid, 0, 1).Text, "Pon M0");
    EXPECT_FALSE(table.InsideTable(1, 1));
}

// Moment 1 has its own colour, so cell (1, 2) takes it instead of teacher 2's colour. Clearing the
// teacher-colour option byte sends even cell (1, 1) back to the grid's default cell colour.
TEST_F(DutyPlanTableTest, TeacherCellTakesTeacherColourUnlessItsMomentHasOne)
{
    Duty().Set(0, 0, 2);
    Duty().Set(0, 1, 2);
    doc.Dyzurowanie.Momenty[1].Colour = 0x123456;
    EXPECT_EQ(Shown(grid, 1, 1).Text, "Nazwisko2 Imie2");
    EXPECT_EQ(Shown(grid, 1, 1).Colour, doc.Szkola.Nauczle[2].Colour);
    EXPECT_EQ(Shown(grid, 1, 2).Colour, 0x123456u);

    doc.Dyzurowanie.Opcje.Bytes[TOpcje::TeacherColourByte] = 0;
    EXPECT_EQ(Shown(grid, 1, 1).Colour, grid.OczkoKolor());
}

// Monday has three moments, so row 4 is moment 3, the first of Tuesday. BorderSides is 1 there and
// 0 on every other row.
TEST_F(DutyPlanTableTest, BlueLineAboveTheFirstMomentOfTuesdayOnly)
{
    for (int y = 1; y <= 7; ++y) {
        const TTekstOczka cell = Shown(grid, 2, y).Record;
        const bool tuesdayStart = y == 4;
        EXPECT_EQ(cell.BorderSides, tuesdayStart ? 1 : 0) << "row " << y;
        if (tuesdayStart) {
            EXPECT_EQ(cell.BorderWidth, 2);
            EXPECT_EQ(cell.BorderColor, 0xFF0000u);
        }
    }
}

TEST_F(DutyPlanTableTest, BannedCellHasNoTextAndTheBanSign)
{
    Duty().Set(1, 2, EntryBan);
    EXPECT_EQ(Shown(grid, 2, 3).Text, "");
    // Paint counts coordinates one higher in each direction than Shown, so the banned cell at
    // Shown(2, 3) is painted at (3, 4).
    EXPECT_EQ(Paint(grid, 3, 4, 100, 14).BanSigns, 1);
    EXPECT_EQ(Paint(grid, 2, 4, 100, 14).BanSigns, 0);
}

// The second toggle finds only bans and clears them to empty instead of restoring teachers 1 and
// 3. Modified reads 1 after both toggles.
TEST_F(DutyPlanTableTest, BanTwiceLeavesEmptyCellsNotTheTeachers)
{
    Duty().Set(0, 0, 1);
    Duty().Set(1, 0, 3);
    Select(grid, 1, 1, 2, 1);
    table.ToggleBans(grid);
    EXPECT_EQ(Duty().Get(0, 0), EntryBan);
    EXPECT_EQ(Duty().Get(1, 0), EntryBan);
    table.ToggleBans(grid);
    EXPECT_EQ(Duty().Get(0, 0), E);
    EXPECT_EQ(Duty().Get(1, 0), E);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(DutyPlanTableTest, DeleteRemovesTeachersAndKeepsBans)
{
    Duty().Set(0, 0, 1);
    Duty().Set(0, 1, EntryBan);
    Duty().Set(0, 2, 2);
    // The titles in the selection are skipped. Teachers go, the ban at moment 1 stays, and Load()
    // then counts no duties for any of the four teachers.
    Select(grid, 0, 0, 1, 3); // titles included
    table.DeleteSelected(grid);
    EXPECT_EQ(Duty().Get(0, 0), E);
    EXPECT_EQ(Duty().Get(0, 1), EntryBan);
    EXPECT_EQ(Duty().Get(0, 2), E);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    EXPECT_EQ(table.Load().DutyCount, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(DutyPlanTableTest, DeleteThatChangesNothingMakesNoStepAndLeavesModified)
{
    // Deleting an already empty cell must neither mark the document modified nor push an undo
    // step.
    Select(grid, 1, 1, 1, 1);
    table.DeleteSelected(grid);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_FALSE(doc.History().CanUndo());
}

TEST_F(DutyPlanTableTest, GridActionsByKeyAndClick)
{
    const auto key = [](std::uint16_t code, char32_t typed, TShiftState shift = {}) {
        return DutyPlanKeyCommandOf(code, shift, typed);
    };
    // Z bans, Delete deletes, a letter opens the choice list filtered to it.
    grid.UstawKursor(1, 1);
    EXPECT_TRUE(table.RunKey(grid, key('Z', U'z')));
    EXPECT_EQ(Duty().Get(0, 0), EntryBan);

    grid.UstawKursor(2, 1);
    Duty().Set(1, 0, 2);
    // With Ctrl held the command is None, so RunKey reports no change.
    EXPECT_FALSE(table.RunKey(grid, key('Z', U'z', ssCtrl))) << "Ctrl+Z is no ban";
    // ż becomes hand entry filtered to a capital that no teacher matches, so no dialog opens and
    // the cell keeps teacher 2.
    EXPECT_FALSE(table.RunKey(grid, key('Z', U'ż'))) << "ż opens the list filtered to Ż: nobody";
    EXPECT_EQ(Duty().Get(1, 0), 2);
    EXPECT_TRUE(table.RunKey(grid, key(46, 0)));
    EXPECT_EQ(Duty().Get(1, 0), E);

    EXPECT_FALSE(table.RunKey(grid, key('K', U'k'))); // no teacher starts with K
    // A filter that matches nobody never reaches the dialog, which is why no filter was recorded.
    ASSERT_EQ(choices.Filters.size(), 0u);
    // The dialog opens filtered to "I", and its row 0 puts teacher 0 in the cell.
    EXPECT_TRUE(table.RunKey(grid, key('I', U'i')));
    EXPECT_EQ(choices.Filters.back(), "I");
    EXPECT_EQ(Duty().Get(1, 0), 0);

    // A right click offers every teacher but the one in the cell.
    std::uint16_t none = 0;
    choices.Row = 1;
    // Button 2 opens the list unfiltered and leaves out teacher 0, who is in the cell. Three
    // teachers are offered and row 1 gives teacher 2.
    EXPECT_TRUE(table.Action(grid, 2, 1, none, 2));
    EXPECT_EQ(choices.Filters.back(), "");
    EXPECT_EQ(choices.Offered.back(), 3u);
    EXPECT_EQ(Duty().Get(1, 0), 2);

    // Nothing happens on a title.
    grid.UstawKursor(0, 1);
    // The cursor is on the title column, so the Z key changes nothing.
    EXPECT_FALSE(table.RunKey(grid, key('Z', U'z')));
}

// Starting on title column 0, no cell's own teacher is left out, so all four are offered. Row 3
// gives teacher 3, who is written to both unbanned moments of area 0 while the ban stays.
TEST_F(DutyPlanTableTest, EnterByHandOnATitleOffersAllTeachersAndSkipsBans)
{
    Duty().Set(0, 1, EntryBan);
    Select(grid, 0, 1, 1, 3);
    choices.Row = 3;
    EXPECT_TRUE(table.EnterByHand(grid, 0));
    EXPECT_EQ(choices.Offered.back(), 4u);
    EXPECT_EQ(Duty().Get(0, 0), 3);
    EXPECT_EQ(Duty().Get(0, 1), EntryBan);
    EXPECT_EQ(Duty().Get(0, 2), 3);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

// The table's load is compared with a fresh ComputeTeacherLoad, so Load() must be current after an
// automatic fill.
TEST_F(DutyPlanTableTest, LeftClickFillsAutomaticallyWithAutomatSet)
{
    doc.Okna.Automat = 1;
    Select(grid, 1, 1, 2, 7);
    std::uint16_t key = 0;
    const bool changed = table.Action(grid, 1, 1, key, 1);
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    EXPECT_EQ(table.Load(), load);
    EXPECT_EQ(changed, doc.Ogolne().Modified == 1);
    EXPECT_TRUE(changed);
}

// One table row is emptied and only two moments remain, so cells past either show dots. The ban
// over the whole selection leaves the emptied row at size 0 yet still bans area 1 at moment 6,
// which lies past the moment list.
TEST(DutyPlanTable, TableShorterThanTheWeekShowsDotsAndChangesNothingOutsideIt)
{
    TDokument doc = SmallPlan();
    doc.Dyzurowanie.Dyzury.Row(2).Clear(); // a damaged row
    doc.Dyzurowanie.Momenty.Resize(2);
    TCellEdi grid;
    DutyPlanTable table(doc);
    table.Bind(grid);
    EXPECT_EQ(Shown(grid, 1, 3).Text, ".....");
    EXPECT_EQ(Shown(grid, 0, 5).Text, ".....");
    Select(grid, 1, 1, 2, 7);
    table.ToggleBans(grid);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Row(2).Size(), 0u);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(1, 6), EntryBan);
    table.DeleteSelected(grid);
    EXPECT_FALSE(table.FillAutomatically(grid));
}

} // namespace
