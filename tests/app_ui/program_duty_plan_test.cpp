/*
 * Drives the whole program on its own copy of the sample folder, from the main window down to the
 * duty plan window, and checks the results in the file on disk. The first test finds the top-level
 * "&Dyżury" action by its text and triggers it. It checks that the plan grid is one larger each
 * way than the duty table, makes one edit, and saves through the window's own button. The second
 * test opens the plan through the hub and uses scripted dialogs. It checks that Ctrl+S and Ctrl+O
 * typed into the plan grid reach the main window's file commands.
 */
#include "app/ui/duty_plan_window.h"
#include "app/ui/kordat_app.h"
#include "app/ui/main_window.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/plan_kind.h"
#include "shell_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

// The program's "&Dyżury" opens the duty plan window on the loaded plan, and
// the window's "Zapisz" saves the current file as the menu's does.
TEST(ProgramDutyPlan, DyzuryOpensThePlanWindowAndItsSaveWritesTheCurrentFile)
{
    // The program runs from copies of the sample files, so the saves below overwrite the copy of
    // Przyklad.krd and never the source data.
    ProgramFolder folder("program_duty_plan");
    KordatApp app(folder.Parameters());
    MainWindow& main = app.Main();
    main.show();
    ASSERT_TRUE(main.DataCommandsEnabled());

    QAction* dyzury = nullptr;
    // Only top-level menu bar actions are searched, matched with the '&' marker as part of the
    // text; if two match, the last one is kept.
    for (QAction* action : main.menuBar()->actions())
        if (action->text() == QString::fromUtf8("&Dyżury"))
            dyzury = action;
    ASSERT_NE(dyzury, nullptr);
    ASSERT_TRUE(dyzury->isEnabled());
    dyzury->trigger();

    // The hub hands back the window stored under the DutyPlan id; dynamic_cast yields null if that
    // id holds no DutyPlanWindow, which the next assertion catches.
    auto* plan = dynamic_cast<DutyPlanWindow*>(app.Hub().Window(WindowId::DutyPlan));
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plan));
    const TDyzury& table = app.Doc().Dyzurowanie.Dyzury;
    // Area a at moment m sits in grid cell (a + 1, m + 1), so a table of 10 areas by 40 moments
    // gives a grid of 11 by 41.
    EXPECT_EQ(app.Doc().Okna[WindowId::DutyPlan].Grid.Ilx(), table.TableColumns() + 1);
    EXPECT_EQ(app.Doc().Okna[WindowId::DutyPlan].Grid.Ily(), table.TableRows() + 1);

    // Cell (1, 1) is the first area at the first moment; Z there changes the cell, so the document
    // must count as modified before the save.
    app.Doc().Okna[WindowId::DutyPlan].Grid.UstawKursor(1, 1);
    QTest::keyClick(plan->GridWidget(), Qt::Key_Z);
    ASSERT_EQ(app.Doc().Ogolne().Modified, 1);
    QToolButton* save = plan->CommandButton(DutyPlanWindow::Save);
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(app.Doc().Ogolne().Modified, 0);

    // A fresh document read from disk is compared with `table`, a reference that already holds the
    // edit, so equality proves the edit was written.
    TDokument reread;
    ASSERT_TRUE(reread.Load(folder.File("Przyklad.krd").toStdString(), DutyPlanFile, UnboundedDesktop()));
    EXPECT_EQ(reread.Dyzurowanie.Dyzury, table);
    plan->close();
    main.hide();
}

// The main window's file keys work from the duty plan window too: Ctrl+S
// saves the plan there, Ctrl+O asks for a file, and neither reaches the
// grid as a letter.
TEST(ProgramDutyPlan, MainWindowKeysWorkFromThePlanWindow)
{
    // The scripted dialogs stay installed for this scope; the Ctrl+O below takes its answer from
    // OpenFiles instead of showing a real dialog.
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(&dialogs);
    ProgramFolder folder("program_duty_plan_keys");
    KordatApp app(folder.Parameters());
    MainWindow& main = app.Main();
    main.show();
    app.Hub().ShowDutyPlan();
    auto* plan = dynamic_cast<DutyPlanWindow*>(app.Hub().Window(WindowId::DutyPlan));
    ASSERT_NE(plan, nullptr);
    // The plan window must be the active window so that the shortcuts are routed from it and not
    // from the main window.
    plan->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(plan));

    TCellEdi& grid = app.Doc().Okna[WindowId::DutyPlan].Grid;
    grid.UstawKursor(1, 1);
    QTest::keyClick(plan->GridWidget(), Qt::Key_Z);
    ASSERT_EQ(app.Doc().Ogolne().Modified, 1);
    // The copy is taken after the edit; if Ctrl+S were typed into the grid as a letter, the table
    // would change and differ from it.
    const TDyzury banned = app.Doc().Dyzurowanie.Dyzury;
    QTest::keyClick(plan->GridWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(app.Doc().Ogolne().Modified, 0) << "Ctrl+S saved";
    EXPECT_EQ(app.Doc().Dyzurowanie.Dyzury, banned) << "and did not open the choice list";
    TDokument reread;
    ASSERT_TRUE(reread.Load(folder.File("Przyklad.krd").toStdString(), DutyPlanFile, UnboundedDesktop()));
    EXPECT_EQ(reread.Dyzurowanie.Dyzury, banned);

    // An empty name answers the file request as cancelled, so nothing is opened and the loaded
    // plan stays.
    dialogs.OpenFiles.push_back(QString()); // cancelled
    QTest::keyClick(plan->GridWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.FileRequests.size(), 1u) << "Ctrl+O asked for a plan file";
    plan->close();
    main.hide();
}
