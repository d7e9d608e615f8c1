// Scrolling by a row or a column shifts the pixels already on the screen and
// paints only what comes in: the picture must be the one a whole repaint at
// the same position gives, pixel for pixel.

#include "grid_fixture.h"

#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>
#include <string>
#include <vector>

namespace {

// Adds up the area every paint event of the viewport asks for.
class PaintedArea final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long>(r.width()) * r.height();
        return false;
    }
    long pixels = 0;
};

} // namespace

class GridScrollTest : public GridWidgetTest {
protected:
    void SetUp() override
    {
        GridWidgetTest::SetUp();
        // Rows of several heights, coloured cells and a shaded cursor: a
        // misplaced strip shows.
        for (int y = 0; y < grid.Ily(); ++y)
            grid.SetWysIo(y, 16 + (y % 3) * 5);
        for (int x = 0; x < grid.Ilx(); ++x)
            grid.SetSzerIo(x, 90 + (x % 2) * 25);
        grid.SetIlx(9);
        grid.OnOczko = [](TCellEdi&, int x, int y, TTekstOczka& cell) {
            cell.SetCellText(0, std::to_string(x) + "," + std::to_string(y));
            cell.SetAllColors(0xF0F0F0 - static_cast<TColor>(((x * 7 + y * 13) % 16) * 0x0A0B0C));
        };
        grid.OnTopInfo = [](TCellEdi&, int x, TTekstOczka& cell) { cell.SetCellText(0, "k" + std::to_string(x)); };
        grid.OnLeftInfo = [](TCellEdi&, int y, TTekstOczka& cell) { cell.SetCellText(0, "w" + std::to_string(y)); };
        QCoreApplication::processEvents();
        PaintNow();
        View()->installEventFilter(&painted);
    }

    // The viewport as the window's backing store holds it.
    QImage OnScreen()
    {
        const QPixmap window = widget.screen()->grabWindow(widget.winId());
        return window.toImage().copy(QRect(View()->mapTo(&widget, QPoint(0, 0)), View()->size()));
    }

    PaintedArea painted;
};

TEST_F(GridScrollTest, StepByStepScrollingShowsWhatAWholePaintShows)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        bool jump = false; // farther than a view: everything is repainted
    };
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(&widget, k); }; };
    const auto wheel = [this](int notch) {
        return [this, notch] {
            QWheelEvent event(QPointF(50, 50), widget.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, notch), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(View(), &event);
        };
    };
    const std::vector<Step> steps = {
        {"row down", [this] { grid.SetTopRow(grid.TopRow() + 1); }},
        {"row down again", [this] { grid.SetTopRow(grid.TopRow() + 1); }},
        {"column right", [this] { grid.SetLeftCol(grid.LeftCol() + 1); }},
        {"row up", [this] { grid.SetTopRow(grid.TopRow() - 1); }},
        {"column left", [this] { grid.SetLeftCol(grid.LeftCol() - 1); }},
        {"three rows", [this] { grid.SetTopRow(grid.TopRow() + 3); }},
        {"wheel down (three rows)", wheel(-120)},
        {"scroll bar step", [this] { widget.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"cursor to the last row", [this] { grid.UstawKursor(0, grid.Ily() - 1); }, true},
        {"arrow up to the top", [this] { grid.UstawKursor(0, grid.TopRow() - 1); }},
        {"arrow up past the top edge", key(Qt::Key_Up)},
        {"arrow right to the edge", [this] { grid.UstawKursor(grid.LeftCol() + grid.VisibleColCount() - 2, grid.Kury()); }},
        {"arrow right past the right edge", key(Qt::Key_Right)},
    };
    const long viewArea = static_cast<long>(View()->width()) * View()->height();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        painted.pixels = 0;
        step.act();
        QCoreApplication::processEvents();
        const QImage stepped = OnScreen();
        if (!step.jump) {
            EXPECT_LT(painted.pixels, viewArea * 6 / 10) << "the step repainted the whole view";
        }
        PaintNow();
        EXPECT_EQ(stepped, OnScreen());
    }
}

TEST_F(GridScrollTest, OneRowPaintsAboutOneRow)
{
    painted.pixels = 0;
    const int topHeight = grid.RowHeight(grid.TopRow()) + grid.GridLineWidth();
    const int bottomBefore = grid.MouseCoord(1, View()->height() - 1).Y;
    grid.SetTopRow(grid.TopRow() + 1);
    QCoreApplication::processEvents();
    // The strip at the bottom: the row that came in, and no more than the
    // height of one row and the part of a row that was cut before.
    EXPECT_LE(painted.pixels, static_cast<long>(View()->width()) * (topHeight + grid.RowHeight(bottomBefore) + 2));
    EXPECT_GT(painted.pixels, 0);
}
