#pragma once

#include "grid/grid_host.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/flag_set.h"
#include "platform/input.h"
#include "platform/screen_cursor.h"

#include <cstdint>
#include <vector>

// A cell position in grid coordinates (column X, row Y); -1 means none.
struct TGridCoord {
    int X = -1;
    int Y = -1;
    bool operator==(const TGridCoord&) const = default;
};

// A block of cells in grid coordinates, all four edges inclusive.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
    bool operator==(const TGridRect&) const = default;
};

enum TGridOption : std::uint16_t {
    goFixedVertLine = 1,
    goFixedHorzLine = 2,
    goVertLine = 4,
    goHorzLine = 8,
    goRangeSelect = 16,
    goRowSizing = 32,
    goColSizing = 64,
    goRowMoving = 128,
    goColMoving = 256,
};
using TGridOptions = TFlagSet<TGridOption>;

constexpr TGridOptions operator|(TGridOption a, TGridOption b) { return TGridOptions(a) | TGridOptions(b); }

// What the grid tells its cell painter about a cell.
struct TGridDrawState {
    bool Selected = false; // inside the selection (fixed cells never are)
    bool Fixed = false;
};

// The border a press would start to drag.
struct TSizingHit {
    enum Kind { None, Column, Row };
    Kind What = None;
    int Index = -1; // the column or row whose size changes
};

// The plain grid every table is built on: columns and rows with fixed
// (non-scrolling) leading ones, column widths and row heights, the current
// cell and a rectangular selection, scrolling over a client area, sizing by
// dragging header borders, the standard keyboard and mouse navigation and the
// painting loop that hands every visible cell to DrawCell.
//
// Geometry follows the Windows grid: every column is followed by a grid line
// of GridLineWidth pixels (when its line option is on); a point on a line
// belongs to the cell before it. Fixed columns and rows stay at the left and
// top edges; the others scroll, LeftCol and TopRow being the first shown.
class BaseGrid {
public:
    BaseGrid();
    virtual ~BaseGrid() = default;
    BaseGrid(const BaseGrid&) = default;
    BaseGrid& operator=(const BaseGrid&) = default;

    static constexpr int MaxCellExtent = 32767;
    static constexpr int SizingTolerance = 3; // pixels either side of a border

    void SetHost(GridHost* host) { host_ = host; }
    GridHost* Host() const { return host_; }

