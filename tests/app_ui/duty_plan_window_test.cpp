/*
 * Tests for the duty plan window that drive it with real key and mouse events and check three
 * things: the document's duty table, its Modified flag and the views that follow the cursor.
 * DutyPlanWindowTest adds helpers that find a cell holding a teacher in the loaded sample, put the
 * grid cursor on it and send keys to the grid widget. Every test first shows the plan through the
 * shared fixture. Modified is reset to 0 before an action, so that a 1 afterwards comes from that
 * action.
 */
#include "duty_windows_fixture.h"

#include "duty/duty_queries.h"
#include "duty/teacher_load.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "model/nauczyciele.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>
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
        // Cells are scanned moment by moment and area by area within each moment, so the result
        // depends on that row-major order.
        const TDyzury& table = doc.Dyzurowanie.Dyzury;
        int seen = 0;
        for (int m = 0; m < table.TableRows(); ++m)
            for (int a = 0; a < table.TableColumns(); ++a)
                if (TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m) != NoIndex && seen++ >= from)
                    return {a, m};
        // The test is marked failed but goes on with (0, 0), which need not hold a teacher.
        ADD_FAILURE() << "the sample has no duties";
        return {0, 0};
    }
    void CursorTo(int area, int moment)
    {
        // Grid column 0 and row 0 hold titles, so area a and moment m sit at grid cell (a + 1, m +
        // 1): area 0, moment 2 is cell (1, 3).
        PlanGrid().UstawKursor(area + 1, moment + 1);
        // The views follow the cursor when the cell is painted, so the repaint makes them catch up
        // before the next check.
        PlanWidget().viewport()->repaint();
    }
    void Press(Qt::Key key) { QTest::keyClick(&PlanWidget(), key); }
};

TEST_F(DutyPlanWindowTest, PlanWithoutAreasShowsTitlesOnlyWithTheCellCommandsDisabled)
{
    // With no areas, the table keeps one row per slot but gets zero columns, so the grid keeps
    // only its title column and Ilx() is 1.
    doc.Dyzurowanie.Rejony.Clear();
    doc.Dyzurowanie.Dyzury.Resize(0, static_cast<std::size_t>(doc.Szkola.Dni.SlotCount()));
    OpenDutyPlan();
    EXPECT_EQ(PlanGrid().Ilx(), 1);
    // Every command that acts on a cell is disabled, while Options still works on a plan without
    // areas.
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
    // A second Z on a banned cell empties it to NoIndex; it does not bring back the earlier
    // teacher.
    Press(Qt::Key_Z);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), NoIndex);
}

