/*
 * Checks the cell content type TTekstOczka and TCellEdi's model state without drawing. It covers
 * sub-cell splitting, bounds on text access, the dot and unknown placeholders, construction
 * defaults, and cursor setters that clamp and fire OnZmianaKomorki. It also covers the limits of
 * Ilx and Ily with widths for new columns, DefaultSzerIo, and refresh requests sent to a
 * RecordingHost. Grid copies are checked to keep their handlers and values independently.
 */
#include "grid/cell_edi.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Moves = std::vector<std::pair<int, int>>;

} // namespace

TEST(TTekstOczka, ConstructorsAndSubCellAccess)
{
    const TTekstOczka plain;
    ASSERT_EQ(plain.Cells.Size(), 1U);
    EXPECT_EQ(plain.Cells[0].Color, clWhite);
    EXPECT_EQ(plain.BorderWidth, 0);
    EXPECT_EQ(plain.LineWidth, 1);
    EXPECT_EQ(plain.BorderColor, 0xC0C0C0);

    // The painting constructor takes a colour and the horizontal and vertical justification, and
    // turns on a border of width 1.
    TTekstOczka painting(0x123456, 2, 1);
    EXPECT_EQ(painting.BorderWidth, 1);
    EXPECT_EQ(painting.Cells[0].Color, 0x123456);
    EXPECT_EQ(painting.Cells[0].Just, 2);
    EXPECT_EQ(painting.Cells[0].JustVert, 1);

    // Splitting into 2 × 2 sub-cells gives four, each taking the colour of the first.
    painting.SetSubCells(2, 2);
    ASSERT_EQ(painting.Cells.Size(), 4U);
    EXPECT_EQ(painting.Cells[3].Color, 0x123456);
    painting.SetCellText(3, "d");
    // Index 4 is one past the last sub-cell and -1 is below the first. Setting either is ignored,
    // and reading either gives an empty string.
    painting.SetCellText(4, "ignored");
    painting.SetCellText(-1, "ignored");
    EXPECT_EQ(painting.GetCellText(3), "d");
    EXPECT_EQ(painting.GetCellText(4), "");
    EXPECT_EQ(painting.GetCellText(-1), "");
    EXPECT_EQ(painting.SetAllColors(clRed), 4);
    for (const TPodoczko& c : painting.Cells)
        EXPECT_EQ(c.Color, clRed);
}

TEST(TTekstOczka, Placeholders)
{
    TTekstOczka cell(0x808080, 0, 0);
    cell.SetSubCells(2, 1);
    ShowDots(cell);
    EXPECT_EQ(cell.GetCellText(0), ".....");
    EXPECT_EQ(cell.Cells[1].Color, 0x808080);
    ShowUnknown(cell);
    EXPECT_EQ(cell.GetCellText(0), "???");
    EXPECT_EQ(cell.Cells[0].Color, clWhite);
    EXPECT_EQ(cell.Cells[1].Color, clWhite);
}

TEST(TCellEdi, ConstructionGivesTheDocumentedLayout)
{
    const TCellEdi grid;
    // The 6 columns are Ilx 5 data columns plus the header column. Data columns are 100 wide and
    // the header column is 50.
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Ilx(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.SzerInfo(), 50);
    EXPECT_EQ(grid.WysInfo(), 14);
    EXPECT_EQ(grid.SzerIo(0), 100);
    EXPECT_EQ(grid.SzerIo(4), 100);
    EXPECT_EQ(grid.WysIo(4), 14);
    EXPECT_TRUE(grid.Options().Contains(goRangeSelect));
    EXPECT_TRUE(grid.Options().Contains(goColSizing));
    EXPECT_TRUE(grid.Options().Contains(goRowSizing));
    EXPECT_FALSE(grid.Options().Contains(goColMoving));
    EXPECT_EQ(grid.FontInfo(), grid.Font());
    EXPECT_EQ(grid.FontKursor().Color, clWhite);
    EXPECT_EQ(grid.Kurx(), 0);
    EXPECT_EQ(grid.Kury(), 0);
    EXPECT_EQ(grid.DragCol(), -1);
    EXPECT_EQ(grid.Layout().ColPageCount, 1);
}

TEST(TCellEdi, CursorSettersClampAndReportEachMoveOnce)
{
    TCellEdi grid;
    Moves moves;
    grid.OnZmianaKomorki = [&](TCellEdi&, int x, int y) { moves.emplace_back(x, y); };

    // The cursor is clamped to Ilx − 1 = 4. The callback receives the cell being left, (0,0), not
    // the new one.
    grid.SetKurx(99);
    EXPECT_EQ(grid.Kurx(), 4);
    EXPECT_EQ(moves, (Moves{{0, 0}}));
    grid.SetKurx(4);
    EXPECT_EQ(moves.size(), 1U);

    // -3 clamps to 0, the current row, so nothing moves and no event fires.
    grid.SetKury(-3);
    EXPECT_EQ(grid.Kury(), 0);
    EXPECT_EQ(moves.size(), 1U);

    // y 7 clamps to 4. One event reports the previous cell (4,0), and LastKurx/LastKury already
    // hold the new position.
    grid.UstawKursor(2, 7);
    EXPECT_EQ(grid.Kurx(), 2);
    EXPECT_EQ(grid.Kury(), 4);
    EXPECT_EQ(moves, (Moves{{0, 0}, {4, 0}}));
    EXPECT_EQ(grid.LastKurx(), 2);
    EXPECT_EQ(grid.LastKury(), 4);
    grid.UstawKursor(2, 4);
    EXPECT_EQ(moves.size(), 2U);
}

