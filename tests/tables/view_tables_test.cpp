/*
 * Tests the two duty-plan views against a small plan: each builds a table on a document, binds it
 * to a cell grid, and Show moves the grid's cursor and fills the cells, headers and painted marks
 * that the helpers Shown and Paint read back. The teachers' plan is checked for area texts,
 * colours, borders, ban signs and what Action returns. The statistics view is checked for its
 * count and minutes figures, its bar heights, a school with no teachers, and figures kept from the
 * last Show.
 */
#include "app/tables/statistics_table.h"
#include "app/tables/teachers_duty_plan_table.h"

#include "model/indices.h"
#include "tables_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TeachersDutyPlanTable, AreasOnTheirColoursWithDayLinesAndBans)
{
    TDokument doc = SmallPlan();
    // Teacher 2 is put in area 1 at moment 3; the same cell is read back at column 2, row 3 and as
    // the target of Action.
    doc.Dyzurowanie.Dyzury.Set(1, 3, 2);
    // The mark on teacher 2 at moment 5 is expected as one ban sign when cell (3, 6) is painted,
    // and as none at (3, 4).
    doc.Szkola.Nauczle[2].Availability[5].Mark = 1;
    TCellEdi grid;
    TeachersDutyPlanTable table(doc);
    table.Bind(grid);
    table.Show(grid, 2, 3);
    EXPECT_EQ(grid.Ilx(), 4);
    EXPECT_EQ(grid.Ily(), 7);
    EXPECT_EQ(grid.Kurx(), 2);
    EXPECT_EQ(grid.Kury(), 3);
    EXPECT_EQ(Shown(grid, 2, 3).Text, "R1");
    EXPECT_EQ(Shown(grid, 2, 3).Colour, 0x0000FFu);
    // Only the row of moment 3 carries a border side here; row 0 carries none.
    EXPECT_EQ(Shown(grid, 2, 3).Record.BorderSides, 1);
    EXPECT_EQ(Shown(grid, 2, 0).Record.BorderSides, 0);
    EXPECT_EQ(Shown(grid, 2, 2).Text, ".....");
    // Column -1 and row -1 are the headers: a row's header is its moment's name, a column's header
    // is its teacher's name.
    EXPECT_EQ(Shown(grid, -1, 3).Text, "Wto M3");
    EXPECT_EQ(Shown(grid, 1, -1).Text, doc.Szkola.Nauczle[1].Name);
    EXPECT_EQ(Paint(grid, 3, 6, 100, 14).BanSigns, 1);
    EXPECT_EQ(Paint(grid, 3, 4, 100, 14).BanSigns, 0);

    // Acting with the arguments 0, 1 on an occupied cell yields that duty's area and moment; the
    // key 'A' or an empty cell yields nothing.
    auto target = table.Action(2, 3, 0, 1);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->Area, 1);
    EXPECT_EQ(target->Moment, 3);
    EXPECT_FALSE(table.Action(2, 3, 'A', 0).has_value());
    EXPECT_FALSE(table.Action(2, 2, 0, 1).has_value());

    // A teacher or moment that does not exist leaves the cursor where it was.
    table.Show(grid, 251, 10000);
    EXPECT_EQ(grid.Kurx(), 2);
    EXPECT_EQ(grid.Kury(), 3);
}

struct StatisticsCase {
    int Duties;
    int MinutesEach;
    std::string Text;
    int BlueBars;
    int GreenBars;
};

TEST(StatisticsTable, FiguresAndBarHeights)
{
    // Each case gives teacher 1's duties, the minutes per moment, the figures "count, minutes",
    // and the blue and green bar counts. Blue bars follow the count and green ones the minutes in
    // fives, both stopping at 20: 70 minutes give 14 green bars, 14 minutes give 2, and 25 duties
    // or 250 minutes give 20.
    const std::vector<StatisticsCase> cases = {
        {7, 10, "7, 70", 7, 14},
        {25, 10, "25, 250", 20, 20},
        {0, 10, "0, 0", 0, 0},
        {2, 7, "2, 14", 2, 2},
    };
    for (const StatisticsCase& c : cases) {
        TDokument doc = SmallPlan();
        // Enough moments and areas for 25 duties of one teacher.
        doc.Dyzurowanie.Dyzury.Resize(5, 7);
        doc.Dyzurowanie.Rejony.Resize(5);
        // Emptying the grid first makes the duties set below the only ones counted.
        doc.Dyzurowanie.Dyzury.Fill(NoIndex);
        for (TMoment& m : doc.Dyzurowanie.Momenty)
            m.Minutes = static_cast<std::uint8_t>(c.MinutesEach);
        for (int k = 0; k < c.Duties; ++k)
            doc.Dyzurowanie.Dyzury.Set(k % 5, k / 5, 1);
        TCellEdi grid;
        StatisticsTable table(doc);
        table.Bind(grid);
        table.Show(grid, 1);
        EXPECT_EQ(grid.Kurx(), 1);
        EXPECT_EQ(Shown(grid, 1, 0).Text, c.Text);
        // Row 0 holds the figures as text; row 1 has no text and carries the painted bars.
        EXPECT_EQ(Shown(grid, 1, 1).Text, "");
        const PaintedMarks marks = Paint(grid, 2, 2, 80, 100);
        EXPECT_EQ(marks.BarsOf(StatisticsTable::CountBarColour), std::vector<int>(static_cast<std::size_t>(c.BlueBars), 5)) << c.Text;
        EXPECT_EQ(marks.BarsOf(StatisticsTable::MinutesBarColour), std::vector<int>(static_cast<std::size_t>(c.GreenBars), 5)) << c.Text;
    }
}

TEST(StatisticsTable, NoTeachersGiveOneColumnOfDots)
{
    TDokument doc = SmallPlan();
    doc.Szkola.Nauczle.Clear();
    TCellEdi grid;
    StatisticsTable table(doc);
    table.Bind(grid);
    table.Show(grid, 0);
    // With no teachers the view still keeps one column of two rows, both shown as dots.
    EXPECT_EQ(grid.Ilx(), 1);
    EXPECT_EQ(grid.Ily(), 2);
    EXPECT_EQ(Shown(grid, 0, 0).Text, ".....");
    EXPECT_EQ(Shown(grid, 0, 1).Text, ".....");
    EXPECT_EQ(Shown(grid, -1, 0).Text, "Ile?");
}

TEST(StatisticsTable, ShowForNoTeacherKeepsTheCursorButTakesTheLoadAnew)
{
    TDokument doc = SmallPlan();
    TCellEdi grid;
    StatisticsTable table(doc);
    table.Bind(grid);
    table.Show(grid, 2);
    doc.Dyzurowanie.Dyzury.Set(0, 0, 3);
    EXPECT_EQ(Shown(grid, 3, 0).Text, "0, 0"); // the figures of the last showing
    // Show with a teacher out of range leaves the cursor at 2 yet recounts the load, which now
    // holds teacher 3's one 10-minute duty.
    table.Show(grid, 251);
    EXPECT_EQ(grid.Kurx(), 2);
    EXPECT_EQ(Shown(grid, 3, 0).Text, "1, 10");
}

} // namespace
