/*
 * Tests the moments table. It shows each duty moment of the plan as one grid row with three
 * columns: the name, the minutes and the long mark. The fixture binds the table to a harness grid,
 * so keys, clicks and pastes reach the table through the grid's events. The table writes the
 * result into the selected rows of doc.Dyzurowanie.Momenty. The grid's left header labels each row
 * with its lesson hour.
 */
#include "app/tables/moments_table.h"

#include "app/app_fixture.h"
#include "table_harness.h"

#include <gtest/gtest.h>

namespace {

struct MomentsFixture : ::testing::Test {
    TDokument doc = SmallDutyPlan();
    TMiniEdi typing;
    MomentsTable table{doc, typing};
    TableGrid g;

    void SetUp() override
    {
        table.Bind(g.grid);
        // Cleared after Bind so that each test's check of Modified reflects only the edits that
        // test makes.
        doc.Ogolne().Modified = 0;
    }
    // Moment k is row k of the table.
    TMoment& Moment(int k) { return doc.Dyzurowanie.Momenty[static_cast<std::size_t>(k)]; }
};

TEST_F(MomentsFixture, ShowsEveryMomentWithItsLessonHour)
{
    EXPECT_EQ(g.grid.Ilx(), 3);
    EXPECT_EQ(g.grid.Ily(), 6);
    EXPECT_EQ(g.Header(2, false), "D\xB3uga?");
    EXPECT_EQ(g.Header(4, true), "2. Wto 2");
    EXPECT_EQ(g.Shown(0, 1), "przed 2");
    EXPECT_EQ(g.Shown(1, 1), "15");
    EXPECT_EQ(g.Shown(2, 1), "Tak");
    EXPECT_EQ(g.Shown(2, 0), "");
    EXPECT_EQ(g.ShownColour(0, 5), 0x00FFFFu);
}

TEST_F(MomentsFixture, WithoutMomentsOnePlaceholderRowThatNothingChanges)
{
    doc.Dyzurowanie.Momenty.Clear();
    doc.StartHistory(); // a plan loaded without moments
    table.Refresh(g.grid);
    // With no moments the grid still has one row. That row shows the placeholder, and no key,
    // click, paste or command below may add a moment or set Modified.
    EXPECT_EQ(g.grid.Ily(), 1);
    EXPECT_EQ(g.Shown(0, 0), ".....");
    g.Select(0, 0, 2, 0);
    g.Type('x');
    EXPECT_EQ(g.Click(1), 0) << "the key is swallowed";
    g.Paste(0, 0, "a\tb\tTak\r\n");
    table.SetColour(g.grid, 0x123456);
    table.NameAsInTimetable(g.grid);
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), 0);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(MomentsFixture, AMomentListLongerThanTheWeekGetsNoLabelPastIt)
{
    // Row 8 lies past the week's slots. It gets no header label, and NameAsInTimetable leaves its
    // name empty, while row 5 inside the week still gets its timetable name.
    doc.Dyzurowanie.Momenty.Resize(9);
    table.Refresh(g.grid);
    EXPECT_EQ(g.Header(8, true), "");
    g.Select(0, 5, 0, 8);
    table.NameAsInTimetable(g.grid);
    EXPECT_EQ(Moment(5).Name, "przed 3");
    EXPECT_EQ(Moment(8).Name, "");
}

TEST_F(MomentsFixture, TypedNameIsCopiedToTheSelectedRows)
{
    // The cursor ends on row 1, so 'x' is appended to row 1's name. The resulting name is then
    // written to every selected row, 1 to 4.
    g.Select(0, 1, 0, 4);
    g.Type('x');
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Moment(k).Name, "przed 2x") << k;
    EXPECT_EQ(Moment(0).Name, "przed 1");
    EXPECT_EQ(Moment(5).Name, "przed 3");
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(MomentsFixture, MinutesStepByClicksWithinTheRangeAndTypingBuildsANumber)
{
    Moment(0).Minutes = 100;
    g.Select(1, 0, 1, 1);
    // Both rows are stepped from the cursor row's value. 100 + 5 = 105 fails, so no row changes.
    // 100 - 5 = 95 is then written to rows 0 and 1 alike.
    g.Click(1);
    EXPECT_EQ(Moment(0).Minutes, 100) << "105 is refused";
    EXPECT_EQ(Moment(1).Minutes, 15) << "a refused edit changes no selected row";
    g.Click(2);
    EXPECT_EQ(Moment(0).Minutes, 95);
    EXPECT_EQ(Moment(1).Minutes, 95);

    g.Select(1, 2, 1, 2);
    // '~' is Delete: it clears row 2's minutes, and '2' and '5' then build 25.
    g.Type('~');
    g.Type('2');
    g.Type('5');
    EXPECT_EQ(Moment(2).Minutes, 25);
}

