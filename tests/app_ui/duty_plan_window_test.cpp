#include "duty_windows_fixture.h"

#include "duty/duty_queries.h"
#include "model/indices.h"
#include "model/nauczyciele.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QToolButton>

namespace {

class DutyPlanWindowTest : public DutyWindowsTest {
protected:
    // The first duty cell (area, moment) holding a teacher, after `from` cells.
    std::pair<int, int> TeacherCell(int from = 0)
    {
        const TDyzury& table = doc.Dyzurowanie.Dyzury;
        int seen = 0;
        for (int m = 0; m < table.TableRows(); ++m)
            for (int a = 0; a < table.TableColumns(); ++a)
                if (TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m) != NoIndex && seen++ >= from)
                    return {a, m};
        ADD_FAILURE() << "the sample has no duties";
        return {0, 0};
    }
    void CursorTo(int area, int moment)
    {
        PlanGrid().UstawKursor(area + 1, moment + 1);
        PlanWidget().viewport()->repaint();
    }
    void Press(Qt::Key key) { QTest::keyClick(&PlanWidget(), key); }
};

TEST_F(DutyPlanWindowTest, PlanWithoutAreasShowsTitlesOnlyWithTheCellCommandsDisabled)
{
    doc.Dyzurowanie.Rejony.Clear();
    doc.Dyzurowanie.Dyzury.Resize(0, static_cast<std::size_t>(doc.Szkola.Dni.SlotCount()));
    OpenDutyPlan();
    EXPECT_EQ(PlanGrid().Ilx(), 1);
    for (int c : {DutyPlanWindow::EnterByHand, DutyPlanWindow::Delete, DutyPlanWindow::Fill, DutyPlanWindow::Ban})
        EXPECT_FALSE(plan->CommandButton(c)->isEnabled()) << c;
    EXPECT_TRUE(plan->CommandButton(DutyPlanWindow::Options)->isEnabled());
    SavePicture(*plan, "duty_plan_titles_only");
}

TEST_F(DutyPlanWindowTest, ZKeyTwiceBansTheCellAndLeavesItEmpty)
{
    OpenDutyPlan();
    const auto [area, moment] = TeacherCell();
    CursorTo(area, moment);
    doc.Ogolne().Modified = 0;
    Press(Qt::Key_Z);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), EntryBan);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    Press(Qt::Key_Z);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), NoIndex);
}

TEST_F(DutyPlanWindowTest, DeleteButtonKeepsBansAndMarksThePlanModified)
{
    OpenDutyPlan();
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
    doc.Ogolne().Modified = 0;
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Delete), Qt::LeftButton);
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    int bans = 0;
    for (int m = 0; m < table.TableRows(); ++m)
        for (int a = 0; a < table.TableColumns(); ++a) {
            EXPECT_EQ(TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m), NoIndex);
            bans += table.Get(a, m) == EntryBan;
        }
    EXPECT_GT(bans, 0); // the sample's bans stay
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(DutyPlanWindowTest, KeysOneToFourSwitchTheirViewsAndFiveDoesNothing)
{
    OpenDutyPlan();
    const auto [area, moment] = TeacherCell();
    CursorTo(area, moment);
    const int teacher = doc.Dyzurowanie.Dyzury.Get(area, moment);

    Press(Qt::Key_5);
    EXPECT_FALSE(plan->ViewButton(4)->isChecked());
    EXPECT_FALSE(statistics->isVisible());

    Press(Qt::Key_1);
    EXPECT_TRUE(plan->ViewButton(0)->isChecked());
    ASSERT_TRUE(Micro(MicroPlanKind::WhereOnDuty).isVisible());
    EXPECT_EQ(Micro(MicroPlanKind::WhereOnDuty).Table().Index(), teacher);
    EXPECT_TRUE(Micro(MicroPlanKind::WhereOnDuty).Heading()->text().startsWith(ToQString(TeacherLabel(doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)]))));
    Press(Qt::Key_1);
    EXPECT_FALSE(Micro(MicroPlanKind::WhereOnDuty).isVisible());

    Press(Qt::Key_3);
    ASSERT_TRUE(Micro(MicroPlanKind::WhoIsOnDuty).isVisible());
    EXPECT_EQ(Micro(MicroPlanKind::WhoIsOnDuty).Table().Index(), area);

    Press(Qt::Key_Escape);
    EXPECT_FALSE(plan->isVisible());
    EXPECT_FALSE(Micro(MicroPlanKind::WhoIsOnDuty).isVisible());
}