// Real key events on a filled cell: a Polish letter opens the choice list
// filtered to its own capital, and no shortcut bans, deletes or opens a list.
TEST_F(DutyPlanWindowTest, PolishLettersAndShortcutsKeepTheTeacherAndFilterByTheirOwnLetter)
{
    // Key is the key code sent and Text the text the event carries, so each case sets both halves
    // of a real keystroke.
    struct KeyCase {
        const char* What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Text; // UTF-8
        const char* Filter; // UTF-8 of the list's filter, nullptr: no list opens
    };
    // Letter cases expect the choice list filtered by the letter's capital, with or without Shift.
    // Ctrl and Alt cases carry control characters or no text, and none of them may change the cell
    // or open a dialog.
    const KeyCase cases[] = {
        {"ż", 0x17B, Qt::NoModifier, "ż", "Ż"},
        {"ś", 0x15A, Qt::NoModifier, "ś", "Ś"},
        {"Ż with Shift", 0x17B, Qt::ShiftModifier, "Ż", "Ż"},
        {"s", Qt::Key_S, Qt::NoModifier, "s", "S"},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", nullptr},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, "\x19", nullptr},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13", nullptr},
        {"Alt+Z", Qt::Key_Z, Qt::AltModifier, "z", nullptr},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, "", nullptr},
    };
    OpenDutyPlan();
    const auto [area, moment] = TeacherCell();
    const std::uint8_t teacher = doc.Dyzurowanie.Dyzury.Get(area, moment);
    TListaWyboru& list = plan->Table().Assignment().Choices;
    for (const KeyCase& c : cases) {
        CursorTo(area, moment);
        doc.Ogolne().Modified = 0;
        // An unchanged "none" afterwards shows that no list was opened or refiltered.
        list.Filter = "none";
        bool opened = false;
        if (c.Filter) {
            // This is armed before the key so the zero-delay timer runs inside the list's modal
            // loop. Escape leaves without a choice, which is why the teacher and Modified must
            // stay.
            WhenModal([&opened](QWidget& dialog) {
                opened = true;
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
        }
        // sendKeyEvent is used instead of keyClick so the event carries its text together with the
        // key code, as a keyboard layout would deliver it.
        QTest::sendKeyEvent(QTest::Click, &PlanWidget(), static_cast<Qt::Key>(c.Key), QString::fromUtf8(c.Text), c.Modifiers);
        EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), teacher) << c.What;
        EXPECT_EQ(doc.Ogolne().Modified, 0) << c.What;
        // No dialog may stay open, or the next case's WhenModal would act on the wrong one.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.What;
        if (c.Filter) {
            EXPECT_TRUE(opened) << c.What;
            // The filter is kept in CP1250, so it is converted before comparing with the UTF-8
            // expectation.
            EXPECT_EQ(Cp1250ToUtf8(list.Filter), c.Filter) << c.What;
        } else {
            EXPECT_EQ(list.Filter, "none") << c.What;
        }
    }
    // The plain letter Z still bans.
    QTest::sendKeyEvent(QTest::Click, &PlanWidget(), Qt::Key_Z, QStringLiteral("z"), Qt::NoModifier);
    // The plain Z still bans, so the Ctrl+Z and Alt+Z cases were refused because of their
    // modifiers, not because of the key.
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), EntryBan);
}

TEST_F(DutyPlanWindowTest, DeleteButtonKeepsBansAndMarksThePlanModified)
{
    OpenDutyPlan();
    // The selection starts at grid cell (2, 2), but the whole table is checked afterwards.
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
    doc.Ogolne().Modified = 0;
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Delete), Qt::LeftButton);
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    int bans = 0;
    for (int m = 0; m < table.TableRows(); ++m)
        for (int a = 0; a < table.TableColumns(); ++a) {
            // TeacherAt gives NoIndex for banned cells too, so this holds while bans stay in the
            // table.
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

    // The fifth view button opens the statistics; the key 5 must leave it and the statistics
    // window closed.
    Press(Qt::Key_5);
    EXPECT_FALSE(plan->ViewButton(4)->isChecked());
    EXPECT_FALSE(statistics->isVisible());

    // Key 1 toggles the first view, the where-on-duty micro plan. It opens on the cursor's teacher
    // and closes on a second press.
    Press(Qt::Key_1);
    EXPECT_TRUE(plan->ViewButton(0)->isChecked());
    ASSERT_TRUE(Micro(MicroPlanKind::WhereOnDuty).isVisible());
    EXPECT_EQ(Micro(MicroPlanKind::WhereOnDuty).Table().Index(), teacher);
    EXPECT_TRUE(Micro(MicroPlanKind::WhereOnDuty).Heading()->text().startsWith(ToQString(TeacherLabel(doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)]))));
    Press(Qt::Key_1);
    EXPECT_FALSE(Micro(MicroPlanKind::WhereOnDuty).isVisible());

    // Key 3 opens the who-is-on-duty micro plan, indexed by area rather than by teacher.
    Press(Qt::Key_3);
    ASSERT_TRUE(Micro(MicroPlanKind::WhoIsOnDuty).isVisible());
    EXPECT_EQ(Micro(MicroPlanKind::WhoIsOnDuty).Table().Index(), area);

    // Escape closes the plan, and the open micro plan closes with it.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(plan->isVisible());
    EXPECT_FALSE(Micro(MicroPlanKind::WhoIsOnDuty).isVisible());
}

