// The duty plan window on the large benchmark school (150 teachers, 60
// moments, 40 areas): moving its cursor one cell with all five views open,
// every window repainted; and "Wpisz automatycznie" over the whole table,
// repaint included.

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list_dialog.h"
#include "app/ui/duty_plan_window.h"
#include "app/ui/micro_plan_window.h"
#include "app/ui/statistics_window.h"
#include "app/ui/teachers_duty_plan_window.h"
#include "app/ui/variant_list_dialog.h"
#include "app/ui/window_hub.h"
#include "duty/assignment.h"
#include "duty/selection_walk.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/help_topics.h"
#include "platform/qt/qt_font.h"

#include "bench_plan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>

#include <array>
#include <memory>

namespace {

// Every window of the duty plan over one document, the plan window full-HD.
struct Windows {
    TDokument doc;
    HelpTopics help{KORDAT_DATA_DIR};
    WindowHub hub;
    AppContext app{doc, help, hub};
    std::array<std::unique_ptr<MicroPlanWindow>, MicroPlanKindCount> micro;
    std::unique_ptr<DutyPlanWindow> plan;
    std::unique_ptr<ChoiceListDialog> choices;
    std::unique_ptr<VariantListDialog> variants;
    std::unique_ptr<TeachersDutyPlanWindow> teachersPlan;
    std::unique_ptr<StatisticsWindow> statistics;

    explicit Windows(bool filled)
    {
        BenchPlan p = LargeBenchPlan();
        if (filled) {
            DutyAssignment assignment(p.School, p.Duty);
            RectangleWalk walk(0, p.Duty.AreaCount() - 1, 0, p.Duty.MomentCount() - 1);
            TeacherLoad load;
            assignment.FillAutomatically(false, walk, load);
        }
        doc.Szkola = std::move(p.School);
        doc.Dyzurowanie = std::move(p.Duty);
        for (int k = 0; k < MicroPlanKindCount; ++k)
            micro[static_cast<std::size_t>(k)] = std::make_unique<MicroPlanWindow>(app, static_cast<MicroPlanKind>(k));
        plan = std::make_unique<DutyPlanWindow>(app);
        choices = std::make_unique<ChoiceListDialog>(app);
        variants = std::make_unique<VariantListDialog>(app);
        teachersPlan = std::make_unique<TeachersDutyPlanWindow>(app);
        statistics = std::make_unique<StatisticsWindow>(app);
        plan->resize(1920, 1040);
        hub.ShowDutyPlan();
        QApplication::processEvents();
    }

    TCellEdi& Grid() { return doc.Okna[WindowId::DutyPlan].Grid; }

    // Lets the event loop paint what changed: the cells the cursor left and
    // entered, whose paint reports the move, and then the views it refreshed.
    static void PaintPending()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Paints every shown window whole, now.
    void RepaintAll()
    {
        plan->GridWidget()->viewport()->repaint();
        for (auto& m : micro)
            if (m->isVisible())
                m->GridWidget()->viewport()->repaint();
        if (teachersPlan->isVisible())
            teachersPlan->GridWidget()->viewport()->repaint();
        if (statistics->isVisible())
            statistics->GridWidget()->viewport()->repaint();
    }
};

void BM_CursorMoveWithFiveViewsOpen(benchmark::State& state)
{
    Windows w(true);
    for (int v = 0; v < DutyPlanWindow::ViewButtonCount; ++v)
        w.plan->ViewButton(v)->click();
    // Two cells one above the other holding different teachers.
    const TDyzury& table = w.doc.Dyzurowanie.Dyzury;
    int area = 0;
    int moment = 0;
    for (int m = 0; m + 1 < table.TableRows() && moment == 0; ++m)
        for (int a = 0; a < table.TableColumns(); ++a)
            if (table.Get(a, m) < 150 && table.Get(a, m + 1) < 150 && table.Get(a, m) != table.Get(a, m + 1)) {
                area = a;
                moment = m;
                break;
            }
    w.Grid().UstawKursor(area + 1, moment + 1);
    w.RepaintAll();
    QApplication::processEvents();
    bool down = true;
    int before = w.micro[static_cast<std::size_t>(MicroPlanKind::WhereOnDuty)]->Table().Index();
    int followed = 0;
    for (auto _ : state) {
        // One cell down, then back up: the cursor always lands on a new cell.
        QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(w.plan->GridWidget(), &key);
        Windows::PaintPending();
        down = !down;
        const int now = w.micro[static_cast<std::size_t>(MicroPlanKind::WhereOnDuty)]->Table().Index();
        followed += now != before;
        before = now;
    }
    // How many moves changed the teacher shown: the views really follow.
    state.counters["followed"] = followed;
}
BENCHMARK(BM_CursorMoveWithFiveViewsOpen)->Unit(benchmark::kMillisecond);

void BM_FillWholeTableWithRepaint(benchmark::State& state)
{
    Windows w(false);
    w.doc.Okna.Automat = 1;
    const TDyzury empty = w.doc.Dyzurowanie.Dyzury;
    for (auto _ : state) {
        state.PauseTiming();
        w.doc.Dyzurowanie.Dyzury = empty;
        w.Grid().UstawKursor(1, 1);
        w.Grid().SetSelection({1, 1, w.Grid().Ilx(), w.Grid().Ily()});
        w.RepaintAll();
        state.ResumeTiming();
        w.plan->CommandButton(DutyPlanWindow::Fill)->click();
        Windows::PaintPending();
    }
    state.counters["cells"] = w.doc.Dyzurowanie.AreaCount() * w.doc.Dyzurowanie.MomentCount();
}
BENCHMARK(BM_FillWholeTableWithRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
