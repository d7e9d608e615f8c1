/*
 * Tests the room picker, which splits the rooms into a chosen list and an others list. The chosen
 * list is edited in the TUCharWektor given to Start; the others list is filtered by typed letters.
 * Two RoomListTable objects draw the two sides from the same picker on two grids. Start takes the
 * chosen vector and resets the cancel state, and Rebuild refreshes both grids. Include, Exclude
 * and Key take both grids as well.
 */
#include "app/tables/room_picker.h"

#include "model/ogolne.h"
#include "model/sale.h"
#include "table_harness.h"

#include <gtest/gtest.h>

namespace {

using Rooms = std::vector<std::uint8_t>;

struct PickerFixture : ::testing::Test {
    TSale rooms;
    TOgolne ogolne;
    RoomPicker picker{rooms, ogolne};
    RoomListTable chosenTable{picker, RoomListTable::Side::Chosen};
    RoomListTable othersTable{picker, RoomListTable::Side::Others};
    TableGrid left;
    TableGrid right;
    TUCharWektor chosen;

    void SetUp() override
    {
        // 0 "\xA3\xB9k1" is "Łąk1"; 4 "\xB3\xB9K2" is "łąK2".
        for (const char* name : {"\xA3\xB9k1", "Abc", "aBd", "ABCx", "\xB3\xB9K2", "Sala"}) {
            TSala room;
            room.Name = name;
            rooms.Append(room);
        }
        // Room 5 starts chosen, and the other five rooms form the others list.
        chosen = TUCharWektor{5};
        chosenTable.Bind(left.grid);
        othersTable.Bind(right.grid);
        picker.Start(chosen);
        picker.Rebuild(left.grid, right.grid);
    }
    void Keys(const std::string& keys)
    {
        for (const char k : keys)
            picker.Key(left.grid, right.grid, static_cast<unsigned char>(k));
    }
};

TEST_F(PickerFixture, ListsTheChosenRoomsAndTheOthers)
{
    EXPECT_EQ(left.grid.Ily(), 1);
    EXPECT_EQ(left.Shown(0, 0), "Sala");
    EXPECT_EQ(left.ShownColour(0, 0), 0x00FF00u);
    // Shown gives the room indices of the others list in room order.
    EXPECT_EQ(picker.Shown(), (Rooms{0, 1, 2, 3, 4}));
    EXPECT_EQ(right.grid.Ily(), 5);
    EXPECT_EQ(right.Header(0, false), "Wszystkie");
}

TEST_F(PickerFixture, FilterKeepsThreeLettersAndIgnoresLetterCase)
{
    // The fourth letter is dropped, and the match ignores letter case. "Abc" and "ABCx" pass, and
    // "aBd" does not.
    Keys("abcd");
    EXPECT_EQ(picker.Filter(), "abc");
    EXPECT_EQ(picker.FilterLabel(), "Filtr: abc");
    EXPECT_EQ(picker.Shown(), (Rooms{1, 3}));
    // Backspace shortens the filter to "ab", which also lets room 2 through.
    Keys("\b");
    EXPECT_EQ(picker.Shown(), (Rooms{1, 2, 3}));
    // A '.' empties the filter.
    Keys(".");
    EXPECT_EQ(picker.Filter(), "");
    Keys("\xB3\xB9"); // "łą" finds "Łąk1" and "łąK2"
    EXPECT_EQ(picker.Shown(), (Rooms{0, 4}));
    // After '~' the filter no longer restricts, and all five other rooms show again.
    Keys("~");
    EXPECT_EQ(picker.Shown().size(), 5u);
}

TEST_F(PickerFixture, IncludeAndExcludeMoveRoomsBetweenTheLists)
{
    // Row 2 of the others list is room 2, the third room shown.
    right.grid.SetKury(2); // "aBd"
    picker.Include(left.grid, right.grid);
    // The included room is appended at the end of the chosen list and leaves the others list.
    EXPECT_EQ(chosen.Elements(), (Rooms{5, 2}));
    EXPECT_EQ(left.grid.Ily(), 2);
    EXPECT_EQ(left.grid.Kury(), 1) << "the cursor follows the new room";
    EXPECT_EQ(picker.Shown(), (Rooms{0, 1, 3, 4}));
    EXPECT_EQ(ogolne.Modified, 1);

    left.grid.SetKury(0);
    // Exclude removes the chosen room under the left cursor: row 0 is room 5.
    picker.Exclude(left.grid, right.grid);
    EXPECT_EQ(chosen.Elements(), (Rooms{2}));
    EXPECT_EQ(left.grid.Ily(), 1);
    picker.Exclude(left.grid, right.grid);
    EXPECT_EQ(chosen.Size(), 0u);
    // An empty chosen list still has one grid row, which shows the placeholder. Excluding again
    // changes nothing.
    EXPECT_EQ(left.grid.Ily(), 1);
    EXPECT_EQ(left.Shown(0, 0), ".....");
    picker.Exclude(left.grid, right.grid);
    EXPECT_EQ(chosen.Size(), 0u);

    // A filter that matches no room leaves nothing to include.
    Keys("zzz");
    picker.Include(left.grid, right.grid);
    EXPECT_EQ(chosen.Size(), 0u) << "an empty shown list has no room to include";
}

TEST_F(PickerFixture, EnterAcceptsAndEscapeCancels)
{
    EXPECT_EQ(picker.Key(left.grid, right.grid, 13), RoomPicker::KeyResult::Accept);
    EXPECT_FALSE(picker.Cancelled());
    EXPECT_EQ(picker.Key(left.grid, right.grid, 27), RoomPicker::KeyResult::Cancel);
    EXPECT_TRUE(picker.Cancelled());
    picker.Start(chosen);
    EXPECT_FALSE(picker.Cancelled());
}

TEST_F(PickerFixture, ARoomBeyondTheListIsShownWithoutReadingPastIt)
{
    chosen = TUCharWektor{5, 40};
    picker.Rebuild(left.grid, right.grid);
    EXPECT_EQ(left.Shown(0, 1), "???");
    EXPECT_EQ(picker.Shown().size(), 5u);
}

} // namespace
