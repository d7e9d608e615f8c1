/*
 * Tests AreasTable, which shows each duty area of the document as a grid row, its name in column 0
 * and its rooms as comma-joined names in column 1. The fixture binds the table to the small duty
 * plan, renames room 1 and clears Modified, so each test sees only its own changes. Tests drive
 * the grid through TableGrid by selecting, typing, clicking and pasting, read it back with
 * Shown(column, row) and ShownColour, and check the document's areas, the duty table's columns and
 * Modified.
 */
#include "app/tables/areas_table.h"

#include "app/app_fixture.h"
#include "model/indices.h"
#include "table_harness.h"

#include <gtest/gtest.h>

namespace {

struct AreasFixture : ::testing::Test {
    TDokument doc = SmallDutyPlan();
    TMiniEdi typing;
    AreasTable table{doc, typing};
    TableGrid g;

    void SetUp() override
    {
        // Room 1 gets a name with non-ASCII letters so showing, pasting and letter-case matching
        // are exercised on them.
        doc.Szkola.Sale[1].Name = "\xA3\xB9" "cznik"; // "Łącznik"
        table.Bind(g.grid);
        // Cleared after Bind, so any mark a test sees comes from its own actions.
        doc.Ogolne().Modified = 0;
    }
    TRejon& Area(int k) { return doc.Dyzurowanie.Rejony[static_cast<std::size_t>(k)]; }
    // Rooms come back as index lists, so expectations are room numbers, not names.
    std::vector<std::uint8_t> Rooms(int k) { return Area(k).Rooms.Elements(); }
};

TEST_F(AreasFixture, ShowsNamesAndRoomsUnknownOnWhite)
{
    EXPECT_EQ(g.grid.Ily(), 2);
    EXPECT_EQ(g.Shown(1, 0), "S0,\xA3\xB9" "cznik");
    EXPECT_EQ(g.ShownColour(0, 1), 0x00FF00u);
    Area(1).Name.clear();
    Area(1).Rooms.Clear();
    EXPECT_EQ(g.Shown(0, 1), "???");
    EXPECT_EQ(g.Shown(1, 1), "???");
    EXPECT_EQ(g.ShownColour(1, 1), clWhite);
    // Row 2 lies past the two areas and shows the placeholder.
    EXPECT_EQ(g.Shown(0, 2), ".....");
}

TEST_F(AreasFixture, ARoomBeyondTheRoomListShowsAnEmptyNameAndOpensNothing)
{
    // Room 7 is past the three rooms, so its name shows empty before the comma; clicking button 2
    // on that cell opens nothing while the first room is out of range, and opens room 2 once the
    // list starts with 2.
    Area(0).Rooms = TUCharWektor{7, 2};
    EXPECT_EQ(g.Shown(1, 0), ",S2");
    int opened = -1;
    table.ShowRoomMicroPlan = [&](int room) { opened = room; };
    g.Select(1, 0, 1, 0);
    g.Click(2);
    EXPECT_EQ(opened, -1);
    Area(0).Rooms = TUCharWektor{2, 7};
    g.Click(2);
    EXPECT_EQ(opened, 2);
}

TEST_F(AreasFixture, AddAreaWithoutAreasKeepsOneRow)
{
    doc.Dyzurowanie.RemoveArea(1);
    doc.Dyzurowanie.RemoveArea(0);
    table.Refresh(g.grid);
    table.AddArea(g.grid);
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), 1);
    EXPECT_EQ(g.grid.Ily(), 1);
    EXPECT_EQ(g.Shown(0, 0), "???");
    EXPECT_EQ(g.Shown(1, 0), "???");
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableColumns(), 1);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(AreasFixture, AddAreaGoesAfterTheCursorRowWithItsDutyColumn)
{
    // The first add, with the cursor on row 0, inserts after Parter; renaming that new area 1 to
    // "C" makes the second insertion's place visible.
    table.AddArea(g.grid); // A, new, B ...
    Area(1).Name = "C";
    g.Select(0, 0, 0, 0);
    table.AddArea(g.grid); // cursor on A: A, new, C, B
    EXPECT_EQ(g.grid.Ily(), 4);
    EXPECT_EQ(g.grid.Kury(), 1);
    EXPECT_EQ(Area(0).Name, "Parter");
    EXPECT_EQ(Area(1).Name, "");
    EXPECT_EQ(Area(2).Name, "C");
    // The new area's duty column sits at index 1 with NoIndex at all six moments, while Boisko,
    // pushed from index 1 to 3 by two insertions, keeps teacher 2 at moment 3.
    const TDyzury& table13 = doc.Dyzurowanie.Dyzury;
    EXPECT_EQ(table13.TableColumns(), 4);
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(table13.Get(1, m), NoIndex);
    EXPECT_EQ(table13.Get(0, 1), 0) << "the duty in Parter stays";
    EXPECT_EQ(table13.Get(3, 3), 2) << "Boisko's duties moved with it";
}

