/*
 * Tests BaseGrid on one fixed layout. It covers cell rectangles and hit testing, keyboard moves
 * with scrolling, range selection by keyboard and mouse, resizing by dragging header borders, and
 * which cells Paint visits.
 */
#include "grid/base_grid.h"
#include "recording_canvas.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace {

// 1 fixed + 5 columns 100 wide after a 50-pixel header, rows 20 high after a
// 14-pixel header, one-pixel grid lines, shown in 300 x 100 pixels:
// columns start at 0, 51, 152, 253, ... and rows at 0, 15, 36, 57, 78.
BaseGrid MakeGrid()
{
    BaseGrid grid;
    grid.SetColCount(6);
    grid.SetRowCount(8);
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(20);
    grid.SetColWidth(0, 50);
    grid.SetRowHeight(0, 14);
    TGridOptions options = grid.Options();
    // Column and row sizing are switched on for the resize test.
    options << goColSizing << goRowSizing;
    grid.SetOptions(options);
    grid.SetClientSize(300, 100);
    return grid;
}

void Press(BaseGrid& grid, std::uint16_t key, TShiftState shift = {})
{
    grid.KeyDown(key, shift);
}

} // namespace

TEST(BaseGrid, CellGeometryAndHitTesting)
{
    const BaseGrid grid = MakeGrid();
    EXPECT_EQ(grid.CellRect(0, 0), (TRect{0, 0, 50, 14}));
    // Column 2 starts at 152 and row 1 at 15, and each rectangle leaves out the grid line that
    // follows it.
    EXPECT_EQ(grid.CellRect(2, 1), (TRect{152, 15, 252, 35}));
    // Column 4 would start at 354.
    EXPECT_EQ(grid.CellRect(4, 1), TRect{}); // starts past the client width

    struct Case {
        int x, y, col, row;
    };
    // A grid-line pixel belongs to the cell before it, so (50, 14) falls in (0, 0). At x = 300 the
    // point is past the client width, so only the row is found.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{50, 14, 0, 0}, Case{51, 15, 1, 1}, Case{151, 35, 1, 1},
                          Case{152, 36, 2, 2}, Case{299, 99, 3, 5}, Case{300, 50, -1, 2}, Case{-1, -1, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(grid.MouseCoord(c.x, c.y), (TGridCoord{c.col, c.row}));
    }
    // Only columns 1 and 2 and rows 1-4 fit whole, since column 3 ends at 353. With five scrolling
    // columns and seven scrolling rows, the last left column is 4 and the last top row is 4.
    EXPECT_EQ(grid.VisibleColCount(), 2);
    EXPECT_EQ(grid.VisibleRowCount(), 4);
    EXPECT_EQ(grid.MaxLeftCol(), 4);
    EXPECT_EQ(grid.MaxTopRow(), 4);
}

TEST(BaseGrid, KeyboardMovesTheCursorAndKeepsItVisible)
{
    BaseGrid grid = MakeGrid();
    RecordingHost host;
    grid.SetHost(&host);
    EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{1, 1}));

    // Column 3 is only partly shown, so the view scrolls to start at column 2.
    Press(grid, VirtualKey::Right);
    Press(grid, VirtualKey::Right);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_GT(host.scrollChanges, 0);

    Press(grid, VirtualKey::Home);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.LeftCol(), 1);
    Press(grid, VirtualKey::End);
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.LeftCol(), 4);

    // A page is the four visible rows, so the cursor goes from row 1 to row 5 and the view scrolls
    // until row 5 is its last row.
    Press(grid, VirtualKey::PageDown);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.TopRow(), 2);
    // Row 9 is clamped to the last row, 7.
    Press(grid, VirtualKey::PageDown);
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(grid.TopRow(), 4);
    Press(grid, VirtualKey::Down);
    EXPECT_EQ(grid.Row(), 7);
    Press(grid, VirtualKey::Home, ssCtrl);
    EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{1, 1}));
    EXPECT_EQ(grid.TopRow(), 1);
    // The cursor never enters the fixed row.
    Press(grid, VirtualKey::Up);
    EXPECT_EQ(grid.Row(), 1);
}

TEST(BaseGrid, ShiftExtendsTheSelectionOnlyWithRangeSelect)
{
    BaseGrid grid = MakeGrid();
    // Shift extends the selection from the anchor (1, 1). The rectangle is given as left, top,
    // right, bottom.
    Press(grid, VirtualKey::Down, ssShift);
    Press(grid, VirtualKey::Right, ssShift);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 2}));
    EXPECT_EQ(grid.Col(), 2);
    // A move without Shift collapses the selection onto the new cursor cell.
    Press(grid, VirtualKey::Left);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 1, 2}));

    TGridOptions options = grid.Options();
    grid.SetOptions(options >> goRangeSelect);
    Press(grid, VirtualKey::Down, ssShift);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 1, 3}));
}