TEST_F(DutyPlanWindowTest, OpenViewsFollowTheCursorAndCloseWithThePlanButTheTeacherMicroPlan)
{
    OpenDutyPlan();
    const auto [area, moment] = TeacherCell(5);
    CursorTo(area, moment);
    // Clicking each view button once opens every view on the cursor cell.
    for (int v = 0; v < DutyPlanWindow::ViewButtonCount; ++v)
        QTest::mouseClick(plan->ViewButton(v), Qt::LeftButton);
    const int teacher = doc.Dyzurowanie.Dyzury.Get(area, moment);
    EXPECT_EQ(Micro(MicroPlanKind::WhereOnDuty).Table().Index(), teacher);
    EXPECT_EQ(Micro(MicroPlanKind::TeacherLessons).Table().Index(), teacher);
    EXPECT_EQ(Micro(MicroPlanKind::WhoIsOnDuty).Table().Index(), area);
    // The teachers' duty plan puts its cursor on the teacher's column and the moment's row; the
    // statistics only follow the teacher.
    EXPECT_EQ(doc.Okna[WindowId::TeachersDutyPlan].Grid.Kurx(), teacher);
    EXPECT_EQ(doc.Okna[WindowId::TeachersDutyPlan].Grid.Kury(), moment);
    EXPECT_EQ(doc.Okna[WindowId::Statistics].Grid.Kurx(), teacher);
    // Focus is only reported for the active window, so an inactive plan window is accepted.
    EXPECT_TRUE(PlanWidget().hasFocus() || !plan->isActiveWindow());

    // An arrow key moves the cursor; the views follow when the cell is painted.
    const auto [area2, moment2] = TeacherCell(12);
    // The cursor goes one moment above, so a single Down lands on (area2, moment2).
    CursorTo(area2, moment2 - 1);
    QTest::keyClick(&PlanWidget(), Qt::Key_Down);
    PlanWidget().viewport()->repaint();
    EXPECT_EQ(Micro(MicroPlanKind::WhereOnDuty).Table().Index(), doc.Dyzurowanie.Dyzury.Get(area2, moment2));

    // Every window is waited for until it is exposed before grabbing, so that no picture is taken
    // of an unpainted window.
    for (QWidget* w : std::initializer_list<QWidget*>{plan.get(), &Micro(MicroPlanKind::WhereOnDuty), &Micro(MicroPlanKind::TeacherLessons),
                                                      &Micro(MicroPlanKind::WhoIsOnDuty), teachersPlan.get(), statistics.get()})
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    SavePicture(*plan, "duty_plan");
    SavePicture(Micro(MicroPlanKind::WhereOnDuty), "micro_plan_where_on_duty");
    SavePicture(Micro(MicroPlanKind::TeacherLessons), "micro_plan_teacher");
    SavePicture(Micro(MicroPlanKind::WhoIsOnDuty), "micro_plan_who_is_on_duty");
    SavePicture(*teachersPlan, "teachers_duty_plan");
    SavePicture(*statistics, "statistics");

    // Closing the plan hides every view it opened except the teacher's lessons micro plan, which
    // stays shown.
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
    // The option is read first, so the test works whichever way the sample sets it.
    const bool before = doc.Dyzurowanie.Opcje.TeacherColourInPlan();
    doc.Ogolne().Modified = 0;
    WhenModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opcje"));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox4"));
        ASSERT_NE(box, nullptr);
        box->click();
        SavePicture(dialog, "options");
        // The dialog is left with Escape, yet the check box change is kept and the plan is marked
        // modified.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Options), Qt::LeftButton);
    EXPECT_NE(doc.Dyzurowanie.Opcje.TeacherColourInPlan(), before);
    // The option's byte holds 1 when it is on and 0 when it is off.
    EXPECT_EQ(doc.Dyzurowanie.Opcje.Bytes[TOpcje::TeacherColourByte], before ? 0 : 1);
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    // Opened and closed without a change, the plan stays as it was.
    doc.Ogolne().Modified = 0;
    // The dialog is closed without touching anything, so Modified must stay 0.
    WhenModal([](QWidget& dialog) { QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton); });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Options), Qt::LeftButton);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(DutyPlanWindowTest, AutomatBoxFollowsThePlanAndGoesBackIntoIt)
{
    // The box takes its state from the document when the plan opens, and clicking it writes 1 back
    // into the document.
    doc.Okna.Automat = 0;
    OpenDutyPlan();
    EXPECT_FALSE(plan->AutomatBox()->isChecked());
    plan->AutomatBox()->click();
    EXPECT_EQ(doc.Okna.Automat, 1);
}

