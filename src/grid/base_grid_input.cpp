/*
 * Handles border sizing, the pointer shape, and keyboard and mouse navigation. A left press either
 * grabs a header border, storing sizing_ and the offset from the border, or moves the current cell
 * and sets selecting_. MouseMove then resizes the grabbed column or row, or extends the selection
 * to the cell from NearestScrollingCell. MouseUp clears both states. The keyboard and mouse only
 * make scrolling cells current.
 */
#include "grid/base_grid.h"

#include <algorithm>

namespace {

// Distance of a point from a border that starts at `border` and is `line`
// pixels wide (a border without a line is one pixel wide).
int DistanceFromBorder(int p, int border, int line)
{
    const int last = border + std::max(line, 1) - 1;
    if (p < border)
        return border - p;
    return p > last ? p - last : 0;
}

} // namespace

// ---- Sizing ----

TSizingHit BaseGrid::SizingAt(int x, int y) const
{
    TSizingHit hit;
    // Only borders within SizingTolerance pixels can win. With a strict < the first of two equally
    // near borders is kept.
    int best = SizingTolerance + 1;
    // Column borders are only grabbed over the fixed header rows, and row borders only over the
    // fixed columns and only if no column border was found.
    if (options_.Contains(goColSizing) && y >= 0 && y < FixedHeight() && y < clientHeight_) {
        for (const Span& c : ColSpans()) {
            const int d = DistanceFromBorder(x, c.Start + c.Size, c.Line);
            if (d < best) {
                best = d;
                hit = {TSizingHit::Column, c.Index};
            }
        }
    }
    if (hit.What == TSizingHit::None && options_.Contains(goRowSizing) && x >= 0 && x < FixedWidth() &&
        x < clientWidth_) {
        for (const Span& r : RowSpans()) {
            const int d = DistanceFromBorder(y, r.Start + r.Size, r.Line);
            if (d < best) {
                best = d;
                hit = {TSizingHit::Row, r.Index};
            }
        }
    }
    return hit;
}

ScreenCursor BaseGrid::CursorAt(int x, int y) const
{
    // While dragging, the arrow follows the grabbed border even when the pointer has moved off it.
    const TSizingHit hit = IsSizing() ? sizing_ : SizingAt(x, y);
    switch (hit.What) {
    case TSizingHit::Column:
        return ScreenCursor::SizeColumn;
    case TSizingHit::Row:
        return ScreenCursor::SizeRow;
    case TSizingHit::None:
        break;
    }
    return ScreenCursor::Default;
}

// ---- Keyboard and mouse ----

void BaseGrid::KeyDown(std::uint16_t& key, TShiftState shift)
{
    // Keys outside PageUp..Down return at once; a key inside the range without a case leaves
    // through default.
    if (key < VirtualKey::PageUp || key > VirtualKey::Down)
        return;
    // With no scrolling column or row there is no cell to move to.
    if (fixedCols_ >= ColCount() || fixedRows_ >= RowCount())
        return;
    int col = current_.X;
    int row = current_.Y;
    const bool ctrl = shift.Contains(ssCtrl);
    switch (key) {
    case VirtualKey::Up:
        --row;
        break;
    case VirtualKey::Down:
        ++row;
        break;
    case VirtualKey::Left:
        --col;
        break;
    case VirtualKey::Right:
        ++col;
        break;
    case VirtualKey::PageUp:
        // Paging moves by VisibleRowCount, which is at least 1. Ctrl jumps to the first or last
        // scrolling row.
        row = ctrl ? fixedRows_ : row - VisibleRowCount();
        break;
    case VirtualKey::PageDown:
        row = ctrl ? RowCount() - 1 : row + VisibleRowCount();
        break;
    case VirtualKey::Home:
        col = fixedCols_;
        if (ctrl)
            row = fixedRows_;
        break;
    case VirtualKey::End:
        col = ColCount() - 1;
        if (ctrl)
            row = RowCount() - 1;
        break;
    default:
        return;
    }
    // Keeps the keyboard inside the scrolling cells; moves past an edge just stop there.
    col = std::clamp(col, fixedCols_, ColCount() - 1);
    row = std::clamp(row, fixedRows_, RowCount() - 1);
    const bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
    FocusCell(col, row, !extend);
}

