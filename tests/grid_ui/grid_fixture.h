#pragma once

#include "grid/ui/cell_edi_widget.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>

#include <string>
#include <vector>

// A shown grid of 6 × 40 data cells in a 500 × 300 widget, every data cell
// reading "x,y". Tests record the events they care about in `log`.
class GridWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetIlx(6);
        grid.SetIly(40);
        grid.OnOczko = [](TCellEdi&, int x, int y, TTekstOczka& cell) {
            cell.SetCellText(0, std::to_string(x) + "," + std::to_string(y));
        };
        widget.resize(500, 300);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.setFocus();
        PaintNow();
    }

    // Paints the viewport at once, as the event loop would.
    void PaintNow() { widget.viewport()->repaint(); }

    QWidget* View() { return widget.viewport(); }

    // A point inside grid cell (col, row), `dx`, `dy` from its top-left.
    QPoint InCell(int col, int row, int dx = 5, int dy = 4) const
    {
        const TRect r = grid.CellRect(col, row);
        return QPoint(r.Left + dx, r.Top + dy);
    }

    TCellEdiWidget widget;
    TCellEdi& grid = widget.Grid();
    std::vector<std::string> log;
};