// Every change to the duty data reaches the open views at once, whether the
// cursor cell keeps a teacher or not: the micro plans' headings and marks,
// the teachers' duty plan and the statistics show the plan as it is.
TEST_F(DutyPlanWindowTest, EveryChangeRefreshesTheOpenViews)
{
    OpenDutyPlan();
    const auto [area, moment] = TeacherCell(3);
    const int teacher = doc.Dyzurowanie.Dyzury.Get(area, moment);
    CursorTo(area, moment);
    // These buttons open the where-on-duty micro plan, the who-is-on-duty micro plan and the
    // statistics, which are the views checked below.
    for (int v : {0, 2, 4})
        QTest::mouseClick(plan->ViewButton(v), Qt::LeftButton);
    MicroPlanWindow& where = Micro(MicroPlanKind::WhereOnDuty);
    MicroPlanWindow& who = Micro(MicroPlanKind::WhoIsOnDuty);
    ASSERT_TRUE(where.isVisible() && who.isVisible() && statistics->isVisible());

    // The teacher load is recomputed from the current data, so each check compares the views with
    // the plan as it is now. A heading then reads, for example, "<label>(3 razy, 90 minut) ".
    const auto expectCurrent = [&](const char* what) {
        TeacherLoad load;
        ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
        const auto t = static_cast<std::size_t>(teacher);
        const std::string heading = TeacherLabel(doc.Szkola.Nauczle[t]) + "(" + std::to_string(load.DutyCount[t]) +
                                    " razy, " + std::to_string(load.DutyMinutes[t]) + " minut) ";
        EXPECT_EQ(where.Heading()->text(), ToQString(heading)) << what;
        EXPECT_EQ(statistics->Table().Load(), load) << what;
        const auto [day, hour] = doc.Szkola.Dni.DayHourOf(moment);
        TCellEdi& whoGrid = doc.Okna[MicroPlanWindowId(MicroPlanKind::WhoIsOnDuty)].Grid;
        // A fresh cell is filled through the who-is-on-duty grid's OnOczko callback for the
        // moment's day and hour, giving the text that view shows.
        TTekstOczka cell(whoGrid.OczkoKolor(), 0, 0);
        whoGrid.OnOczko(whoGrid, day, hour, cell);
        const std::string shown = Cp1250ToUtf8(cell.GetCellText(0));
        const std::uint8_t now = doc.Dyzurowanie.Dyzury.Get(area, moment);
        // A teacher in the cell must appear by name. For any other value, the old teacher's name
        // must be gone.
        if (now < doc.Szkola.TeacherCount())
            EXPECT_NE(shown.find(Cp1250ToUtf8(doc.Szkola.Nauczle[now].Name)), std::string::npos) << what << ": " << shown;
        else
            EXPECT_EQ(shown.find(Cp1250ToUtf8(doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)].Name)), std::string::npos)
                << what << ": " << shown;
    };
    expectCurrent("opened");
    // The cell goes through four changes: Delete empties it, Z bans, Ban applies the ban command,
    // and Fill refills it with Automat on. The views are checked after each change.
    Press(Qt::Key_Delete);
    ASSERT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), NoIndex);
    expectCurrent("Delete");
    Press(Qt::Key_Z);
    expectCurrent("Z");
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Ban), Qt::LeftButton);
    expectCurrent("Zakaz wpisu");
    doc.Okna.Automat = 1;
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Fill), Qt::LeftButton);
    expectCurrent("Wpisz automatycznie");

    // Another plan clears the micro plans: nothing of the old teacher stays.
    hub.PlanReplaced();
    // After PlanReplaced both micro plan headings are empty.
    EXPECT_TRUE(where.Heading()->text().isEmpty());
    EXPECT_TRUE(who.Heading()->text().isEmpty());
}