TEST_F(AreasFixture, RemovingTheLastAreaLeavesThePlaceholder)
{
    // Removing area 1, then area 0, drops the duty table to zero columns, but the grid keeps one
    // row showing the placeholder.
    g.Select(0, 1, 0, 1);
    table.RemoveArea(g.grid);
    EXPECT_EQ(g.grid.Ily(), 1);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableColumns(), 1);
    g.Select(0, 0, 0, 0);
    table.RemoveArea(g.grid);
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), 0);
    EXPECT_EQ(g.grid.Ily(), 1);
    EXPECT_EQ(g.Shown(0, 0), ".....");
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableColumns(), 0);
}

TEST_F(AreasFixture, NameTypedAndCopiedToTheSelectionWithinTwentyCharacters)
{
    // A name holds at most twenty characters: of 'b' and 'c' typed after nineteen letters only 'b'
    // stays, and the typed name goes to every selected row.
    Area(0).Name = std::string(19, 'a');
    g.Select(0, 0, 0, 1);
    g.Type('b');
    g.Type('c');
    EXPECT_EQ(Area(0).Name, std::string(19, 'a') + "b");
    EXPECT_EQ(Area(1).Name, Area(0).Name);
}

TEST_F(AreasFixture, PickedRoomsGoToEverySelectedAreaButACancelKeepsThem)
{
    // The picker gets the cursor area's list {0, 1}; appending room 2 and confirming copies {0, 1,
    // 2} to both selected areas, replacing area 1's own rooms.
    table.PickRooms = [](TUCharWektor& rooms) {
        rooms.Append(2);
        return true;
    };
    g.Select(1, 0, 1, 1);
    g.Click(1);
    EXPECT_EQ(Rooms(0), (std::vector<std::uint8_t>{0, 1, 2}));
    EXPECT_EQ(Rooms(1), Rooms(0));

    doc.Ogolne().Modified = 0;
    // A picker that clears its list and answers false leaves every area's rooms as they were.
    table.PickRooms = [](TUCharWektor& rooms) {
        rooms.Clear();
        return false;
    };
    g.Click(1);
    EXPECT_EQ(Rooms(0), (std::vector<std::uint8_t>{0, 1, 2}));
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "a cancelled pick marks the plan all the same";
}

TEST_F(AreasFixture, PastedRoomNamesAreFoundInAnyLetterCase)
{
    // Names match rooms regardless of letter case: the second name finds room 1, and "Sala 9",
    // matching no room, is dropped, giving {2, 1}.
    g.Paste(1, 0, "S2,\xB3\xB9\x63ZNIK,Sala 9\r\n");
    EXPECT_EQ(Rooms(0), (std::vector<std::uint8_t>{2, 1}));
    // A repeated room is kept twice, so "s0,S0" gives {0, 0}.
    g.Paste(1, 0, "s0,S0\r\n");
    EXPECT_EQ(Rooms(0), (std::vector<std::uint8_t>{0, 0}));

    // 400 copies of "S0," plus "S2" give 401 rooms, the last being room 2.
    std::string many;
    for (int i = 0; i < 400; ++i)
        many += "S0,";
    g.Paste(1, 0, many + "S2\r\n");
    EXPECT_EQ(Rooms(0).size(), 401u) << "a text of any length is read whole";
    EXPECT_EQ(Rooms(0).back(), 2);
}

TEST_F(AreasFixture, StatusShowsTheRoomsOfTheAreaTheCursorReaches)
{
    // Moving the cursor alone reports the rooms of area 1 as their joined names.
    std::string status;
    table.ShowStatus = [&](const std::string& rooms) { status = rooms; };
    g.grid.UstawKursor(0, 1);
    EXPECT_EQ(status, "S2");
}

TEST_F(AreasFixture, SpreadsheetRoundTripRestoresTheAreas)
{
    // Both columns of both rows copied out and pasted into a copy whose areas were blanked must
    // give back the same names and room lists, so copy and paste use the same text form.
    const std::string text = g.Copy(0, 0, 1, 1);
    TDokument blank = doc;
    for (TRejon& area : blank.Dyzurowanie.Rejony) {
        area.Name = "x";
        area.Rooms.Clear();
    }
    AreasTable other(blank, typing);
    TableGrid h;
    other.Bind(h.grid);
    h.Paste(0, 0, text);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(blank.Dyzurowanie.Rejony[static_cast<std::size_t>(k)].Name, Area(k).Name);
        EXPECT_EQ(blank.Dyzurowanie.Rejony[static_cast<std::size_t>(k)].Rooms, Area(k).Rooms);
    }
}

} // namespace
