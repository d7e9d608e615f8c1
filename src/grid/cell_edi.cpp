/*
 * Sets up the table and keeps its data coordinates in step with the underlying grid, whose column
 * and row 0 are headers, so data index i is always grid index i + 1. Appearance setters store a
 * value and repaint the whole grid, and size setters clamp counts and map data widths and heights
 * to grid ones. Cursor setters move the grid cursor and raise OnZmianaKomorki against the last
 * reported position. Refresh methods raise OnOdswiezenie, invalidate cells and tell the host which
 * grid range changed.
 */
#include "grid/cell_edi.h"

#include <algorithm>

TCellEdi::TCellEdi()
{
    TGridOptions options = Options();
    options << goRowSizing << goColSizing;
    SetOptions(options);
    // Six grid columns and six grid rows, with one fixed of each, give five by five data cells.
    SetColCount(6);
    SetRowCount(6);
    SetFixedCols(1);
    SetFixedRows(1);
    fontInfo_ = font_;
    fontKursor_ = font_;
    // The cursor font differs from the data font only in its white colour.
    fontKursor_.Color = clWhite;
    SetDefaultRowHeight(14);
    SetDefaultColWidth(50);
    SetSzerInfo(50);
    SetWysInfo(14);
    SetDefaultWysIo(14);
    SetDefaultSzerIo(100);
    // Puts the cursor on the first data cell.
    SetColRow(1, 1);
}

void TCellEdi::Repaint()
{
    InvalidateGrid();
}

// ---- Appearance ----

void TCellEdi::SetInfoKolor(TColor c)
{
    infoKolor_ = c;
    Repaint();
}

void TCellEdi::SetOczkoKolor(TColor c)
{
    oczkoKolor_ = c;
    Repaint();
}

void TCellEdi::SetZaznaczKolor(TColor c)
{
    zaznaczKolor_ = c;
    Repaint();
}

void TCellEdi::SetKursorKolor(TColor c)
{
    kursorKolor_ = c;
    Repaint();
}

void TCellEdi::SetTurboMyszRuchKolor(TColor c)
{
    turboMyszRuchKolor_ = c;
    Repaint();
}

void TCellEdi::SetTurboMyszDragKolor(TColor c)
{
    turboMyszDragKolor_ = c;
    Repaint();
}

void TCellEdi::SetEkstraKolorZmiana(int depth)
{
    ekstraKolorZmiana_ = depth;
    Repaint();
}

void TCellEdi::SetEkstraKolorHorGrad(bool horizontal)
{
    ekstraKolorHorGrad_ = horizontal;
    Repaint();
}

void TCellEdi::SetFont(const TFont& font)
{
    font_ = font;
    Repaint();
}

void TCellEdi::SetFontInfo(const TFont& font)
{
    fontInfo_ = font;
    Repaint();
}

void TCellEdi::SetFontKursor(const TFont& font)
{
    fontKursor_ = font;
    Repaint();
}

void TCellEdi::SetDefaultJust(int just)
{
    // Unlike the colour setters, the alignment setters skip the repaint when nothing changes.
    if (just == defaultJust_)
        return;
    defaultJust_ = just;
    Repaint();
}

void TCellEdi::SetDefaultJustVert(int justVert)
{
    if (justVert == defaultJustVert_)
        return;
    defaultJustVert_ = justVert;
    Repaint();
}

// ---- Size ----

void TCellEdi::SetIlx(int n)
{
    // n counts data columns, so the grid gets n + 1; the clamp keeps at least one, so SetIlx(0)
    // leaves a single data column.
    n = std::clamp(n, 1, MaxIl);
    if (n < FixedCols())
        SetFixedCols(n);
    // The width argument is read before the count changes, so new columns copy the current last
    // column.
    SetColCount(n + 1, ColWidth(ColCount() - 1));
}

void TCellEdi::SetIly(int n)
{
    n = std::clamp(n, 1, MaxIl);
    if (n < FixedRows())
        SetFixedRows(n);
    SetRowCount(n + 1, RowHeight(RowCount() - 1));
}

int TCellEdi::SzerIo(int i) const
{
    // Data column i is grid column i + 1, and an index out of range gives 0.
    return i >= 0 && i < Ilx() ? ColWidth(i + 1) : 0;
}

void TCellEdi::SetSzerIo(int i, int width)
{
    if (i >= 0 && i < Ilx())
        SetColWidth(i + 1, width);
}