TEST_F(DutyPlanWindowTest, OpenViewsFollowTheCursorAndCloseWithThePlanButTheTeacherMicroPlan)
{
    OpenDutyPlan();
    for (int v = 0; v < DutyPlanWindow::ViewButtonCount; ++v)
        QTest::mouseClick(plan->ViewButton(v), Qt::LeftButton);
    const auto [area, moment] = TeacherCell(5);
    CursorTo(area, moment);
    const int teacher = doc.Dyzurowanie.Dyzury.Get(area, moment);
    EXPECT_EQ(Micro(MicroPlanKind::WhereOnDuty).Table().Index(), teacher);
    EXPECT_EQ(Micro(MicroPlanKind::TeacherLessons).Table().Index(), teacher);
    EXPECT_EQ(Micro(MicroPlanKind::WhoIsOnDuty).Table().Index(), area);
    EXPECT_EQ(doc.Okna[WindowId::TeachersDutyPlan].Grid.Kurx(), teacher);
    EXPECT_EQ(doc.Okna[WindowId::TeachersDutyPlan].Grid.Kury(), moment);
    EXPECT_EQ(doc.Okna[WindowId::Statistics].Grid.Kurx(), teacher);
    EXPECT_TRUE(PlanWidget().hasFocus() || !plan->isActiveWindow());

    // An arrow key moves the cursor; the views follow when the cell is painted.
    const auto [area2, moment2] = TeacherCell(12);
    CursorTo(area2, moment2 - 1);
    QTest::keyClick(&PlanWidget(), Qt::Key_Down);
    PlanWidget().viewport()->repaint();
    EXPECT_EQ(Micro(MicroPlanKind::WhereOnDuty).Table().Index(), doc.Dyzurowanie.Dyzury.Get(area2, moment2));

    for (QWidget* w : std::initializer_list<QWidget*>{plan.get(), &Micro(MicroPlanKind::WhereOnDuty), &Micro(MicroPlanKind::TeacherLessons),
                                                      &Micro(MicroPlanKind::WhoIsOnDuty), teachersPlan.get(), statistics.get()})
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    SavePicture(*plan, "duty_plan");
    SavePicture(Micro(MicroPlanKind::WhereOnDuty), "micro_plan_where_on_duty");
    SavePicture(Micro(MicroPlanKind::TeacherLessons), "micro_plan_teacher");
    SavePicture(Micro(MicroPlanKind::WhoIsOnDuty), "micro_plan_who_is_on_duty");
    SavePicture(*teachersPlan, "teachers_duty_plan");
    SavePicture(*statistics, "statistics");

    plan->close();
    EXPECT_FALSE(Micro(MicroPlanKind::WhereOnDuty).isVisible());
    EXPECT_FALSE(Micro(MicroPlanKind::WhoIsOnDuty).isVisible());
    EXPECT_FALSE(teachersPlan->isVisible());
    EXPECT_FALSE(statistics->isVisible());
    EXPECT_TRUE(Micro(MicroPlanKind::TeacherLessons).isVisible());
}

TEST_F(DutyPlanWindowTest, OptionsClosedWithEscKeepTheChangeAndMarkThePlanModified)
{
    OpenDutyPlan();
    const bool before = doc.Dyzurowanie.Opcje.TeacherColourInPlan();
    doc.Ogolne().Modified = 0;
    WhenModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opcje"));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox4"));
        ASSERT_NE(box, nullptr);
        box->click();
        SavePicture(dialog, "options");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Options), Qt::LeftButton);
    EXPECT_NE(doc.Dyzurowanie.Opcje.TeacherColourInPlan(), before);
    EXPECT_EQ(doc.Dyzurowanie.Opcje.Bytes[TOpcje::TeacherColourByte], before ? 0 : 1);
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    // Opened and closed without a change, the plan stays as it was.
    doc.Ogolne().Modified = 0;
    WhenModal([](QWidget& dialog) { QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton); });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Options), Qt::LeftButton);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(DutyPlanWindowTest, AutomatBoxFollowsThePlanAndGoesBackIntoIt)
{
    doc.Okna.Automat = 0;
    OpenDutyPlan();
    EXPECT_FALSE(plan->AutomatBox()->isChecked());
    plan->AutomatBox()->click();
    EXPECT_EQ(doc.Okna.Automat, 1);
}

} // namespace
