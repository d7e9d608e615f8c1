#include "app/ui/duty_plan_window.h"
#include "app/ui/kordat_app.h"
#include "app/ui/main_window.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/plan_kind.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

// The program's "&Dyżury" opens the duty plan window on the loaded plan, and
// the window's "Zapisz" saves the current file as the menu's does.
TEST(ProgramDutyPlan, DyzuryOpensThePlanWindowAndItsSaveWritesTheCurrentFile)
{
    ProgramFolder folder("program_duty_plan");
    KordatApp app(folder.Parameters());
    MainWindow& main = app.Main();
    main.show();
    ASSERT_TRUE(main.DataCommandsEnabled());

    QAction* dyzury = nullptr;
    for (QAction* action : main.menuBar()->actions())
        if (action->text() == QString::fromUtf8("&Dyżury"))
            dyzury = action;
    ASSERT_NE(dyzury, nullptr);
    ASSERT_TRUE(dyzury->isEnabled());
    dyzury->trigger();

    auto* plan = dynamic_cast<DutyPlanWindow*>(app.Hub().Window(WindowId::DutyPlan));
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plan));
    const TDyzury& table = app.Doc().Dyzurowanie.Dyzury;
    EXPECT_EQ(app.Doc().Okna[WindowId::DutyPlan].Grid.Ilx(), table.TableColumns() + 1);
    EXPECT_EQ(app.Doc().Okna[WindowId::DutyPlan].Grid.Ily(), table.TableRows() + 1);

    app.Doc().Okna[WindowId::DutyPlan].Grid.UstawKursor(1, 1);
    QTest::keyClick(plan->GridWidget(), Qt::Key_Z);
    ASSERT_EQ(app.Doc().Ogolne().Modified, 1);
    QToolButton* save = plan->CommandButton(DutyPlanWindow::Save);
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(app.Doc().Ogolne().Modified, 0);

    TDokument reread;
    ASSERT_TRUE(reread.Load(folder.File("Przyklad.krd").toStdString(), DutyPlanFile, UnboundedDesktop()));
    EXPECT_EQ(reread.Dyzurowanie.Dyzury, table);
    plan->close();
    main.hide();
}
