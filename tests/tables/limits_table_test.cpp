/*
 * Exercises LimitsTable, which lists each teacher with a duty-count limit and a duty-minutes limit
 * beside the load held. A TableGrid harness selects, clicks, types, copies and pastes. A click or
 * keystroke on one teacher is refused when it would lower a limit below his load, while pastes and
 * edits across several teachers are not checked. Sorting reorders the rows and TeacherOfRow maps
 * each row back to its teacher, so edits land on the teacher shown. A change in the teacher count
 * resets that order.
 */
#include "app/tables/limits_table.h"

#include "support/app_fixture.h"
#include "table_harness.h"

#include <gtest/gtest.h>

namespace {

struct LimitsFixture : ::testing::Test {
    TDokument doc = SmallDutyPlan();
    TMiniEdi typing;
    LimitsTable table{doc, typing};
    TableGrid g;

    void SetUp() override
    {
        // Teacher 0 holds four duties of 15 minutes, teacher 2 one of 10.
        for (int m : {0, 2, 4})
            doc.Dyzurowanie.Dyzury.Set(1, m, 0);
        for (int m : {0, 1, 2, 4})
            doc.Dyzurowanie.Momenty[static_cast<std::size_t>(m)].Minutes = 15;
        // These availability marks feed column 3. Teacher 2's marked row shows "2" on red, while
        // teacher 1's empty cell keeps his own colour.
        doc.Szkola.Nauczle[2].Availability[0].Mark = 1;
        doc.Szkola.Nauczle[2].Availability[5].Mark = 1;
        doc.Szkola.Nauczle[3].Availability[2].Mark = 0;
        table.Bind(g.grid);
        // Modified is reset after Bind, so each test sees only its own edits.
        doc.Ogolne().Modified = 0;
    }
    TNaucz& Teacher(int t) { return doc.Szkola.Nauczle[static_cast<std::size_t>(t)]; }
};

TEST_F(LimitsFixture, ShowsLessonsLimitsWithTheLoadAndBansOnRed)
{
    EXPECT_EQ(g.grid.Ily(), 4);
    // Each limit cell reads the limit, then the load in brackets: teacher 0 may take 3 duties and
    // holds 4, and 60 minutes are allowed against 60 held (four duties of 15).
    EXPECT_EQ(g.Shown(0, 0), Teacher(0).Name + " " + Teacher(0).SecondName + " (2)");
    EXPECT_EQ(g.Shown(1, 0), "3 (4)");
    EXPECT_EQ(g.Shown(2, 0), "60 (60)");
    EXPECT_EQ(g.Shown(3, 2), "2");
    EXPECT_EQ(g.ShownColour(3, 2), 0x0000FFu);
    EXPECT_EQ(g.Shown(3, 1), "");
    EXPECT_EQ(g.ShownColour(3, 1), Teacher(1).Colour);
}

TEST_F(LimitsFixture, WithoutTeachersOnePlaceholderRowThatEditsNothing)
{
    doc.Szkola.Nauczle.Clear();
    // The placeholder dots row must take neither a click nor a paste.
    doc.StartHistory(); // a plan loaded without teachers
    table.Refresh(g.grid);
    EXPECT_EQ(g.grid.Ily(), 1);
    EXPECT_EQ(g.Shown(1, 0), ".....");
    g.Select(1, 0, 1, 0);
    // Click returns 0 here, and Modified stays 0 after the paste as well.
    EXPECT_EQ(g.Click(1), 0);
    g.Paste(1, 0, "5\r\n");
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(LimitsFixture, ALimitCannotGoBelowTheLoadHeld)
{
    Teacher(0).DutyCountLimit = 4;
    g.Select(1, 0, 1, 0);
    // A right click would make 3, below the four duties held, so it is refused. The keystrokes
    // that follow clear the limit, shorten it or append a digit.
    g.Click(2);
    EXPECT_EQ(Teacher(0).DutyCountLimit, 4);
    g.Type('~');
    EXPECT_EQ(Teacher(0).DutyCountLimit, 4) << "0 is below the four duties held";
    g.Type('\b');
    EXPECT_EQ(Teacher(0).DutyCountLimit, 4);
    g.Type('9');
    EXPECT_EQ(Teacher(0).DutyCountLimit, 49);
    g.Select(2, 1, 2, 1);
    g.Click(1);
    // Minutes stop at 200: a left click at 200 leaves it unchanged, and a pasted 250 becomes 200
    // in a later test.
    EXPECT_EQ(Teacher(1).DutyMinutesLimit, 70);
    Teacher(1).DutyMinutesLimit = 200;
    g.Click(1);
    EXPECT_EQ(Teacher(1).DutyMinutesLimit, 200);
}

// A teacher whose load grew past his limit (three allowed, four held; three
// minutes allowed, 60 held) is not trapped: every edit that raises the limit is taken,
// every one that lowers it further is refused.
TEST_F(LimitsFixture, ALimitBelowTheLoadCanAlwaysBeRaised)
{
    struct Step {
        const char* What;
        int Column;
        int Button; // 0: type Key
        char Key;
        std::int32_t Expected;
    };
    Teacher(0).DutyMinutesLimit = 3;
    // Against a load of 4 duties and 60 minutes, each step that would lower a limit is refused. A
    // left click raises the count 3 to 4 and the minutes 3 to 13, then typing 5 appends a digit to
    // make 135. Backspace would give 13, still below 60, so it is refused.
    const Step steps[] = {
        {"right click lowers", 1, 2, 0, 3},
        {"Delete lowers to 0", 1, 0, '~', 3},
        {"Backspace lowers to 0", 1, 0, '\b', 3},
        {"left click raises to 4", 1, 1, 0, 4},
        {"minutes: left click raises by 10", 2, 1, 0, 13},
        {"minutes: a digit raises", 2, 0, '5', 135},
        {"minutes: Backspace lowers below the load", 2, 0, '\b', 135},
    };
    Teacher(0).DutyCountLimit = 3;
    for (const Step& step : steps) {
        g.Select(step.Column, 0, step.Column, 0);
        if (step.Button)
            g.Click(step.Button);
        else
            g.Type(step.Key);
        const std::int32_t got = step.Column == 1 ? Teacher(0).DutyCountLimit : Teacher(0).DutyMinutesLimit;
        EXPECT_EQ(got, step.Expected) << step.What;
    }
}

TEST_F(LimitsFixture, AnEditGivesTheNewValueToEverySelectedTeacher)
{
    Teacher(1).DutyCountLimit = 0;
    Teacher(2).DutyCountLimit = 9;
    // Left click on the first selected row gives 0 plus one, and that value goes to every selected
    // teacher. Teacher 2 drops from 9 to 1, and teacher 0 outside the selection keeps 3.
    g.Select(1, 1, 1, 3);
    g.Click(1);
    EXPECT_EQ(Teacher(1).DutyCountLimit, 1);
    EXPECT_EQ(Teacher(2).DutyCountLimit, 1) << "not checked against his own load";
    EXPECT_EQ(Teacher(3).DutyCountLimit, 1);
    EXPECT_EQ(Teacher(0).DutyCountLimit, 3);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(LimitsFixture, PasteReadsTheLimitBeforeTheSpaceOrTheWholeText)
{
    // Each cell is read up to a space, so "3 (4)" sets 3 and "101 (0)" reads 101. Counts are then
    // capped at 100 and minutes at 200, and the x on the name column changes nothing.
    g.Paste(1, 0, "3 (4)\t55\r\n7\t250\r\n");
    EXPECT_EQ(Teacher(0).DutyCountLimit, 3) << "a paste is not held to the load";
    EXPECT_EQ(Teacher(0).DutyMinutesLimit, 55);
    EXPECT_EQ(Teacher(1).DutyCountLimit, 7);
    EXPECT_EQ(Teacher(1).DutyMinutesLimit, 200);
    g.Paste(0, 2, "x\t101 (0)\r\n");
    EXPECT_EQ(Teacher(2).DutyCountLimit, 100);
}

TEST_F(LimitsFixture, SortingOrdersTheRowsAndATeacherCountChangeRestoresTeacherOrder)
{
    table.Sort(g.grid, 1);
    EXPECT_EQ(table.TeacherOfRow(0), 0);
    EXPECT_EQ(table.TeacherOfRow(1), 2);
    EXPECT_EQ(table.TeacherOfRow(2), 3) << "ties: the larger teacher number first";
    EXPECT_EQ(table.TeacherOfRow(3), 1);
    table.Sort(g.grid, 3);
    EXPECT_EQ(table.TeacherOfRow(0), 2);
    EXPECT_EQ(table.SortKey(), 3);

    g.Select(1, 0, 1, 0);
    // After sorting by column 3, row 0 is teacher 2, so this click raises teacher 2's limit.
    g.Click(1);
    EXPECT_EQ(Teacher(2).DutyCountLimit, 4) << "rows map to teachers through the order";

    table.Refresh(g.grid);
    EXPECT_EQ(table.TeacherOfRow(0), 2) << "the same teachers keep the order";
    // A plain Refresh keeps the sort, but a change to five teachers drops the sort key to 0 and
    // rows return to teacher order.
    doc.Szkola.Nauczle.Resize(5);
    table.Refresh(g.grid);
    EXPECT_EQ(table.SortKey(), 0);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(table.TeacherOfRow(y), y);
}

TEST_F(LimitsFixture, SpreadsheetRoundTripRestoresTheLimits)
{
    // The copied text includes the bracketed loads. Pasting it into a copy whose limits are zeroed
    // must restore both limits of all four teachers, so the load after each limit is skipped when
    // read back.
    const std::string text = g.Copy(0, 0, 3, 3);
    TDokument blank = doc;
    for (TNaucz& t : blank.Szkola.Nauczle) {
        t.DutyCountLimit = 0;
        t.DutyMinutesLimit = 0;
    }
    LimitsTable other(blank, typing);
    TableGrid h;
    other.Bind(h.grid);
    h.Paste(0, 0, text);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(blank.Szkola.Nauczle[static_cast<std::size_t>(t)].DutyCountLimit, Teacher(t).DutyCountLimit);
        EXPECT_EQ(blank.Szkola.Nauczle[static_cast<std::size_t>(t)].DutyMinutesLimit, Teacher(t).DutyMinutesLimit);
    }
}

} // namespace
