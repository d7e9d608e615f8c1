/*
 * Tests the windows that show the duty plan from other angles, all opened through the hub's Duty
 * callbacks. The fixture helper finds one duty cell in the sample, and each test opens a view on
 * that teacher, area or moment. The tests check that bans in the where-on-duty micro plan switch
 * only free slots, and that clicks in the views move the plan's cursor to the duty. They also
 * check the titles and sizes of the windows, and that a plan with too-short duty data can be shown
 * and filled.
 */
#include "duty_windows_fixture.h"

#include "duty/duty_queries.h"
#include "model/indices.h"

#include <QLabel>
#include <QCheckBox>
#include <QToolButton>

namespace {

class ViewWindowsTest : public DutyWindowsTest {
protected:
    // A teacher with a duty, and that duty's (area, moment).
    struct Duty {
        // Index into doc.Szkola.Nauczle.
        int Teacher;
        // Column of the duty table.
        int Area;
        // Row of the duty table.
        int Moment;
    };
    // Scans moments first and areas within each, returning the first cell with a teacher. On a
    // plan with no duties it records a failure and returns zeros, so the test goes on with index
    // 0.
    Duty SomeDuty()
    {
        const TDyzury& table = doc.Dyzurowanie.Dyzury;
        for (int m = 0; m < table.TableRows(); ++m)
            for (int a = 0; a < table.TableColumns(); ++a)
                if (const int t = TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m); t != NoIndex)
                    return {t, a, m};
        ADD_FAILURE() << "the sample has no duties";
        return {0, 0, 0};
    }
};

TEST_F(ViewWindowsTest, WhereOnDutySwitchesBansOfFreeSlotsAndAClickMovesThePlan)
{
    OpenDutyPlan();
    const Duty duty = SomeDuty();
    MicroPlanWindow& where = Micro(MicroPlanKind::WhereOnDuty);
    // ShowMicroPlan is an array indexed by kind; this opens the where-on-duty view in
    // teacher-duties mode for that teacher, at that duty's moment.
    hub.Duty.ShowMicroPlan[static_cast<std::size_t>(MicroPlanKind::WhereOnDuty)](MicroPlanMode::TeacherDuties, duty.Teacher, duty.Moment);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&where));
    EXPECT_TRUE(where.BanButton()->isEnabled());
    TCellEdi& grid = where.GridWidget()->Grid();
    // The view's cursor is expected on the day and hour that the duty's moment falls in.
    const auto [day, hour] = doc.Szkola.Dni.DayHourOf(duty.Moment);
    EXPECT_EQ(grid.Kurx(), day);
    EXPECT_EQ(grid.Kury(), hour);

    // The whole week selected: only the slots without a duty switch.
    TNaucz& teacher = doc.Szkola.Nauczle[static_cast<std::size_t>(duty.Teacher)];
    std::vector<std::uint8_t> before;
    for (const TPozycjaDysp& slot : teacher.Availability)
        before.push_back(slot.Mark);
    grid.SetSelection({1, 1, grid.Ilx(), grid.Ily()});
    QTest::mouseClick(where.BanButton(), Qt::LeftButton);
    for (int s = 0; s < doc.Szkola.Dni.SlotCount(); ++s) {
        const bool onDuty = OnDutyAt(doc.Dyzurowanie, duty.Teacher, s);
        // A slot with a duty keeps its mark. Any other slot toggles: 0 becomes 1 and any nonzero
        // mark becomes 0, so a mark of 2 ends as 0.
        const std::uint8_t expected = onDuty ? before[static_cast<std::size_t>(s)] : (before[static_cast<std::size_t>(s)] ? 0 : 1);
        EXPECT_EQ(teacher.Availability[static_cast<std::size_t>(s)].Mark, expected) << "slot " << s;
    }
    where.GridWidget()->viewport()->repaint();
    SavePicture(where, "micro_plan_where_on_duty_bans");

    // A click on the cursor cell, which shows the duty, moves the plan there.
    PlanGrid().UstawKursor(0, 0);
    grid.UstawKursor(day, hour);
    where.GridWidget()->viewport()->repaint();
    ClickCell(*where.GridWidget(), day + 1, hour + 1);
    // The plan cursor lands on the duty's grid cell, column area + 1 and row moment + 1.
    EXPECT_EQ(PlanGrid().Kurx(), duty.Area + 1);
    EXPECT_EQ(PlanGrid().Kury(), duty.Moment + 1);
}

TEST_F(ViewWindowsTest, TeachersDutyPlanClickMovesThePlanToTheDuty)
{
    OpenDutyPlan();
    const Duty duty = SomeDuty();
    hub.Duty.ShowTeachersDutyPlan(duty.Teacher, duty.Moment);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(teachersPlan.get()));
    teachersPlan->GridWidget()->viewport()->repaint();
    PlanGrid().UstawKursor(0, 0);
    // In the teachers' plan a duty is found in column teacher + 1 and row moment + 1.
    ClickCell(*teachersPlan->GridWidget(), duty.Teacher + 1, duty.Moment + 1);
    EXPECT_EQ(PlanGrid().Kurx(), duty.Area + 1);
    EXPECT_EQ(PlanGrid().Kury(), duty.Moment + 1);
}

