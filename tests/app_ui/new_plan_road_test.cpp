/*
 * Walks one path through the running program from the sample timetable to a duty plan ready for
 * filling, checking the document after each step. It uses the "&Nowy" menu item with a wizard that
 * carries nothing, then the moments, areas and limits editors opened from their menu items. The
 * helpers find submenu items and tool buttons by their text, click grid cells by table
 * coordinates, and work dialogs that open modally during a click through WhenShown. The last
 * checks are that the data fits for filling and that no error was reported.
 */
#include "app/ui/areas_window.h"
#include "app/ui/kordat_app.h"
#include "app/ui/limits_window.h"
#include "app/ui/main_window.h"
#include "app/ui/moments_window.h"
#include "app/ui/new_plan_dialog.h"
#include "app/ui/room_picker_dialog.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/plan_kind.h"

#include "shell_fixture.h"
#include "support/recording_reporter.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Only submenu items are searched; top-level menu titles never match.
QAction* MenuItem(Tffdmain& main, const char* text)
{
    for (QAction* top : main.menuBar()->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text() == QString::fromUtf8(text))
                    return item;
    return nullptr;
}

QToolButton* ToolButton(QWidget& window, const char* hint)
{
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->toolTip() == QString::fromUtf8(hint))
            return button;
    return nullptr;
}

void ClickCell(TCellEdiWidget& widget, int x, int y)
{
    // Grid coordinates are one past the table's, and the point is a few pixels inside the cell's
    // top-left corner.
    const TRect r = widget.Grid().CellRect(x + 1, y + 1);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 5, r.Top + 4));
}

// Once the dialog of type D is shown modally, `steps` work it; events run
// in between (a click, typing) wait for it.
template <class D>
void WhenShown(std::function<void(D&)> steps, int attempts = 200)
{
    // The first call fires at once; each retry waits 5 ms, with up to 200 retries before a failure
    // is recorded.
    QTimer::singleShot(attempts == 200 ? 0 : 5, [steps, attempts] {
        D* dialog = nullptr;
        // Takes any visible top-level widget of type D; if several exist, the last one found is
        // used.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && dynamic_cast<D*>(window))
                dialog = dynamic_cast<D*>(window);
        if (!dialog) {
            if (attempts > 0)
                WhenShown<D>(steps, attempts - 1);
            else
                ADD_FAILURE() << "the dialog never opened";
            return;
        }
        steps(*dialog);
        // Rejects the dialog if the steps left it open, so the modal call that showed it returns.
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

// From the sample timetable to a duty plan ready for filling, through the
// program's own menus and windows: "&Nowy", the breaks, one area of two rooms
// and a limit.
TEST(NewPlanRoad, FromTheTimetableToAPlanReadyForFilling)
{
    RecordingReporter errors;
    ProgramFolder folder("new_plan_road");
    KordatApp kordat(folder.Parameters());
    Tffdmain& main = kordat.Main();
    main.show();
    TDokument& doc = kordat.Doc();

    ScriptedDialogs dialogs;
    ScopedDialogs scope(&dialogs);
    // The sample timetable's path, queued for the wizard's file dialog.
    dialogs.OpenFiles.push_back(QString::fromStdString((std::filesystem::path(KORDAT_SOURCE_DATA) / "Przyklad.lkt").string()));
    // Registered before the menu trigger; it picks the timetable (Button1), unticks all four carry
    // boxes and closes (Button3).
    WhenShown<Tffdnowy>([](Tffdnowy& wizard) {
        wizard.Button1->click();
        for (QCheckBox* box : {wizard.CheckBox1, wizard.CheckBox2, wizard.CheckBox3, wizard.CheckBox4})
            box->setChecked(false);
        wizard.Button3->click();
    });
    ASSERT_TRUE(MenuItem(main, "&Nowy")->isEnabled());
    MenuItem(main, "&Nowy")->trigger();
    ASSERT_TRUE(main.DataCommandsEnabled());
    // The new plan has no file yet, so the status is empty, and it is modified.
    EXPECT_TRUE(main.StatusText().isEmpty());
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), doc.Szkola.Dni.SlotCount());
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), 0);
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    MenuItem(main, "&Brzmienia momentów dyżurowania")->trigger();
    auto& moments = dynamic_cast<Tffdmomenty&>(*kordat.Hub().Window(WindowId::Moments));
    ASSERT_TRUE(moments.isVisible());
    EXPECT_EQ(moments.GridWidget()->Grid().Ily(), doc.Dyzurowanie.MomentCount());
    // One click puts the cursor on the first name cell; typing then makes the name exactly "Apel".
    ClickCell(*moments.GridWidget(), 0, 0);
    QTest::keyClicks(moments.GridWidget(), QStringLiteral("Apel"));
    EXPECT_EQ(doc.Dyzurowanie.Momenty[0].Name, "Apel");

    MenuItem(main, "&Rejony")->trigger();
    auto& areas = dynamic_cast<Tffdrejon&>(*kordat.Hub().Window(WindowId::Areas));
    ASSERT_TRUE(areas.isVisible());
    // Adds an area; the typed text becomes its name.
    ToolButton(areas, "Dodaj rejon")->click();
    QTest::keyClicks(areas.GridWidget(), QStringLiteral("Parter"));
    // This click moves the cursor to the rooms cell; the second click, on the cursor cell, opens
    // the room picker that WhenShown works.
    ClickCell(*areas.GridWidget(), 1, 0);
    WhenShown<Tffdodaj>([](Tffdodaj& picker) {
        // Two presses include two rooms, and Return in the other list ends the picker.
        picker.IncludeButton()->click();
        picker.IncludeButton()->click();
        QTest::keyClick(picker.OtherList(), Qt::Key_Return);
    });
    ClickCell(*areas.GridWidget(), 1, 0);
    ASSERT_EQ(doc.Dyzurowanie.AreaCount(), 1);
    EXPECT_EQ(doc.Dyzurowanie.Rejony[0].Name, "Parter");
    EXPECT_EQ(doc.Dyzurowanie.Rejony[0].Rooms.Size(), 2u);

    MenuItem(main, "&Limity liczby i czasu dyżurów")->trigger();
    auto& limits = dynamic_cast<Tffdnaucz&>(*kordat.Hub().Window(WindowId::Limits));
    ASSERT_TRUE(limits.isVisible());
    // In each pair the first click places the cursor and the second steps the limit, leaving a
    // count limit of 1 and a minutes limit of 10.
    ClickCell(*limits.GridWidget(), 1, 0);
    ClickCell(*limits.GridWidget(), 1, 0);
    ClickCell(*limits.GridWidget(), 2, 0);
    ClickCell(*limits.GridWidget(), 2, 0);
    EXPECT_EQ(doc.Szkola.Nauczle[0].DutyCountLimit, 1);
    EXPECT_EQ(doc.Szkola.Nauczle[0].DutyMinutesLimit, 10);

    EXPECT_TRUE(DutyDataFits(doc.Szkola, doc.Dyzurowanie)) << "ready for filling";
    // One area gives a duty table of one column.
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableColumns(), 1);
    EXPECT_TRUE(errors.codes.empty());
}
