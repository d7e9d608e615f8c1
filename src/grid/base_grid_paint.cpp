/*
 * Paints the base grid. It lays out the visible columns and rows as spans of index, position, size
 * and trailing line width. It fills the grid lines and the area past the last cell, then passes
 * each cell that touches the clip rectangle to the virtual DrawCell with its fixed and selected
 * state. The layout starts at FirstShown and steps with NextShown, so scrolling and fixed cells
 * are handled by those helpers.
 */
#include "grid/base_grid.h"

#include "grid/shown_order.h"

#include <algorithm>

namespace {

bool Intersects(const TRect& a, const TRect& b)
{
    // Half-open test: rectangles that only share an edge, such as Right 10 and Left 10, do not
    // intersect.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

// ---- Painting ----

void BaseGrid::DrawCell(Canvas& canvas, int col, int row, const TRect& rect, TGridDrawState state)
{
    const TColor brush = canvas.BrushColor();
    canvas.SetBrushColor(color_);
    canvas.FillRect(rect);
    canvas.SetBrushColor(brush);
}

std::vector<BaseGrid::Span> BaseGrid::ColSpans() const
{
    std::vector<Span> spans;
    // Stops once x reaches the client width, so the last span may run past it. With widths of 50,
    // 1-pixel lines and a width of 120, spans start at 0, 51 and 102.
    for (int c = FirstShown(fixedCols_, leftCol_), x = 0; c < ColCount() && x < clientWidth_; c = NextShown(c, fixedCols_, leftCol_)) {
        spans.push_back({c, x, ColWidth(c), LineAfterCol(c)});
        x += ColWidth(c) + LineAfterCol(c);
    }
    return spans;
}

std::vector<BaseGrid::Span> BaseGrid::RowSpans() const
{
    std::vector<Span> spans;
    for (int r = FirstShown(fixedRows_, topRow_), y = 0; r < RowCount() && y < clientHeight_; r = NextShown(r, fixedRows_, topRow_)) {
        spans.push_back({r, y, RowHeight(r), LineAfterRow(r)});
        y += RowHeight(r) + LineAfterRow(r);
    }
    return spans;
}

void BaseGrid::Paint(Canvas& canvas, const TRect& clip)
{
    const std::vector<Span> cols = ColSpans();
    const std::vector<Span> rows = RowSpans();
    const int right = cols.empty() ? 0 : cols.back().Start + cols.back().Size + cols.back().Line;
    const int bottom = rows.empty() ? 0 : rows.back().Start + rows.back().Size + rows.back().Line;

    const TColor brush = canvas.BrushColor();
    auto fill = [&](const TRect& r) {
        // Clips each fill to the paint rectangle and skips an empty result.
        const TRect part{std::max(r.Left, clip.Left), std::max(r.Top, clip.Top), std::min(r.Right, clip.Right),
                         std::min(r.Bottom, clip.Bottom)};
        if (part.Left < part.Right && part.Top < part.Bottom)
            canvas.FillRect(part);
    };
    canvas.SetBrushColor(gridLineColor_);
    for (const Span& c : cols)
        if (c.Line > 0)
            fill({c.Start + c.Size, 0, c.Start + c.Size + c.Line, bottom});
    for (const Span& r : rows)
        if (r.Line > 0)
            fill({0, r.Start + r.Size, right, r.Start + r.Size + r.Line});
    canvas.SetBrushColor(color_);
    fill({right, 0, clientWidth_, clientHeight_});
    // The bottom strip stops at the grid's right edge so it does not refill the strip already
    // painted to the right of the grid.
    fill({0, bottom, std::min(right, clientWidth_), clientHeight_});
    canvas.SetBrushColor(brush);

    for (const Span& r : rows)
        for (const Span& c : cols) {
            const TRect rect{c.Start, r.Start, c.Start + c.Size, r.Start + r.Size};
            if (!Intersects(rect, clip))
                continue;
            TGridDrawState state;
            // Selected is never set on a fixed cell, so headers keep their own look inside a
            // selection.
            state.Fixed = c.Index < fixedCols_ || r.Index < fixedRows_;
            state.Selected = !state.Fixed && selection_.Contains(c.Index, r.Index);
            DrawCell(canvas, c.Index, r.Index, rect, state);
        }
}