void BaseGrid::KeyPress(wchar_t& key) {}

void BaseGrid::MouseDown(int button, TShiftState shift, int x, int y)
{
    if (button != mbLeft)
        return;
    const TSizingHit hit = SizingAt(x, y);
    if (hit.What == TSizingHit::Column) {
        int left = 0;
        ColLeft(hit.Index, left);
        sizing_ = hit;
        // The offset is how far past the column's right edge the press landed, so the edge keeps
        // that distance from the pointer. Example: left 65, width 64, press at 130 gives offset 1;
        // moving to 150 makes the width 150 - 1 - 65 = 84.
        sizingOffset_ = x - (left + ColWidth(hit.Index));
        return;
    }
    if (hit.What == TSizingHit::Row) {
        int top = 0;
        RowTop(hit.Index, top);
        sizing_ = hit;
        sizingOffset_ = y - (top + RowHeight(hit.Index));
        return;
    }
    const TGridCoord cell = MouseCoord(x, y);
    // Presses on fixed cells or beyond the grid (coordinate -1) do nothing.
    if (cell.X < fixedCols_ || cell.Y < fixedRows_)
        return;
    const bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
    FocusCell(cell.X, cell.Y, !extend);
    // Set even without range selection; then dragging only moves the current cell.
    selecting_ = true;
}

void BaseGrid::MouseUp(int button, TShiftState shift, int x, int y)
{
    // Any button's release ends both sizing and drag selection.
    sizing_ = {};
    selecting_ = false;
}

TGridCoord BaseGrid::NearestScrollingCell(int x, int y) const
{
    TGridCoord cell = MouseCoord(x, y);
    auto lastShown = [](int count, int first, auto shown) {
        int last = first;
        for (int i = first; i < count && shown(i); ++i)
            last = i;
        return last;
    };
    // Over the fixed area the target is the column before leftCol_ (never a fixed one), so each
    // move scrolls back by one column through FocusCell.
    if (x < FixedWidth()) {
        cell.X = std::max(fixedCols_, leftCol_ - 1);
    } else if (cell.X < 0) {
        int left = 0;
        // Beyond the columns the target is the last shown one. Past the right edge it is one
        // further, so dragging out scrolls forward.
        cell.X = lastShown(ColCount(), leftCol_, [&](int c) { return ColLeft(c, left); });
        if (x >= clientWidth_)
            cell.X = std::min(cell.X + 1, ColCount() - 1);
    }
    if (y < FixedHeight()) {
        cell.Y = std::max(fixedRows_, topRow_ - 1);
    } else if (cell.Y < 0) {
        int top = 0;
        cell.Y = lastShown(RowCount(), topRow_, [&](int r) { return RowTop(r, top); });
        if (y >= clientHeight_)
            cell.Y = std::min(cell.Y + 1, RowCount() - 1);
    }
    return cell;
}

void BaseGrid::MouseMove(TShiftState shift, int x, int y)
{
    if (sizing_.What == TSizingHit::Column) {
        int left = 0;
        if (ColLeft(sizing_.Index, left))
            SetColWidth(sizing_.Index, std::max(x - sizingOffset_ - left, 1));
        return;
    }
    if (sizing_.What == TSizingHit::Row) {
        int top = 0;
        if (RowTop(sizing_.Index, top))
            SetRowHeight(sizing_.Index, std::max(y - sizingOffset_ - top, 1));
        return;
    }
    if (!selecting_)
        return;
    const TGridCoord cell = NearestScrollingCell(x, y);
    if (cell.X < fixedCols_ || cell.Y < fixedRows_)
        return;
    // Moves within the same cell cause no repaint or host notice.
    if (cell == current_)
        return;
    FocusCell(cell.X, cell.Y, !options_.Contains(goRangeSelect));
}