TEST(TCellEdi, IlxAndIlyLimitsAndNewColumnWidths)
{
    TCellEdi grid;
    grid.SetIlx(0);
    EXPECT_EQ(grid.Ilx(), 1);
    grid.SetIly(100000);
    EXPECT_EQ(grid.Ily(), TCellEdi::MaxIl);

    // Shrinking Ilx below FixedCols pulls FixedCols down to 3, and the grid ends with 3 data
    // columns plus the header.
    grid.SetIlx(6);
    grid.SetFixedCols(5);
    grid.SetIlx(3);
    EXPECT_EQ(grid.FixedCols(), 3);
    EXPECT_EQ(grid.ColCount(), 4);

    grid.SetFixedCols(1);
    // Columns added by SetIlx take the width of the last existing data column, here 77 from column
    // 1.
    grid.SetIlx(2);
    grid.SetSzerIo(1, 77);
    grid.SetIlx(4);
    EXPECT_EQ(grid.SzerIo(2), 77);
    EXPECT_EQ(grid.SzerIo(3), 77);

    grid.SetSzerIo(4, 5); // past the last column: ignored
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.SzerIo(4), 0);
}

TEST(TCellEdi, DefaultSzerIoSkipsFixedColumns)
{
    TCellEdi grid;
    grid.SetFixedCols(2);
    grid.SetSzerIo(0, 60);
    grid.SetDefaultSzerIo(80);
    EXPECT_EQ(grid.SzerInfo(), 50);
    EXPECT_EQ(grid.SzerIo(0), 60);
    for (int i = 1; i < grid.Ilx(); ++i)
        EXPECT_EQ(grid.SzerIo(i), 80);
    EXPECT_EQ(grid.DefaultSzerIo(), 80);
}

TEST(TCellEdi, RefreshRequests)
{
    TCellEdi grid;
    RecordingHost host;
    grid.SetHost(&host);
    grid.SetClientSize(400, 100);
    std::vector<std::pair<int, int>> refreshed;
    grid.OnOdswiezenie = [&](TCellEdi&, int x, int y) { refreshed.emplace_back(x, y); };

    host.Reset();
    // Data coordinates are offset by one from grid cells because of the header row and column, so
    // data (1,2) invalidates grid cell (2,3). A single cell does not fire OnOdswiezenie.
    grid.OdswiezCell(1, 2);
    ASSERT_EQ(host.invalidated.size(), 1U);
    EXPECT_EQ(host.invalidated[0], grid.CellRect(2, 3));
    EXPECT_TRUE(refreshed.empty());

    // Row 2: the header cell plus the visible columns 1 ... 3 and the partly
    // visible 4th (50 + 1 + 3 x 101 = 354 < 400).
    host.Reset();
    grid.OdswiezRow(1);
    // A row refresh fires OnOdswiezenie with x = -1.
    EXPECT_EQ(refreshed, (Moves{{-1, 1}}));
    std::vector<TRect> expected;
    for (int c = 0; c <= 4; ++c)
        expected.push_back(grid.CellRect(c, 2));
    EXPECT_EQ(host.invalidated, expected);

    host.showing = false;
    host.Reset();
    // While the host is not showing, nothing is invalidated but the event still fires. A
    // whole-grid refresh reports (-1,-1).
    grid.OdswiezAll();
    EXPECT_EQ(host.invalidatedAll, 0);
    EXPECT_EQ(refreshed.size(), 1U);
    host.showing = true;
    grid.OdswiezAll();
    EXPECT_EQ(host.invalidatedAll, 1);
    EXPECT_EQ(refreshed.back(), std::make_pair(-1, -1));
}

TEST(TCellEdi, CopiesAreIndependentValues)
{
    TCellEdi grid;
    int calls = 0;
    grid.OnOczko = [&](TCellEdi&, int, int, TTekstOczka&) { ++calls; };
    grid.SetIlx(9);
    grid.SetSzerIo(3, 33);
    grid.SetOczkoKolor(0x010203);

    // The copy keeps the OnOczko handler and all settings, and later width changes in one grid do
    // not reach the other.
    TCellEdi copy = grid;
    copy.SetSzerIo(3, 44);
    EXPECT_EQ(grid.SzerIo(3), 33);
    EXPECT_EQ(copy.Ilx(), 9);
    EXPECT_EQ(copy.OczkoKolor(), 0x010203);
    ASSERT_TRUE(copy.OnOczko);

    TCellEdi assigned;
    assigned = copy;
    EXPECT_EQ(assigned.SzerIo(3), 44);
}