TEST_F(ViewWindowsTest, AreaAndRoomMicroPlansShowTheirHeadings)
{
    const Duty duty = SomeDuty();
    hub.Duty.ShowMicroPlan[static_cast<std::size_t>(MicroPlanKind::AreaDuties)](MicroPlanMode::AreaDuties, duty.Area, 10000);
    hub.Duty.ShowMicroPlan[static_cast<std::size_t>(MicroPlanKind::RoomLessons)](MicroPlanMode::RoomLessons, 0, 10000);
    MicroPlanWindow& area = Micro(MicroPlanKind::AreaDuties);
    MicroPlanWindow& room = Micro(MicroPlanKind::RoomLessons);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&room));
    EXPECT_EQ(area.windowTitle(), QStringLiteral("Mikroplan rejonu"));
    EXPECT_EQ(room.windowTitle(), QStringLiteral("Mikroplan sali"));
    // The area view has no bans to switch, so its ban button stays off.
    EXPECT_FALSE(area.BanButton()->isEnabled());
    EXPECT_TRUE(area.Heading()->text().endsWith(QLatin1Char(' ')));
    SavePicture(area, "micro_plan_area");
    SavePicture(room, "micro_plan_room");
    // Escape in the grid closes the room view.
    QTest::keyClick(room.GridWidget(), Qt::Key_Escape);
    EXPECT_FALSE(room.isVisible());
}

// Opened at their stored size, the micro plans grow to show the whole week,
// every moment title and the whole heading.
TEST_F(ViewWindowsTest, MicroPlansShowTheWholeWeekTitlesAndHeading)
{
    const Duty duty = SomeDuty();
    for (const MicroPlanKind kind : {MicroPlanKind::WhereOnDuty, MicroPlanKind::TeacherLessons, MicroPlanKind::WhoIsOnDuty}) {
        MicroPlanWindow& view = Micro(kind);
        const int mode = NormalMode(kind);
        // Area-duties mode takes an area index; the other modes take the teacher.
        const int index = mode == MicroPlanMode::AreaDuties ? duty.Area : duty.Teacher;
        hub.Duty.ShowMicroPlan[static_cast<std::size_t>(kind)](mode, index, duty.Moment);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const TCellEdi& grid = doc.Okna[MicroPlanWindowId(kind)].Grid;
        int gridWidth = 0;
        // Each column adds one for its grid line; the viewport check allows two more for the
        // frame.
        for (int c = 0; c < grid.ColCount(); ++c)
            gridWidth += grid.ColWidth(c) + 1;
        EXPECT_GE(view.GridWidget()->viewport()->width() + 2, gridWidth) << view.windowTitle().toStdString();
        QLabel& heading = *view.Heading();
        EXPECT_GE(heading.width(), heading.fontMetrics().horizontalAdvance(heading.text())) << heading.text().toStdString();
        EXPECT_GE(grid.SzerInfo(), heading.fontMetrics().horizontalAdvance(QStringLiteral("10:35-10:55")) / 2);
        SavePicture(view, "micro_plan_fit_" + std::to_string(static_cast<int>(kind)));
        view.close();
    }
}

TEST_F(ViewWindowsTest, WindowsOfAPlanWhoseDutyDataDoesNotFitTheWeekReadNothingOutsideIt)
{
    // A timetable read without the wizard's rebuild: moments and table short.
    doc.Dyzurowanie.Momenty.Resize(3);
    doc.Dyzurowanie.Dyzury.Resize(2, 4);
    OpenDutyPlan();
    for (int v = 0; v < DutyPlanWindow::ViewButtonCount; ++v)
        QTest::mouseClick(plan->ViewButton(v), Qt::LeftButton);
    // Rows 1 to 5 reach past the short table, and each one is repainted with the cursor on it.
    for (int y = 1; y <= 5; ++y) {
        PlanGrid().UstawKursor(1, y);
        PlanWidget().viewport()->repaint();
    }
    // Moment 40 lies past the three moments left in the data.
    hub.Duty.ShowTeachersDutyPlan(0, 40);
    hub.Duty.ShowLoadStatistics(0);
    hub.Duty.ShowMicroPlan[static_cast<std::size_t>(MicroPlanKind::AreaDuties)](MicroPlanMode::AreaDuties, 1, 40);
    // grab() paints each window off-screen, so their drawing code runs on the short data without
    // showing them.
    for (QWidget* w : std::initializer_list<QWidget*>{teachersPlan.get(), statistics.get(), &Micro(MicroPlanKind::AreaDuties)})
        w->grab();
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Fill), Qt::LeftButton);
    // The fill leaves the table at the 4 rows it was given.
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableRows(), 4);
}

} // namespace