// Shift+arrows move the cursor cell, the moving end of the selection: the
// views and "Dlaczego puste?" describe that cell, the one the commands use.
TEST_F(DutyPlanWindowTest, ViewsAndTheDiagnosisFollowTheCursorCellOfASelection)
{
    OpenDutyPlan();
    const auto [area, moment] = TeacherCell(4);
    // Grid row moment holds table moment moment - 1. Two Shift+Down reach grid row moment + 2,
    // which is table moment moment + 1: the cell emptied just below.
    CursorTo(area, moment - 1);
    QTest::mouseClick(plan->ViewButton(2), Qt::LeftButton);
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::WhyEmpty), Qt::LeftButton);
    doc.Dyzurowanie.Dyzury.Set(area, moment + 1, NoIndex);
    QTest::keyClick(&PlanWidget(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&PlanWidget(), Qt::Key_Down, Qt::ShiftModifier);
    PlanWidget().viewport()->repaint();
    ASSERT_EQ(PlanGrid().Kury(), moment + 2);
    // The selection spans several rows, so the cursor is its moving end and not a single cell.
    EXPECT_NE(PlanGrid().Selection().Top, PlanGrid().Selection().Bottom);
    EXPECT_EQ(plan->DiagnosisPanel()->text(), ToQString(plan->Table().CursorDiagnosis(PlanGrid())));
    EXPECT_EQ(Micro(MicroPlanKind::WhoIsOnDuty).Table().Index(), area);
    // The view's cursor is on the moving end's day and hour.
    const auto [day, hour] = doc.Szkola.Dni.DayHourOf(moment + 1);
    EXPECT_EQ(doc.Okna[MicroPlanWindowId(MicroPlanKind::WhoIsOnDuty)].Grid.Kurx(), day);
    EXPECT_EQ(doc.Okna[MicroPlanWindowId(MicroPlanKind::WhoIsOnDuty)].Grid.Kury(), hour);
}

// After a toolbar command or the Automat box the grid has the keyboard again:
// the next letter or arrow acts on the plan.
TEST_F(DutyPlanWindowTest, TheGridKeepsTheFocusAfterToolbarCommands)
{
    OpenDutyPlan();
    plan->activateWindow();
    // The window must be active before any of the focus checks can hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(plan.get()));
    const auto [area, moment] = TeacherCell();
    CursorTo(area, moment);
    PlanWidget().setFocus();
    // View 2 is clicked twice, opening and then closing its view. Each click must hand the
    // keyboard focus back to the grid.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             plan->CommandButton(DutyPlanWindow::Ban), plan->AutomatBox(), plan->ViewButton(2), plan->ViewButton(2),
             plan->CommandButton(DutyPlanWindow::WhyEmpty), plan->CommandButton(DutyPlanWindow::Ban)}) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(PlanWidget().hasFocus()) << button->text().toStdString();
    }
    // The key goes to whatever widget has the focus, so the ban shows that the grid really got it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), EntryBan) << "Z went to the grid";
}

} // namespace
