/*
 * Tests the duty limits window on the sample plan through real clicks and keys on its grid. Column
 * 1 holds each teacher's duty count limit. A click on the cell under the cursor raises the limit
 * of every selected teacher. A right click, Delete, the context-menu key and Shift+F10 lower it,
 * but never below the duties the teacher already holds.
 */
#include "app/ui/limits_window.h"

#include "duty/duty_queries.h"
#include "editor_fixture.h"

namespace {

class LimitsWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        window.ShowLimits();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The flag is cleared after the window is shown, so the tests see only changes made
        // through the window.
        doc.Ogolne().Modified = 0;
    }
    // Rows here are taken to be teachers in sample order; the sorting test reads the order through
    // TeacherOfRow instead.
    TNaucz& Teacher(int t) { return doc.Szkola.Nauczle[static_cast<std::size_t>(t)]; }
    void ClickTitle(int x)
    {
        // Row 0 is the title row, so the title of data column x is grid cell (x + 1, 0).
        const TRect r = window.GridWidget()->Grid().CellRect(x + 1, 0);
        QTest::mouseClick(window.GridWidget()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 20, r.Top + 10));
    }

    Tffdnaucz window{app};
};

TEST_F(LimitsWindowTest, ShowsEveryTeacherOfTheSample)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Limity dyżurów"));
    EXPECT_EQ(window.GridWidget()->Grid().Ily(), doc.Szkola.TeacherCount());
    ClickTitle(1);
    window.resize(520, 520);
    SavePicture(window, "limits");
}

TEST_F(LimitsWindowTest, TitleClickSortsByTheLoad)
{
    ClickTitle(1);
    EXPECT_EQ(window.Table().SortKey(), 1);
    const TeacherLoad& load = window.Table().Load();
    for (int y = 1; y < doc.Szkola.TeacherCount(); ++y)
        EXPECT_GE(load.DutyCount[static_cast<std::size_t>(window.Table().TeacherOfRow(y - 1))],
                  load.DutyCount[static_cast<std::size_t>(window.Table().TeacherOfRow(y))]);
}

TEST_F(LimitsWindowTest, AClickRaisesTheLimitOfEverySelectedTeacher)
{
    // Rows 0 to 2 of the limit column are selected, and the cursor ends on row 0.
    SelectRows(*window.GridWidget(), 1, 0, 2);
    const int raised = Teacher(0).DutyCountLimit + 1;
    // The cursor is already on this cell, so this click raises the limit of all three selected
    // teachers by one.
    ClickCell(*window.GridWidget(), 1, 0);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(Teacher(t).DutyCountLimit, raised) << t;
    EXPECT_EQ(doc.Ogolne().Modified, 1);

}

TEST_F(LimitsWindowTest, ALimitCannotBeLoweredBelowTheDutiesHeld)
{
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    int busy = 0;
    // Finds the first teacher who holds at least one duty.
    while (busy < doc.Szkola.TeacherCount() && load.DutyCount[static_cast<std::size_t>(busy)] == 0)
        ++busy;
    ASSERT_LT(busy, doc.Szkola.TeacherCount()) << "the sample has duties";
    const int held = load.DutyCount[static_cast<std::size_t>(busy)];
    Teacher(busy).DutyCountLimit = held;
    // A click on a cell the cursor is not on only moves the cursor there. After these two clicks
    // the limit is still held, and the right click and Delete try to lower it below that.
    ClickCell(*window.GridWidget(), 0, busy);
    ClickCell(*window.GridWidget(), 1, busy);
    ClickCell(*window.GridWidget(), 1, busy, Qt::RightButton);
    EXPECT_EQ(Teacher(busy).DutyCountLimit, held);
    QTest::keyClick(window.GridWidget(), Qt::Key_Delete);
    EXPECT_EQ(Teacher(busy).DutyCountLimit, held);
    // The cursor is now on the cell, so a click raises the limit past held.
    ClickCell(*window.GridWidget(), 1, busy);
    EXPECT_EQ(Teacher(busy).DutyCountLimit, held + 1);
}

TEST_F(LimitsWindowTest, TheContextMenuKeyAndShiftF10LowerTheLimitAsARightClickDoes)
{
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    int free = 0;
    // Finds the first teacher with no duties, whose limit can go down freely from 3.
    while (free < doc.Szkola.TeacherCount() && load.DutyCount[static_cast<std::size_t>(free)] > 0)
        ++free;
    ASSERT_LT(free, doc.Szkola.TeacherCount()) << "the sample has a teacher without duties";
    Teacher(free).DutyCountLimit = 3;
    ClickCell(*window.GridWidget(), 1, free); // the cursor to the count
    ASSERT_EQ(Teacher(free).DutyCountLimit, 3);
    QTest::keyClick(window.GridWidget(), Qt::Key_Menu);
    EXPECT_EQ(Teacher(free).DutyCountLimit, 2);
    QTest::keyClick(window.GridWidget(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Teacher(free).DutyCountLimit, 1);
}

} // namespace
