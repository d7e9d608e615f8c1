// Painting a full-HD view of a table: the grid through QtCanvas, shaded and
// flat, against Qt's own QTableView painting the same texts in the same
// space; and scrolling the grid by one row or column against repainting
// the whole view.

#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include <array>
#include <string>

namespace {

constexpr int ViewWidth = 1920;
constexpr int ViewHeight = 1080;
constexpr int ColumnWidth = 68; // 28 columns of 14-pixel rows: about 2,000 cells
constexpr int RowHeight = 14;
constexpr int Columns = 40;
constexpr int Rows = 300;

const std::array<const char*, 6> Names = {"Kowalska A.", "Nowak J.", "\x8Cwi\xEAtek M.", "\xAF\xF3\xB3kiewicz E.",
                                          "Wi\x9Cniewski P.", "D\xB9" "browska K."};

void SetUpGrid(TCellEdi& grid, int shading)
{
    grid.SetIlx(Columns);
    grid.SetIly(Rows);
    grid.SetDefaultSzerIo(ColumnWidth);
    grid.SetDefaultWysIo(RowHeight);
    grid.SetEkstraKolorZmiana(shading);
    grid.OnOczko = [](TCellEdi&, int x, int y, TTekstOczka& cell) {
        cell.SetCellText(0, Names[static_cast<std::size_t>((x + y) % 6)]);
    };
}

// A scroll area lays out its viewport when shown: the view is shown
// (offscreen) at the full-HD size of its viewport.
void ShowSized(QAbstractScrollArea& view)
{
    view.resize(ViewWidth, ViewHeight);
    view.show();
    QCoreApplication::processEvents();
    const QSize extra = view.size() - view.viewport()->size();
    view.resize(ViewWidth + extra.width(), ViewHeight + extra.height());
    QCoreApplication::processEvents();
}

void PaintGrid(benchmark::State& state, int shading)
{
    TCellEdi grid;
    SetUpGrid(grid, shading);
    grid.SetClientSize(ViewWidth, ViewHeight);
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        grid.Paint(canvas, TRect{0, 0, ViewWidth, ViewHeight});
    }
    state.counters["cells"] = static_cast<double>(grid.VisibleColCount() + 1) * (grid.VisibleRowCount() + 1);
}

void BM_GridPaintShaded(benchmark::State& state) { PaintGrid(state, 40); }
void BM_GridPaintFlat(benchmark::State& state) { PaintGrid(state, 0); }

// The whole widget path: Qt's paint event into an image, as on the screen.
void BM_GridWidgetRender(benchmark::State& state)
{
    TCellEdiWidget widget;
    TCellEdi& grid = widget.Grid();
    SetUpGrid(grid, 40);
    ShowSized(widget);
    QImage image(widget.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        widget.viewport()->render(&image);
    state.counters["cells"] = static_cast<double>(grid.VisibleColCount() + 1) * (grid.VisibleRowCount() + 1);
}

// On the screen's path (paint event into the window's backing store): the
// whole view repainted, as every scroll step did before, against a scroll by
// one row or one column, which shifts the pixels that stay and paints the
// strip that comes in.
void BM_GridFullRepaint(benchmark::State& state)
{
    TCellEdiWidget widget;
    SetUpGrid(widget.Grid(), 40);
    ShowSized(widget);
    for (auto _ : state) {
        widget.viewport()->update();
        QCoreApplication::processEvents();
    }
}

void ScrollByOne(benchmark::State& state, bool columns)
{
    TCellEdiWidget widget;
    TCellEdi& grid = widget.Grid();
    SetUpGrid(grid, 40);
    ShowSized(widget);
    int step = 1;
    for (auto _ : state) {
        const int at = columns ? grid.LeftCol() : grid.TopRow();
        const int last = columns ? grid.MaxLeftCol() : grid.MaxTopRow();
        const int first = columns ? grid.FixedCols() : grid.FixedRows();
        if (at + step > last || at + step < first)
            step = -step;
        if (columns)
            grid.SetLeftCol(at + step);
        else
            grid.SetTopRow(at + step);
        QCoreApplication::processEvents();
    }
}

void BM_GridScrollOneRow(benchmark::State& state) { ScrollByOne(state, false); }
void BM_GridScrollOneColumn(benchmark::State& state) { ScrollByOne(state, true); }

class NamesModel final : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        static const std::array<QString, 6> names = {
            QStringLiteral("Kowalska A."), QStringLiteral("Nowak J."),        QStringLiteral("Świętek M."),
            QStringLiteral("Żółkiewicz E."), QStringLiteral("Wiśniewski P."), QStringLiteral("Dąbrowska K.")};
        return names[static_cast<std::size_t>((index.row() + index.column()) % 6)];
    }
};

void BM_QTableViewRender(benchmark::State& state)
{
    NamesModel model;
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setDefaultSectionSize(RowHeight);
    view.horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    ShowSized(view);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        view.viewport()->render(&image);
}

} // namespace

BENCHMARK(BM_GridPaintShaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPaintFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridWidgetRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollOneRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollOneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableViewRender)->Unit(benchmark::kMillisecond);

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