int TCellEdi::WysIo(int i) const
{
    return i >= 0 && i < Ily() ? RowHeight(i + 1) : 0;
}

void TCellEdi::SetWysIo(int i, int height)
{
    if (i >= 0 && i < Ily())
        SetRowHeight(i + 1, height);
}

void TCellEdi::SetDefaultSzerIo(int width)
{
    defaultSzerIo_ = width;
    FillColWidths(FixedCols(), width);
}

void TCellEdi::SetDefaultWysIo(int height)
{
    defaultWysIo_ = height;
    FillRowHeights(FixedRows(), height);
}

// ---- Cursor ----

void TCellEdi::SetKurx(int x)
{
    x = std::clamp(x, 0, Ilx() - 1);
    SetCol(x + 1);
    // The grid cursor moves even when the position is unchanged; only the event is skipped. The
    // event receives the old x together with the current y.
    if (x == lastKurx_)
        return;
    const int oldx = lastKurx_;
    lastKurx_ = x;
    if (OnZmianaKomorki)
        OnZmianaKomorki(*this, oldx, lastKury_);
}

void TCellEdi::SetKury(int y)
{
    y = std::clamp(y, 0, Ily() - 1);
    SetRow(y + 1);
    if (y == lastKury_)
        return;
    const int oldy = lastKury_;
    lastKury_ = y;
    if (OnZmianaKomorki)
        OnZmianaKomorki(*this, lastKurx_, oldy);
}

void TCellEdi::UstawKursor(int x, int y)
{
    x = std::clamp(x, 0, Ilx() - 1);
    y = std::clamp(y, 0, Ily() - 1);
    // Both axes move first so that one event reports the combined change.
    SetColRow(x + 1, y + 1);
    ReportCursorMove(x, y);
}

// The last position is stored before the event so that a handler that makes
// the grid paint at once cannot report the same move twice.
void TCellEdi::ReportCursorMove(int x, int y)
{
    if (x == lastKurx_ && y == lastKury_)
        return;
    const int oldx = lastKurx_;
    const int oldy = lastKury_;
    lastKurx_ = x;
    lastKury_ = y;
    if (OnZmianaKomorki)
        OnZmianaKomorki(*this, oldx, oldy);
}

// ---- Refresh ----

void TCellEdi::OdswiezCell(int x, int y)
{
    // The host receives a one-cell rectangle in grid coordinates.
    InvalidateCell(x + 1, y + 1);
    if (Host())
        Host()->CellsChanged({x + 1, y + 1, x + 1, y + 1});
}

void TCellEdi::InvalidateColRange(int row)
{
    for (int c = 0; c < FixedCols(); ++c)
        InvalidateCell(c, row);
    // Fixed columns are always included because they show whatever the scroll position. The extra
    // column covers one partly visible at the right edge, and the end is clamped to ColCount.
    const int end = std::min(ColCount(), LeftCol() + VisibleColCount() + 1);
    for (int c = LeftCol(); c < end; ++c)
        InvalidateCell(c, row);
}

void TCellEdi::InvalidateRowRange(int col)
{
    for (int r = 0; r < FixedRows(); ++r)
        InvalidateCell(col, r);
    const int end = std::min(RowCount(), TopRow() + VisibleRowCount() + 1);
    for (int r = TopRow(); r < end; ++r)
        InvalidateCell(col, r);
}

void TCellEdi::OdswiezRow(int y)
{
    // An x of -1 means the whole row. The event comes before the invalidation, so the window sees
    // it before the row is repainted.
    if (OnOdswiezenie)
        OnOdswiezenie(*this, -1, y);
    InvalidateColRange(y + 1);
    if (Host())
        Host()->CellsChanged({0, y + 1, ColCount() - 1, y + 1});
}

void TCellEdi::OdswiezCol(int x)
{
    if (OnOdswiezenie)
        OnOdswiezenie(*this, x, -1);
    InvalidateRowRange(x + 1);
    if (Host())
        Host()->CellsChanged({x + 1, 0, x + 1, RowCount() - 1});
}

void TCellEdi::OdswiezAll()
{
    // Without a host, or while the grid is hidden, nothing happens, not even the event.
    if (!Host() || !Host()->IsShowing())
        return;
    if (OnOdswiezenie)
        OnOdswiezenie(*this, -1, -1);
    InvalidateGrid();
    Host()->CellsChanged({0, 0, ColCount() - 1, RowCount() - 1});
}
