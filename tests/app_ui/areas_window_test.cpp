/*
 * Drives the areas window on the editor fixture's document through Qt Test. The tests cover the
 * title and the row count, adding and removing an area, which inserts or drops a column of the
 * duty table, the status bar message, and the room picker. SetUp clears Modified, so each check of
 * it sees only what the test changed. PickRoomsOf works the modal picker from a zero-delay timer
 * that is queued before the click that opens the picker, so the timer runs inside the picker's
 * modal loop.
 */
#include "app/ui/areas_window.h"
#include "app/ui/room_picker_dialog.h"

#include "editor_fixture.h"
#include "model/indices.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

class AreasWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        window.ShowAreasWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        doc.Ogolne().Modified = 0;
    }
    TRejon& Area(int k) { return doc.Dyzurowanie.Rejony[static_cast<std::size_t>(k)]; }
    // Clicks the rooms cell of an area and lets `inPicker` work the picker
    // while it is shown modally.
    void PickRoomsOf(int area, std::function<void()> inPicker)
    {
        // The first click puts the cursor on the rooms cell (column 1); the second, on the cursor
        // cell, opens the picker and returns only after the picker closes.
        ClickCell(*window.GridWidget(), 1, area);
        bool ran = false;
        QTimer::singleShot(0, &picker, [&] {
            ran = true;
            inPicker();
            if (picker.isVisible())
                picker.reject(); // a failed step leaves no modal loop behind
        });
        ClickCell(*window.GridWidget(), 1, area);
        EXPECT_TRUE(ran) << "the picker opened";
        EXPECT_FALSE(picker.isVisible());
    }

    RoomPickerDialog picker{app};
    AreasWindow window{app};
};

TEST_F(AreasWindowTest, ShowsTheSampleAreas)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Rejony dyżurów"));
    EXPECT_EQ(window.GridWidget()->Grid().Ily(), doc.Dyzurowanie.AreaCount());
    window.resize(560, 380);
    SavePicture(window, "areas");
}

TEST_F(AreasWindowTest, AddAndRemoveAreaReshapeTheDutyTable)
{
    const int areas = doc.Dyzurowanie.AreaCount();
    ClickCell(*window.GridWidget(), 0, 0);
    // Records the teacher of area 1 at moment 0. With the cursor on area 0 the new area goes in at
    // index 1, so that teacher moves to column 2 and column 1 becomes empty.
    const std::uint8_t secondArea = doc.Dyzurowanie.Dyzury.Get(1, 0);
    Button(window, "Dodaj rejon")->click();
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), areas + 1);
    EXPECT_EQ(window.GridWidget()->Grid().Ily(), areas + 1);
    EXPECT_EQ(window.GridWidget()->Grid().Kury(), 1);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableColumns(), areas + 1);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(1, 0), NoIndex);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(2, 0), secondArea);
    EXPECT_TRUE(window.GridWidget()->hasFocus());

    // Removes the area that was just added, which brings the old second area back to column 1.
    Button(window, "Usuń rejon")->click();
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), areas);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(1, 0), secondArea);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(AreasWindowTest, StatusBarNamesTheRoomsOfTheAreaReached)
{
    ClickCell(*window.GridWidget(), 0, 1);
    window.GridWidget()->viewport()->repaint();
    EXPECT_FALSE(window.StatusBar()->currentMessage().isEmpty());
}

TEST_F(AreasWindowTest, PickerFiltersAndIncludesRoomsThenEnterAccepts)
{
    Area(0).Rooms.Clear();
    std::uint8_t room = 0;
    // Finds the first room whose name has at least three characters, so that a three-letter prefix
    // can be typed.
    while (doc.Szkola.Sale[room].Name.size() < 3)
        ++room;
    const QString prefix = QString::fromStdString(doc.Szkola.Sale[room].Name.substr(0, 3));
    PickRoomsOf(0, [&] {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Sale"));
        EXPECT_EQ(picker.focusWidget(), picker.OtherList());
        // For a name such as "abcd" this types "ABCq", and the label must read "Filtr: ABC": the
        // trailing q is not taken into the filter.
        QTest::keyClicks(picker.OtherList(), prefix.toUpper() + QStringLiteral("q"));
        EXPECT_EQ(picker.FilterLabel()->text(), QStringLiteral("Filtr: ") + prefix.toUpper());
        const std::vector<std::uint8_t>& shown = picker.Picker().Shown();
        EXPECT_NE(std::find(shown.begin(), shown.end(), room), shown.end());
        picker.resize(448, 343);
        SavePicture(picker, "room_picker");
        // Clicks the room's row within the filtered list, not its index among all rooms.
        ClickCell(*picker.OtherList(), 0, static_cast<int>(std::find(shown.begin(), shown.end(), room) - shown.begin()));
        picker.IncludeButton()->click();
        EXPECT_EQ(picker.ChosenList()->Grid().Ily(), 1);
        QTest::keyClick(picker.ChosenList(), Qt::Key_Return);
    });
    EXPECT_EQ(Area(0).Rooms.Elements(), std::vector<std::uint8_t>{room});
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

// The rooms stay as they were, so nothing is left to save: Modified follows
// the plan's data, not the commands that ran.
TEST_F(AreasWindowTest, EscapeInThePickerKeepsTheRoomsAndLeavesThePlanUnmarked)
{
    const TUCharWektor rooms = Area(1).Rooms;
    // The click and the exclude button each remove one room, so at least three rooms are needed
    // for one to remain.
    ASSERT_GT(rooms.Size(), 2u);
    PickRoomsOf(1, [&] {
        ClickCell(*picker.ChosenList(), 0, 0); // a click on the cursor cell excludes its room
        picker.ExcludeButton()->click();
        EXPECT_EQ(picker.Picker().Chosen()->Size(), rooms.Size() - 2);
        // The list keeps one row even when nothing is chosen, hence the max with 1; three rooms
        // leave one chosen and one row.
        EXPECT_EQ(picker.ChosenList()->Grid().Ily(), std::max<int>(1, static_cast<int>(rooms.Size()) - 2));
        QTest::keyClick(picker.ChosenList(), Qt::Key_Escape);
    });
    EXPECT_EQ(Area(1).Rooms, rooms);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

} // namespace
