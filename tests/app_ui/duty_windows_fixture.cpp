/*
 * A fixture that loads the sample duty plan into one document and builds every duty window on it,
 * sharing one help index and window hub through AppContext. Windows are created in start-up order,
 * and every top-level window is hidden after each test. Its helpers show the plan, click grid
 * cells, act on a modal dialog from a zero-delay timer and save window pictures.
 */
#include "duty_windows_fixture.h"

#include "model/plan_kind.h"
#include "support/test_paths.h"

#include <QApplication>
#include <QTimer>

// The data folder is fixed at build time through KORDAT_DATA_DIR.
std::filesystem::path SamplePlan() { return std::filesystem::path(KORDAT_DATA_DIR) / "Przyklad.krd"; }

void DutyWindowsTest::LoadPlan() { ASSERT_TRUE(doc.Load(SamplePlan().string(), DutyPlanFile, UnboundedDesktop())); }

void DutyWindowsTest::SetUp()
{
    LoadPlan();
    // The ASSERT inside LoadPlan only leaves that function, so SetUp stops here itself when
    // loading failed.
    if (HasFatalFailure())
        return;
    help = std::make_unique<HelpTopics>(std::filesystem::path(KORDAT_DATA_DIR));
    app = std::make_unique<AppContext>(AppContext{doc, *help, hub});
    // The order the program creates them in.
    micro[0] = std::make_unique<MicroPlanWindow>(*app, MicroPlanKind::TeacherLessons);
    plan = std::make_unique<DutyPlanWindow>(*app);
    choices = std::make_unique<ChoiceListDialog>(*app);
    variants = std::make_unique<VariantListDialog>(*app);
    teachersPlan = std::make_unique<TeachersDutyPlanWindow>(*app);
    statistics = std::make_unique<StatisticsWindow>(*app);
    for (int k = 1; k < MicroPlanKindCount; ++k)
        micro[static_cast<std::size_t>(k)] = std::make_unique<MicroPlanWindow>(*app, static_cast<MicroPlanKind>(k));
}

void DutyWindowsTest::TearDown()
{
    // Hiding every top-level window, dialogs included, keeps nothing shown into the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
}

void DutyWindowsTest::OpenDutyPlan()
{
    // A fixed size keeps the cell positions and the saved pictures the same on every run.
    plan->resize(900, 600);
    hub.ShowDutyPlan();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plan.get()));
    PlanWidget().viewport()->repaint();
}

QPoint DutyWindowsTest::InCell(const TCellEdiWidget& widget, int col, int row)
{
    const TRect r = widget.Grid().CellRect(col, row);
    return {r.Left + 5, r.Top + 4};
}

void DutyWindowsTest::ClickCell(TCellEdiWidget& widget, int col, int row, Qt::MouseButton button)
{
    QTest::mouseClick(widget.viewport(), button, {}, InCell(widget, col, row));
}

void DutyWindowsTest::WhenModal(std::function<void(QWidget&)> act)
{
    // The zero-delay timer fires once the event loop runs again, which is inside the dialog's own
    // modal loop. If no modal dialog is open by then, the test fails.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        act(*modal);
    });
}

void DutyWindowsTest::SavePicture(QWidget& window, const std::string& name)
{
    const auto folder = ArtifactsFolder() / "windows";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(window.grab().save(QString::fromStdString((folder / (name + ".png")).string())));
}
