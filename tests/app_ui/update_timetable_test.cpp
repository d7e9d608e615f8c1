/*
 * Runs the menu command that updates the timetable on the sample plan. The new timetable is
 * generated from the sample seed with one teacher added and written as nowy.lkt. The scripted file
 * dialog hands that path to the command. The test checks each duty by teacher name against a copy
 * of the document taken before, and counts the report lines that point at cells against
 * JudgeDuties. It also checks where the duty plan cursor stands, then presses "Napraw" and expects
 * no broken duty to remain.
 */
#include "app/ui/duty_plan_window.h"
#include "app/ui/kordat_app.h"
#include "app/ui/main_window.h"
#include "app/ui/update_report_dialog.h"
#include "duty/duty_queries.h"
#include "duty/timetable_update.h"
#include "model/safe_file.h"
#include "schoolgen/change_pairs.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"
#include "shell_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Searches every submenu of the menu bar in order, skipping actions that have no menu, and returns
// the first action whose text matches, '&' included, or null.
QAction* PlikiAction(MainWindow& main, const QString& text)
{
    for (QAction* menu : main.menuBar()->actions()) {
        if (menu->menu() == nullptr)
            continue;
        for (QAction* action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    }
    return nullptr;
}

// "Aktualizuj plan lekcji…" on the sample with a timetable in which a new
// teacher comes first: every duty stays with its teacher, the report lists
// what no longer holds and the duty plan's cursor stands on the first such
// cell; "Napraw" leaves only duties that hold.
TEST(UpdateTimetable, PlikiCommandKeepsDutiesByNameReportsAndRepairs)
{
    ProgramFolder folder("update_timetable");
    const TimetableChange added = TimetableChange::TeacherAdded;
    const std::string timetable = (folder.Folder / "nowy.lkt").string();
    ASSERT_TRUE(WriteFileSafely(timetable,
        TimetableFileOf(ChangeTimetable(GenerateSchool(SampleSchoolSeed, SchoolSize::Standard()), std::span(&added, 1), 1).School)));
    ScriptedDialogs dialogs;
    ScopedDialogs scope(&dialogs);
    // Queued before the app starts; the update's file request takes this path.
    dialogs.OpenFiles.push_back(QString::fromStdString(timetable));

    KordatApp app(folder.Parameters());
    MainWindow& main = app.Main();
    main.show();
    // A full copy, since `doc` below changes in place; teachers are compared by name because the
    // added teacher can shift every index.
    const TDokument before = app.Doc();
    QAction* update = PlikiAction(main, QString::fromUtf8("A&ktualizuj plan lekcji…"));
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(update->isEnabled());
    update->trigger();

    const TDokument& doc = app.Doc();
    ASSERT_EQ(doc.Szkola.TeacherCount(), before.Szkola.TeacherCount() + 1);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    for (int m = 0; m < before.Dyzurowanie.MomentCount(); ++m) {
        for (int a = 0; a < before.Dyzurowanie.AreaCount(); ++a) {
            const int was = TeacherAt(before.Szkola, before.Dyzurowanie, a, m);
            if (was != NoIndex) {
                const int now = TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m);
                // Every cell that held a duty before must still hold one after the update.
                ASSERT_NE(now, NoIndex);
                EXPECT_EQ(doc.Szkola.Nauczle[static_cast<std::size_t>(now)].Name,
                    before.Szkola.Nauczle[static_cast<std::size_t>(was)].Name);
            }
        }
    }

    UpdateReportDialog* report = main.UpdateReport();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    const std::vector<BrokenDuty> broken = JudgeDuties(doc.Szkola, doc.Dyzurowanie, false);
    ASSERT_FALSE(broken.empty());
    int cells = 0;
    // Only lines that carry UserRole data are counted as pointing at a cell; other report lines
    // carry none and are left out.
    for (int i = 0; i < report->Lines()->count(); ++i)
        cells += report->Lines()->item(i)->data(Qt::UserRole).isValid() ? 1 : 0;
    EXPECT_EQ(cells, static_cast<int>(broken.size()));
    auto* plan = dynamic_cast<DutyPlanWindow*>(app.Hub().Window(WindowId::DutyPlan));
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->isVisible());
    const TCellEdi& grid = doc.Okna[WindowId::DutyPlan].Grid;
    // The plan cursor stands on the first broken duty: column area + 1, row moment + 1, as the
    // grid's headings take column and row 0.
    EXPECT_EQ(grid.Kurx(), broken[0].Area + 1);
    EXPECT_EQ(grid.Kury(), broken[0].Moment + 1);
    SaveWindowPicture(*report, "update_report");

    QTest::mouseClick(report->RepairButton(), Qt::LeftButton);
    EXPECT_TRUE(report->RepairLine()->text().startsWith(QStringLiteral("Naprawa: zachowano ")))
        << report->RepairLine()->text().toStdString();
    // The repair runs once; afterwards its button is off.
    EXPECT_FALSE(report->RepairButton()->isEnabled());
    // After the repair, judging the plan again finds no broken duty.
    EXPECT_TRUE(JudgeDuties(doc.Szkola, doc.Dyzurowanie, false).empty());
    report->close();
    plan->close();
    main.hide();
}

} // namespace
