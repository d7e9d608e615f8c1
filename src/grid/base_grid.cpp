#include "grid/base_grid.h"

#include <algorithm>

namespace {

TGridRect Normalized(int c1, int r1, int c2, int r2)
{
    return {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
}

bool Intersects(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Columns (rows) on screen run through the fixed ones, then from the first
// scrolled-in one on.
int FirstShown(int fixed, int firstScrolling) { return fixed > 0 ? 0 : firstScrolling; }
int NextShown(int i, int fixed, int firstScrolling) { return i + 1 == fixed ? firstScrolling : i + 1; }

int ClampExtent(int v) { return std::clamp(v, 0, BaseGrid::MaxCellExtent); }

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

BaseGrid::BaseGrid() : options_(goFixedVertLine | goFixedHorzLine)
{
    options_ << goVertLine << goHorzLine << goRangeSelect;
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
}

// ---- Counts and sizes ----

void BaseGrid::SetColCount(int count, int newColWidth)
{
    count = std::max(count, 1);
    if (count == ColCount())
        return;
    colWidths_.resize(static_cast<std::size_t>(count), ClampExtent(newColWidth));
    fixedCols_ = std::min(fixedCols_, count - 1);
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

void BaseGrid::SetGridLineWidth(int width)
{
    gridLineWidth_ = std::clamp(width, 0, 100);
    UpdateScrollRange();
    InvalidateGrid();
}

void BaseGrid::SetOptions(TGridOptions options)
{
    options_ = options;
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
    if (!ColLeft(col, x) || !RowTop(row, y))
        return {};
    return {x, y, x + ColWidth(col), y + RowHeight(row)};
}

TGridCoord BaseGrid::MouseCoord(int x, int y) const
{
    TGridCoord cell;
    if (x >= 0 && x < clientWidth_) {
        int pos = 0;
        for (int c = FirstShown(fixedCols_, leftCol_); c < ColCount() && pos < clientWidth_;) {
            const int next = pos + ColWidth(c) + LineAfterCol(c);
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
        if (pos + ColWidth(c) > clientWidth_)
            break;
        ++count;
        pos += ColWidth(c) + LineAfterCol(c);
    }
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
    col = std::clamp(col, fixedCols_, MaxLeftCol());
    if (col == leftCol_)
        return;
    leftCol_ = col;
    InvalidateGrid();
    if (host_)
        host_->ScrollRangeChanged();
}

void BaseGrid::SetTopRow(int row)
{
    row = std::clamp(row, fixedRows_, MaxTopRow());
    if (row == topRow_)
        return;
    topRow_ = row;
    InvalidateGrid();
    if (host_)
        host_->ScrollRangeChanged();
}

void BaseGrid::UpdateScrollRange()
{
    leftCol_ = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    if (host_)
        host_->ScrollRangeChanged();
}

void BaseGrid::ClampInView(int col, int row)
{
    int newLeft = leftCol_;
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
    if (newLeft == leftCol_ && newTop == topRow_)
        return;
    leftCol_ = newLeft;
    topRow_ = newTop;
    InvalidateGrid();
    if (host_)
        host_->ScrollRangeChanged();
}

// ---- Current cell and selection ----

void BaseGrid::ClampCurrent()
{
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    current_ = {std::min(current_.X, lastCol), std::min(current_.Y, lastRow)};
    anchor_ = {std::min(anchor_.X, lastCol), std::min(anchor_.Y, lastRow)};
    selection_ = Normalized(anchor_.X, anchor_.Y, current_.X, current_.Y);
}

void BaseGrid::FocusCell(int col, int row, bool moveAnchor)
{
    col = std::clamp(col, 0, ColCount() - 1);
    row = std::clamp(row, 0, RowCount() - 1);
    const TGridRect old = selection_;
    current_ = {col, row};
    if (moveAnchor || !options_.Contains(goRangeSelect))
        anchor_ = current_;
    selection_ = Normalized(anchor_.X, anchor_.Y, current_.X, current_.Y);
    ClampInView(col, row);
    InvalidateGridRect(old);
    InvalidateGridRect(selection_);
}

void BaseGrid::SetSelection(const TGridRect& selection)
{
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    const TGridRect old = selection_;
    anchor_ = {std::clamp(std::min(selection.Left, selection.Right), 0, lastCol),
               std::clamp(std::min(selection.Top, selection.Bottom), 0, lastRow)};
    current_ = {std::clamp(std::max(selection.Left, selection.Right), 0, lastCol),
                std::clamp(std::max(selection.Top, selection.Bottom), 0, lastRow)};
    selection_ = Normalized(anchor_.X, anchor_.Y, current_.X, current_.Y);
    InvalidateGridRect(old);
    InvalidateGridRect(selection_);
}

// ---- Invalidation ----

void BaseGrid::InvalidateCell(int col, int row)
{
    if (!host_)
        return;
    const TRect r = CellRect(col, row);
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
    if (area.Left < area.Right && area.Top < area.Bottom)
        host_->InvalidateRect(area);
}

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
    fill({0, bottom, std::min(right, clientWidth_), clientHeight_});
    canvas.SetBrushColor(brush);

    for (const Span& r : rows)
        for (const Span& c : cols) {
            const TRect rect{c.Start, r.Start, c.Start + c.Size, r.Start + r.Size};
            if (!Intersects(rect, clip))
                continue;
            TGridDrawState state;
            state.Fixed = c.Index < fixedCols_ || r.Index < fixedRows_;
            state.Selected = !state.Fixed && selection_.Contains(c.Index, r.Index);
            DrawCell(canvas, c.Index, r.Index, rect, state);
        }
}

// ---- Sizing ----

TSizingHit BaseGrid::SizingAt(int x, int y) const
{
    TSizingHit hit;
    int best = SizingTolerance + 1;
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
    if (key < VirtualKey::PageUp || key > VirtualKey::Down)
        return;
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
    if (cell.X < fixedCols_ || cell.Y < fixedRows_)
        return;
    const bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
    FocusCell(cell.X, cell.Y, !extend);
    selecting_ = true;
}

void BaseGrid::MouseUp(int button, TShiftState shift, int x, int y)
{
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
    if (x < FixedWidth()) {
        cell.X = std::max(fixedCols_, leftCol_ - 1);
    } else if (cell.X < 0) {
        int left = 0;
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
    if (cell == current_)
        return;
    FocusCell(cell.X, cell.Y, !options_.Contains(goRangeSelect));
}