TEST(BaseGrid, MouseSelectsByClickAndDrag)
{
    BaseGrid grid = MakeGrid();
    grid.MouseDown(mbLeft, {}, 160, 40); // cell (2, 2)
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 2, 2}));
    grid.MouseMove(ssLeft, 60, 60); // (1, 3)
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 2, 3}));
    grid.MouseUp(mbLeft, {}, 60, 60);
    // After release, moving the mouse no longer changes the selection.
    grid.MouseMove({}, 160, 90);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 2, 3}));

    grid.MouseDown(mbLeft, ssShift, 160, 90); // Shift+click extends from the anchor
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 2, 4}));
    grid.MouseUp(mbLeft, {}, 160, 90);

    grid.MouseDown(mbRight, {}, 60, 20); // only the left button selects
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 2, 4}));
    grid.MouseDown(mbLeft, {}, 10, 40); // fixed cells are not selectable
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 2, 4}));
}

TEST(BaseGrid, DraggingAHeaderBorderResizes)
{
    BaseGrid grid = MakeGrid();
    // Column 1's border lies at 151-152. The sizing cursor shows near it only in the header row.
    EXPECT_EQ(grid.CursorAt(149, 5), ScreenCursor::SizeColumn);
    EXPECT_EQ(grid.CursorAt(120, 5), ScreenCursor::Default);
    EXPECT_EQ(grid.CursorAt(149, 40), ScreenCursor::Default); // not in the header row

    grid.MouseDown(mbLeft, {}, 152, 5); // one pixel right of column 1's border
    EXPECT_TRUE(grid.IsSizing());
    grid.MouseMove(ssLeft, 172, 5);
    // The width follows the drag: 100 + (172 - 152) = 120.
    EXPECT_EQ(grid.ColWidth(1), 120);
    grid.MouseMove(ssLeft, 0, 5);
    // The width never goes below 1.
    EXPECT_EQ(grid.ColWidth(1), 1);
    grid.MouseMove(ssLeft, 131, 5);
    grid.MouseUp(mbLeft, {}, 131, 5);
    // 131 - 152 = -21 gives a width of 79, which stays after release.
    EXPECT_EQ(grid.ColWidth(1), 79);
    grid.MouseMove({}, 200, 5);
    EXPECT_EQ(grid.ColWidth(1), 79);

    grid.MouseDown(mbLeft, {}, 20, 35); // row 1's bottom border in the header column
    grid.MouseMove(ssLeft, 20, 45);
    grid.MouseUp(mbLeft, {}, 20, 45);
    // Row 1 grows from 20 by the 10-pixel drag.
    EXPECT_EQ(grid.RowHeight(1), 30);

    // Column 1 now ends at 51 + 79 = 130.
    EXPECT_EQ(grid.SizingAt(130, 5).Index, 1); // the border after the narrowed column
    TGridOptions options = grid.Options();
    grid.SetOptions(options >> goColSizing);
    EXPECT_EQ(grid.SizingAt(130, 5).What, TSizingHit::None);
}

TEST(BaseGrid, PaintVisitsEveryVisibleCellWithItsState)
{
    // Records every cell DrawCell is asked to draw, together with its draw state.
    struct Painter : BaseGrid {
        std::vector<std::pair<TGridCoord, TGridDrawState>> cells;
        void DrawCell(Canvas&, int col, int row, const TRect&, TGridDrawState state) override
        {
            cells.push_back({{col, row}, state});
        }
    };
    Painter grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetDefaultColWidth(40);
    grid.SetDefaultRowHeight(10);
    grid.SetClientSize(100, 25); // columns 0..2 (2 partly), rows 0..2 (2 partly)
    grid.SetSelection({1, 1, 2, 1});
    RecordingCanvas canvas;
    grid.Paint(canvas, {0, 0, 100, 25});
    // Three columns by three rows are visited, fixed ones included.
    ASSERT_EQ(grid.cells.size(), 9U);
    int selected = 0;
    for (const auto& [cell, state] : grid.cells) {
        EXPECT_EQ(state.Fixed, cell.X == 0 || cell.Y == 0);
        selected += state.Selected ? 1 : 0;
    }
    // Both selected cells are visible, so both are drawn as selected.
    EXPECT_EQ(selected, 2);

    grid.cells.clear();
    grid.Paint(canvas, {41, 11, 50, 20}); // only cell (1, 1)
    ASSERT_EQ(grid.cells.size(), 1U);
    EXPECT_EQ(grid.cells[0].first, (TGridCoord{1, 1}));
}
