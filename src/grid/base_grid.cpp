/*
 * Implements the grid's sizes, geometry, scrolling, current cell and selection, and repaint
 * requests. Every setter clamps its input, then calls UpdateScrollRange (pulls LeftCol/TopRow back
 * into range and tells the host) and InvalidateGrid. Positions are found by adding each column's
 * width and the line after it: fixed columns from the left edge, scrolling ones from FixedWidth
 * on, starting at leftCol_. Changes of LeftCol/TopRow go through MoveView, which has the host
 * shift pixels or repaint everything. Each host call first checks host_, so a grid without a host
 * just keeps its state until Relayout.
 */
#include "grid/base_grid.h"

#include "grid/shown_order.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Orders the corners so that Contains works whichever way the block was dragged: (3,5) to (1,2)
// gives {1,2,3,5}.
TGridRect Normalized(int c1, int r1, int c2, int r2)
{
    return {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
}

int ClampExtent(int v) { return std::clamp(v, 0, BaseGrid::MaxCellExtent); }

} // namespace

// Starts as a 5 by 5 grid at the default sizes; the options keep all four kinds of line on and
// allow range selection.
BaseGrid::BaseGrid() : options_(goFixedVertLine | goFixedHorzLine)
{
    options_ << goVertLine << goHorzLine << goRangeSelect;
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
}

// ---- Counts and sizes ----

void BaseGrid::SetColCount(int count, int newColWidth)
{
    // A count below 1 becomes 1. resize keeps the existing widths, and only added columns take
    // newColWidth.
    count = std::max(count, 1);
    if (count == ColCount())
        return;
    colWidths_.resize(static_cast<std::size_t>(count), ClampExtent(newColWidth));
    // Keeps at least one scrolling column; a 1-column grid ends with no fixed ones.
    fixedCols_ = std::min(fixedCols_, count - 1);
    // The current cell and anchor may lie past the new last column, so they are pulled back before
    // the scroll range is redone.
    ClampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetRowCount(int count, int newRowHeight)
{
    count = std::max(count, 1);
    if (count == RowCount())
        return;
    rowHeights_.resize(static_cast<std::size_t>(count), ClampExtent(newRowHeight));
    fixedRows_ = std::min(fixedRows_, count - 1);
    ClampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetFixedCols(int count)
{
    // Upper bound ColCount()-1, so one column always scrolls.
    count = std::clamp(count, 0, ColCount() - 1);
    if (count == fixedCols_)
        return;
    fixedCols_ = count;
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetFixedRows(int count)
{
    count = std::clamp(count, 0, RowCount() - 1);
    if (count == fixedRows_)
        return;
    fixedRows_ = count;
    UpdateScrollRange();
    InvalidateGrid();
}

int BaseGrid::ColWidth(int col) const
{
    // Out-of-range columns read as 0, so the geometry loops may step past the end without a check.
    return col >= 0 && col < ColCount() ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void BaseGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    int& w = colWidths_[static_cast<std::size_t>(col)];
    width = ClampExtent(width);
    if (w == width)
        return;
    w = width;
    UpdateScrollRange();
    InvalidateGrid();
}

int BaseGrid::RowHeight(int row) const
{
    return row >= 0 && row < RowCount() ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void BaseGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= RowCount())
        return;
    int& h = rowHeights_[static_cast<std::size_t>(row)];
    height = ClampExtent(height);
    if (h == height)
        return;
    h = height;
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::FillColWidths(int first, int width)
{
    // first is clamped to ColCount so begin()+first never passes end(); first == ColCount fills
    // nothing.
    first = std::clamp(first, 0, ColCount());
    std::fill(colWidths_.begin() + first, colWidths_.end(), ClampExtent(width));
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::FillRowHeights(int first, int height)
{
    first = std::clamp(first, 0, RowCount());
    std::fill(rowHeights_.begin() + first, rowHeights_.end(), ClampExtent(height));
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = ClampExtent(width);
    // Overwrites every existing width, not only those of columns added later.
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = ClampExtent(height);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    // Turning range selection off collapses the selection onto the current cell and scrolls it
    // into view.
    if (!options_.Contains(goRangeSelect))
        FocusCell(current_.X, current_.Y, true);
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetColor(TColor color)
{
    color_ = color;
    InvalidateGrid();
}

void BaseGrid::SetGridLineColor(TColor color)
{
    gridLineColor_ = color;
    InvalidateGrid();
}

// ---- Geometry ----

int BaseGrid::LineAfterCol(int col) const
{
    // Fixed columns use the fixed-line option and the others use the plain one; a line that is off
    // takes no pixels.
    const bool on = col < fixedCols_ ? options_.Contains(goFixedVertLine) : options_.Contains(goVertLine);
    return on ? gridLineWidth_ : 0;
}

int BaseGrid::LineAfterRow(int row) const
{
    const bool on = row < fixedRows_ ? options_.Contains(goFixedHorzLine) : options_.Contains(goHorzLine);
    return on ? gridLineWidth_ : 0;
}

int BaseGrid::FixedWidth() const
{
    // One fixed column 64 wide with a 1-pixel line gives 65.
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c)
        w += ColWidth(c) + LineAfterCol(c);
    return w;
}

int BaseGrid::FixedHeight() const
{
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r)
        h += RowHeight(r) + LineAfterRow(r);
    return h;
}

bool BaseGrid::ColLeft(int col, int& x) const
{
    if (col < 0 || col >= ColCount())
        return false;
    int pos = 0;
    // Fixed columns are counted from the left edge. Scrolling ones before leftCol_ are scrolled
    // out, and the rest are counted from FixedWidth. The loop stops once pos reaches the right
    // edge.
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c)
            pos += ColWidth(c) + LineAfterCol(c);
    } else {
        if (col < leftCol_)
            return false;
        pos = FixedWidth();
        for (int c = leftCol_; c < col && pos < clientWidth_; ++c)
            pos += ColWidth(c) + LineAfterCol(c);
    }
    if (pos >= clientWidth_)
        return false;
    x = pos;
    return true;
}

bool BaseGrid::RowTop(int row, int& y) const
{
    if (row < 0 || row >= RowCount())
        return false;
    int pos = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r)
            pos += RowHeight(r) + LineAfterRow(r);
    } else {
        if (row < topRow_)
            return false;
        pos = FixedHeight();
        for (int r = topRow_; r < row && pos < clientHeight_; ++r)
            pos += RowHeight(r) + LineAfterRow(r);
    }
    if (pos >= clientHeight_)
        return false;
    y = pos;
    return true;
}