    // Counts. ColCount stays at least 1 and FixedCols below it.
    // New columns (rows) take the default size, or the one given.
    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    void SetColCount(int count) { SetColCount(count, defaultColWidth_); }
    void SetColCount(int count, int newColWidth);
    int RowCount() const { return static_cast<int>(rowHeights_.size()); }
    void SetRowCount(int count) { SetRowCount(count, defaultRowHeight_); }
    void SetRowCount(int count, int newRowHeight);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    // Sizes in pixels, kept within 0 ... MaxCellExtent; out-of-range indices
    // read as 0 and are ignored on writing.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    // Gives the width (height) to every column (row) from `first` on.
    void FillColWidths(int first, int width);
    void FillRowHeights(int first, int height);
    // Setting a default gives it to every column (row), the new ones included.
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return gridLineWidth_; }

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    // Background of the client area beyond the last cells.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor GridLineColor() const { return gridLineColor_; }
    void SetGridLineColor(TColor color);

    // The current cell; setting it collapses the selection onto it and
    // scrolls it into view.
    int Col() const { return current_.X; }
    void SetCol(int col) { FocusCell(col, current_.Y, true); }
    int Row() const { return current_.Y; }
    void SetRow(int row) { FocusCell(current_.X, row, true); }
    void SetColRow(int col, int row) { FocusCell(col, row, true); }
    const TGridRect& Selection() const { return selection_; }
    // Clamped to the grid; the anchor goes to its top-left corner and the
    // current cell to its bottom-right one. Nothing scrolls.
    void SetSelection(const TGridRect& selection);

    // The client area and the scroll position.
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    // The largest LeftCol (TopRow) that still fills the client area.
    int MaxLeftCol() const;
    int MaxTopRow() const;
    // Scrolling columns (rows) wholly inside the client area from LeftCol
    // (TopRow) on; at least 1 while there is a scrolling column (row).
    int VisibleColCount() const;
    int VisibleRowCount() const;

    // The cell under a client point; X (Y) is -1 beyond the columns (rows).
    TGridCoord MouseCoord(int x, int y) const;
    // The client rectangle of a cell without its grid lines; empty when the
    // cell is scrolled out of view.
    TRect CellRect(int col, int row) const;
    // The header border a press at (x, y) would drag, with the sizing options.
    TSizingHit SizingAt(int x, int y) const;
    // The pointer shape over (x, y): a sizing arrow over a sizable border.
    ScreenCursor CursorAt(int x, int y) const;
    bool IsSizing() const { return sizing_.What != TSizingHit::None; }

    // Repaint requests through the host.
    void InvalidateCell(int col, int row);
    void InvalidateGrid();
    // Clamps the scroll position, tells the host that sizes changed and
    // repaints: for after a batch of changes made while no host was set.
    void Relayout();

    // Paints every cell that meets `clip` (client pixels) through DrawCell,
    // then the grid lines and the empty background.
    void Paint(Canvas& canvas, const TRect& clip);

    // Navigation: arrows, Page Up/Down, Home/End (with Ctrl to the first or
    // last row), Shift extending the selection with goRangeSelect.
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(wchar_t& key);
    // A left press on a border starts sizing; on a scrolling cell moves the
    // current cell there (Shift extends the selection) and starts a drag
    // selection that following moves extend until the release.
    virtual void MouseDown(int button, TShiftState shift, int x, int y);
    virtual void MouseUp(int button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);

protected:
    // Paints one cell inside `rect`. The default fills it with Color.
    virtual void DrawCell(Canvas& canvas, int col, int row, const TRect& rect, TGridDrawState state);

    // Moves the current cell (clamped to the grid); the selection becomes the
    // cell when moveAnchor, else the block between the anchor and the cell.
    void FocusCell(int col, int row, bool moveAnchor);
    // Invalidates the visible part of a block of cells.
    void InvalidateGridRect(const TGridRect& cells);
    // Scrolls so that the cell is wholly visible (as far as it fits).
    void ClampInView(int col, int row);

private:
    // A column (row) on screen: its index, first pixel, size and line after it.
    struct Span {
        int Index;
        int Start;
        int Size;
        int Line;
    };
    std::vector<Span> ColSpans() const;
    std::vector<Span> RowSpans() const;
    int LineAfterCol(int col) const;
    int LineAfterRow(int row) const;
    int FixedWidth() const;
    int FixedHeight() const;
    // Pixels taken by columns (rows) from .. to-1 with their lines.
    int ColsExtent(int from, int to) const;
    int RowsExtent(int from, int to) const;
    // Shows the new LeftCol/TopRow after (oldLeft, oldTop): shifts the
    // pixels that stay in view, or repaints everything.
    void MoveView(int oldLeft, int oldTop);
    // Client x of a column's left edge, or nothing when not shown.
    bool ColLeft(int col, int& x) const;
    bool RowTop(int row, int& y) const;
    // The scrolling cell nearest to a client point (for drag selection).
    TGridCoord NearestScrollingCell(int x, int y) const;
    void UpdateScrollRange();
    void ClampCurrent();

    GridHost* host_ = nullptr;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    TGridOptions options_;
    TColor color_ = clWhite;
    TColor gridLineColor_ = clSilver;

    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    TGridRect selection_{1, 1, 1, 1};

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int leftCol_ = 1;
    int topRow_ = 1;

    bool selecting_ = false;
    TSizingHit sizing_;
    int sizingOffset_ = 0; // press position minus the border it grabbed
};