TEST_F(MomentsFixture, LongMarkFollowsALeftClickOnly)
{
    g.Select(2, 0, 2, 2);
    g.Type('t');
    EXPECT_EQ(Moment(0).Long, 0);
    g.Click(2);
    EXPECT_EQ(Moment(0).Long, 0);
    // A left click writes the negation of the cursor row's mark (0 becomes 1) to each selected
    // row.
    g.Click(1);
    EXPECT_EQ(Moment(0).Long, 1);
    EXPECT_EQ(Moment(1).Long, 1) << "the negation of the cursor row, not of each row";
    EXPECT_EQ(Moment(2).Long, 1);
}

TEST_F(MomentsFixture, PasteReadsNamesClampedMinutesAndTheYesWordInAnyCase)
{
    // Names are copied as they stand. "12,5" gives 12, and 250 and -3 are clamped into 0 to 100.
    // "Tak" in any letter case sets the mark, and "Nie" leaves it 0.
    g.Paste(0, 0,
            "a\t12,5\tTak\r\n"
            "b\t250\ttak\r\n"
            "c\t-3\tTAK\r\n"
            "d\t7\tNie\r\n");
    EXPECT_EQ(Moment(0).Name, "a");
    EXPECT_EQ(Moment(0).Minutes, 12);
    EXPECT_EQ(Moment(1).Minutes, 100);
    EXPECT_EQ(Moment(2).Minutes, 0);
    EXPECT_EQ(Moment(0).Long, 1);
    EXPECT_EQ(Moment(1).Long, 1);
    EXPECT_EQ(Moment(2).Long, 1);
    EXPECT_EQ(Moment(3).Long, 0);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(MomentsFixture, NamesAsInTheTimetableForTheSelectedRows)
{
    // Moments 3 and 4 fall on the second day's first two hours. Relabelling that day's second hour
    // "5" therefore turns moment 4 into "przed 5".
    doc.Szkola.Dni.Days[1].Hours[1].Label = "5";
    g.Select(0, 3, 2, 4);
    table.NameAsInTimetable(g.grid);
    EXPECT_EQ(Moment(3).Name, "przed 1");
    EXPECT_EQ(Moment(4).Name, "przed 5");
    EXPECT_EQ(Moment(5).Name, "przed 3") << "not selected";
}

TEST_F(MomentsFixture, SpreadsheetRoundTripRestoresTheMoments)
{
    // A name with a line break inside must survive the copy as one cell.
    Moment(2).Name = "du\xBF" "a przerwa\r\nna boisku";
    const std::string text = g.Copy(0, 0, 2, 5);
    EXPECT_NE(text.find("Tak"), std::string::npos);

    // A copy of the document with every moment reset is bound to a second table and receives the
    // pasted text. Each field of each moment must come back equal.
    TDokument blank = doc;
    for (TMoment& m : blank.Dyzurowanie.Momenty)
        m = TMoment{};
    MomentsTable other(blank, typing);
    TableGrid h;
    other.Bind(h.grid);
    h.Paste(0, 0, text);
    for (int k = 0; k < 6; ++k) {
        const TMoment& got = blank.Dyzurowanie.Momenty[static_cast<std::size_t>(k)];
        EXPECT_EQ(got.Name, Moment(k).Name) << k;
        EXPECT_EQ(got.Minutes, Moment(k).Minutes) << k;
        EXPECT_EQ(got.Long, Moment(k).Long) << k;
    }
}

} // namespace