TRect BaseGrid::CellRect(int col, int row) const
{
    int x = 0;
    int y = 0;
    // If either axis is off screen the result is the empty default rectangle. The rectangle takes
    // only the width and height, so the grid lines are outside it.
    if (!ColLeft(col, x) || !RowTop(row, y))
        return {};
    return {x, y, x + ColWidth(col), y + RowHeight(row)};
}

TGridCoord BaseGrid::MouseCoord(int x, int y) const
{
    TGridCoord cell;
    if (x >= 0 && x < clientWidth_) {
        int pos = 0;
        // Steps through columns in the order FirstShown and NextShown give, adding each cell and
        // its line. A point outside the client area or past the last column leaves X at -1.
        for (int c = FirstShown(fixedCols_, leftCol_); c < ColCount() && pos < clientWidth_;) {
            const int next = pos + ColWidth(c) + LineAfterCol(c);
            // The line's pixels count for the column before it, because next includes the line.
            if (x < next) {
                cell.X = c;
                break;
            }
            pos = next;
            c = NextShown(c, fixedCols_, leftCol_);
        }
    }
    if (y >= 0 && y < clientHeight_) {
        int pos = 0;
        for (int r = FirstShown(fixedRows_, topRow_); r < RowCount() && pos < clientHeight_;) {
            const int next = pos + RowHeight(r) + LineAfterRow(r);
            if (y < next) {
                cell.Y = r;
                break;
            }
            pos = next;
            r = NextShown(r, fixedRows_, topRow_);
        }
    }
    return cell;
}

int BaseGrid::VisibleColCount() const
{
    int pos = FixedWidth();
    int count = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        // Only cells that fit whole are counted, without their line. Example: client 200, fixed
        // 65, widths 64: 65+64 and 130+64 fit, 195+64 does not, giving 2.
        if (pos + ColWidth(c) > clientWidth_)
            break;
        ++count;
        pos += ColWidth(c) + LineAfterCol(c);
    }
    // A floor of 1 makes Page Up/Down move even when one column is wider than the view.
    return leftCol_ < ColCount() ? std::max(count, 1) : 0;
}

int BaseGrid::VisibleRowCount() const
{
    int pos = FixedHeight();
    int count = 0;
    for (int r = topRow_; r < RowCount(); ++r) {
        if (pos + RowHeight(r) > clientHeight_)
            break;
        ++count;
        pos += RowHeight(r) + LineAfterRow(r);
    }
    return topRow_ < RowCount() ? std::max(count, 1) : 0;
}

int BaseGrid::MaxLeftCol() const
{
    const int available = clientWidth_ - FixedWidth();
    int result = ColCount() - 1;
    int used = ColWidth(result);
    for (int c = result - 1; c >= fixedCols_; --c) {
        const int extent = ColWidth(c) + LineAfterCol(c);
        if (used + extent > available)
            break;
        used += extent;
        result = c;
    }
    return std::max(result, fixedCols_);
}

int BaseGrid::MaxTopRow() const
{
    const int available = clientHeight_ - FixedHeight();
    int result = RowCount() - 1;
    int used = RowHeight(result);
    for (int r = result - 1; r >= fixedRows_; --r) {
        const int extent = RowHeight(r) + LineAfterRow(r);
        if (used + extent > available)
            break;
        used += extent;
        result = r;
    }
    return std::max(result, fixedRows_);
}

// ---- Scrolling ----

void BaseGrid::SetClientSize(int width, int height)
{
    // Negative sizes become 0, which makes every scrolling column read as not shown.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == clientWidth_ && height == clientHeight_)
        return;
    clientWidth_ = width;
    clientHeight_ = height;
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetLeftCol(int col)
{
    // Bounded below by the first scrolling column and above by MaxLeftCol, so the view never
    // scrolls past the point where the last column fills it.
    col = std::clamp(col, fixedCols_, MaxLeftCol());
    if (col == leftCol_)
        return;
    const int oldLeft = leftCol_;
    leftCol_ = col;
    // MoveView gets the old position because it needs both old and new to work out the shift.
    MoveView(oldLeft, topRow_);
    if (host_)
        host_->ScrollRangeChanged();
}

void BaseGrid::SetTopRow(int row)
{
    row = std::clamp(row, fixedRows_, MaxTopRow());
    if (row == topRow_)
        return;
    const int oldTop = topRow_;
    topRow_ = row;
    MoveView(leftCol_, oldTop);
    if (host_)
        host_->ScrollRangeChanged();
}

int BaseGrid::ColsExtent(int from, int to) const
{
    int extent = 0;
    // A half-open range; it gives 0 when from >= to.
    for (int c = from; c < to; ++c)
        extent += ColWidth(c) + LineAfterCol(c);
    return extent;
}

int BaseGrid::RowsExtent(int from, int to) const
{
    int extent = 0;
    for (int r = from; r < to; ++r)
        extent += RowHeight(r) + LineAfterRow(r);
    return extent;
}

// A move along one axis by less than the view keeps the pixels that stay in
// view: the host shifts them and paints the strip that comes in. The fixed
// column moves with the rows and the fixed row with the columns, so the
// shifted band spans them; the fixed corner never moves.
void BaseGrid::MoveView(int oldLeft, int oldTop)
{
    if (!host_)
        return;
    if (oldTop == topRow_ && oldLeft != leftCol_) {
        const int dx = oldLeft < leftCol_ ? -ColsExtent(oldLeft, leftCol_) : ColsExtent(leftCol_, oldLeft);
        const TRect band{FixedWidth(), 0, clientWidth_, clientHeight_};
        // When the shift is at least as wide as the band, no old pixel stays, so the code falls
        // through to a full repaint.
        if (std::abs(dx) < band.Width()) {
            host_->ScrollRect(band, dx, 0);
            return;
        }
    } else if (oldLeft == leftCol_ && oldTop != topRow_) {
        const int dy = oldTop < topRow_ ? -RowsExtent(oldTop, topRow_) : RowsExtent(topRow_, oldTop);
        const TRect band{0, FixedHeight(), clientWidth_, clientHeight_};
        if (std::abs(dy) < band.Height()) {
            host_->ScrollRect(band, 0, dy);
            return;
        }
    }
    // Reached also when both axes moved at once, which has no single shift.
    InvalidateGrid();
}

void BaseGrid::UpdateScrollRange()
{
    // Needed after any change of sizes, counts, client size or fixed counts, since each moves
    // MaxLeftCol/MaxTopRow. The host is told even if nothing moved.
    leftCol_ = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    if (host_)
        host_->ScrollRangeChanged();
}

void BaseGrid::ClampInView(int col, int row)
{
    int newLeft = leftCol_;
    // Fixed columns never need scrolling. With a zero-width client nothing can be shown, so the
    // column is left alone.
    if (clientWidth_ > 0 && col >= fixedCols_) {
        int x = 0;
        if (col < leftCol_) {
            newLeft = col;
        } else if (!ColLeft(col, x) || x + ColWidth(col) > clientWidth_) {
            // The leftmost start that still shows the whole column.
            const int available = clientWidth_ - FixedWidth();
            int used = ColWidth(col);
            newLeft = col;
            for (int c = col - 1; c >= fixedCols_; --c) {
                const int extent = ColWidth(c) + LineAfterCol(c);
                if (used + extent > available)
                    break;
                used += extent;
                newLeft = c;
            }
            // The result is never left of the current start, so bringing a column in from the
            // right only scrolls forward. A column wider than the view becomes the first one.
            newLeft = std::max(newLeft, leftCol_);
        }
    }
    int newTop = topRow_;
    if (clientHeight_ > 0 && row >= fixedRows_) {
        int y = 0;
        if (row < topRow_) {
            newTop = row;
        } else if (!RowTop(row, y) || y + RowHeight(row) > clientHeight_) {
            const int available = clientHeight_ - FixedHeight();
            int used = RowHeight(row);
            newTop = row;
            for (int r = row - 1; r >= fixedRows_; --r) {
                const int extent = RowHeight(r) + LineAfterRow(r);
                if (used + extent > available)
                    break;
                used += extent;
                newTop = r;
            }
            newTop = std::max(newTop, topRow_);
        }
    }
    // No move means no shift, repaint or host notice.
    if (newLeft == leftCol_ && newTop == topRow_)
        return;
    const int oldLeft = leftCol_;
    const int oldTop = topRow_;
    leftCol_ = newLeft;
    topRow_ = newTop;
    MoveView(oldLeft, oldTop);
    if (host_)
        host_->ScrollRangeChanged();
}

// ---- Current cell and selection ----

void BaseGrid::ClampCurrent()
{
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    // Only an upper bound is applied: this runs after the counts shrink, and the values already
    // are 0 or more. A shrunk grid can leave the current cell among the fixed ones.
    current_ = {std::min(current_.X, lastCol), std::min(current_.Y, lastRow)};
    anchor_ = {std::min(anchor_.X, lastCol), std::min(anchor_.Y, lastRow)};
    selection_ = Normalized(anchor_.X, anchor_.Y, current_.X, current_.Y);
}

void BaseGrid::FocusCell(int col, int row, bool moveAnchor)
{
    // Clamps to the whole grid, fixed cells included. The keyboard and mouse paths keep to
    // scrolling cells by their own checks.
    col = std::clamp(col, 0, ColCount() - 1);
    row = std::clamp(row, 0, RowCount() - 1);
    const TGridRect old = selection_;
    current_ = {col, row};
    // Without goRangeSelect the anchor always follows, so the selection is a single cell.
    if (moveAnchor || !options_.Contains(goRangeSelect))
        anchor_ = current_;
    selection_ = Normalized(anchor_.X, anchor_.Y, current_.X, current_.Y);
    // The view scrolls before the invalidations so their rectangles are taken at the new scroll
    // position. Both the old and the new block are repainted so cells losing the highlight are
    // redrawn too.
    ClampInView(col, row);
    InvalidateGridRect(old);
    InvalidateGridRect(selection_);
    if (host_)
        host_->CurrentCellChanged();
}

void BaseGrid::SetSelection(const TGridRect& selection)
{
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    const TGridRect old = selection_;
    // Takes the corners in whatever order they are given. ClampInView is not called, so a
    // selection off screen stays off screen.
    anchor_ = {std::clamp(std::min(selection.Left, selection.Right), 0, lastCol),
               std::clamp(std::min(selection.Top, selection.Bottom), 0, lastRow)};
    current_ = {std::clamp(std::max(selection.Left, selection.Right), 0, lastCol),
                std::clamp(std::max(selection.Top, selection.Bottom), 0, lastRow)};
    selection_ = Normalized(anchor_.X, anchor_.Y, current_.X, current_.Y);
    InvalidateGridRect(old);
    InvalidateGridRect(selection_);
    if (host_)
        host_->CurrentCellChanged();
}

// ---- Invalidation ----

void BaseGrid::InvalidateCell(int col, int row)
{
    if (!host_)
        return;
    const TRect r = CellRect(col, row);
    // A cell scrolled out gives an empty rectangle and is skipped.
    if (r.Width() > 0 && r.Height() > 0)
        host_->InvalidateRect(r);
}

void BaseGrid::InvalidateGrid()
{
    if (host_)
        host_->InvalidateAll();
}

void BaseGrid::Relayout()
{
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::InvalidateGridRect(const TGridRect& cells)
{
    if (!host_)
        return;
    // Starts inverted (left at the right edge, right at 0) so the first matching span sets each
    // edge.
    TRect area{clientWidth_, clientHeight_, 0, 0};
    for (const Span& c : ColSpans())
        if (c.Index >= cells.Left && c.Index <= cells.Right) {
            area.Left = std::min(area.Left, c.Start);
            area.Right = std::max(area.Right, c.Start + c.Size);
        }
    for (const Span& r : RowSpans())
        if (r.Index >= cells.Top && r.Index <= cells.Bottom) {
            area.Top = std::min(area.Top, r.Start);
            area.Bottom = std::max(area.Bottom, r.Start + r.Size);
        }
    // If no column or no row of the block is on screen, the box stays empty and nothing is sent.
    if (area.Left < area.Right && area.Top < area.Bottom)
        host_->InvalidateRect(area);
}
