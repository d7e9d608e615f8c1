/*
 * Presents a TCellEdiWidget's grid to screen readers as a Qt accessible table whose children are
 * its cells. A factory, installed once, creates a GridAccessible for each such widget.
 * GridAccessible creates a GridCellAccessible per (column, row) only when the cell is first asked
 * for, registers it with QAccessible and keeps its id, so a cell keeps one interface until
 * ForgetCellsOutside or the destructor deletes it. Child indices cover every cell, fixed ones
 * included. The table-interface indices (cellAt, rows, columns, selection) count from the first
 * scrolling column and row, so they are shifted by FixedCols and FixedRows. Each cell checks its
 * widget and its coordinates against the current counts before use, because the grid can shrink
 * under it.
 */
#include "grid/ui/grid_accessible.h"

#include "grid/ui/cell_edi_widget.h"

#include <QScrollBar>
#include <QWindow>

namespace {

QAccessibleInterface* GridFactory(const QString&, QObject* object)
{
    // Any other object gets null, which leaves it to Qt's other factories.
    if (auto* widget = dynamic_cast<TCellEdiWidget*>(object))
        return new GridAccessible(widget);
    return nullptr;
}

// Longer lists of selected cells are cut here: a screen reader reads the
// count, not ten thousand names.
constexpr int MaxListedCells = 10000;

} // namespace

// ---- GridAccessible ----

GridAccessible::GridAccessible(TCellEdiWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}

GridAccessible::~GridAccessible()
{
    // The cells were handed to Qt's registry by id, so they are deleted through it and not
    // directly.
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

void GridAccessible::InstallFactory()
{
    // A function-local static runs its initialiser once, so each new widget may call this without
    // installing the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

TCellEdiWidget* GridAccessible::Widget() const { return static_cast<TCellEdiWidget*>(widget()); }

QAccessibleInterface* GridAccessible::Cell(int col, int row) const
{
    const TCellEdi& grid = Widget()->Grid();
    // Out-of-range coordinates, such as col == ColCount(), give null instead of creating a cell
    // that would be invalid at once.
    if (col < 0 || row < 0 || col >= grid.ColCount() || row >= grid.RowCount())
        return nullptr;
    const auto key = qMakePair(col, row);
    // Returning the cached interface keeps a cell's identity stable, so a reader sees the same
    // object on every query.
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new GridCellAccessible(Widget(), col, row);
    // Registration gives Qt ownership; only the id is kept to find or delete it later.
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// Row-major order over all cells: with 5 columns, cell (2, 3) is child 17, and child() maps 17
// back to 17 % 5 = 2 and 17 / 5 = 3.
int GridAccessible::ChildIndex(int col, int row) const { return row * Widget()->Grid().ColCount() + col; }

void GridAccessible::ForgetCellsOutside(int colCount, int rowCount)
{
    for (auto it = cells_.begin(); it != cells_.end();) {
        // After a shrink from 10 to 8 columns, keys with column 8 or 9 fail this test and their
        // interfaces are deleted.
        if (it.key().first < colCount && it.key().second < rowCount) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(*it);
        // erase returns the next entry, which is why the loop advances only in the kept branch.
        it = cells_.erase(it);
    }
}

void GridAccessible::AnnounceChanged(const TGridRect& cells)
{
    const TCellEdi& grid = Widget()->Grid();
    // The current cell is the one a reader speaks: it is announced even when
    // nobody asked for it yet.
    if (cells.Contains(grid.Col(), grid.Row()))
        Cell(grid.Col(), grid.Row());
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) {
        // Cells that were never asked for have no interface and get no event.
        if (!cells.Contains(it.key().first, it.key().second))
            continue;
        QAccessibleEvent event(QAccessible::accessibleInterface(*it), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessible::Role GridAccessible::role() const { return QAccessible::Table; }

QAccessible::State GridAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Several cells can be selected only when the grid allows range selection.
    s.multiSelectable = Widget()->Grid().Options().Contains(goRangeSelect);
    return s;
}

QString GridAccessible::text(QAccessible::Text t) const
{
    QString s = QAccessibleWidget::text(t);
    // A table without a name of its own is named after its window.
    if (t == QAccessible::Name && s.isEmpty())
        s = widget()->window()->windowTitle();
    return s;
}

int GridAccessible::childCount() const
{
    const TCellEdi& grid = Widget()->Grid();
    return grid.ColCount() * grid.RowCount();
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    const int cols = Widget()->Grid().ColCount();
    // The range check comes before the division, so a grid with no columns (childCount 0) never
    // divides by zero.
    if (index < 0 || index >= childCount())
        return nullptr;
    return Cell(index % cols, index / cols);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
    // Cells of another table, or cells left outside a shrunken grid, have no index here.
    if (!cell || !cell->isValid() || cell->table() != this)
        return -1;
    return ChildIndex(cell->Col(), cell->Row());
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates; they are mapped into the viewport before the grid finds the
    // cell, and a negative coordinate means no cell is there.
    const QPoint p = Widget()->viewport()->mapFromGlobal(QPoint(x, y));
    const TGridCoord c = Widget()->Grid().MouseCoord(p.x(), p.y());
    return c.X < 0 || c.Y < 0 ? nullptr : Cell(c.X, c.Y);
}

QAccessibleInterface* GridAccessible::focusChild() const
{
    // Only the focused widget reports a focused cell.
    if (!Widget()->hasFocus())
        return nullptr;
    const TCellEdi& grid = Widget()->Grid();
    return Cell(grid.Col(), grid.Row());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    const TCellEdi& grid = Widget()->Grid();
    if (row < 0 || column < 0)
        return nullptr;
    // Table indices skip the fixed cells: with one fixed column and one fixed row, cellAt(0, 0) is
    // grid cell (1, 1). Cell() rejects indices past the end.
    return Cell(column + grid.FixedCols(), row + grid.FixedRows());
}

int GridAccessible::selectedCellCount() const
{
    const TGridRect& s = Widget()->Grid().Selection();
    // Both bounds are inclusive: Left 2, Right 4, Top 1, Bottom 1 gives 3 cells.
    return (s.Right - s.Left + 1) * (s.Bottom - s.Top + 1);
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    const TGridRect& s = Widget()->Grid().Selection();
    QList<QAccessibleInterface*> list;
    // Both loops stop at MaxListedCells, so this list can be shorter than selectedCellCount().
    for (int row = s.Top; row <= s.Bottom && list.size() < MaxListedCells; ++row)
        for (int col = s.Left; col <= s.Right && list.size() < MaxListedCells; ++col)
            list.append(Cell(col, row));
    return list;
}

QString GridAccessible::columnDescription(int column) const
{
    const TCellEdi& grid = Widget()->Grid();
    return QString::fromStdString(Widget()->Grid().ReadableHeaders(column + grid.FixedCols(), 0));
}

QString GridAccessible::rowDescription(int row) const
{
    const TCellEdi& grid = Widget()->Grid();
    return QString::fromStdString(Widget()->Grid().ReadableHeaders(0, row + grid.FixedRows()));
}

int GridAccessible::columnCount() const
{
    const TCellEdi& grid = Widget()->Grid();
    return grid.ColCount() - grid.FixedCols();
}

int GridAccessible::rowCount() const
{
    const TCellEdi& grid = Widget()->Grid();
    return grid.RowCount() - grid.FixedRows();
}

bool GridAccessible::isColumnSelected(int column) const
{
    const TCellEdi& grid = Widget()->Grid();
    const TGridRect& s = grid.Selection();
    const int col = column + grid.FixedCols();
    // A column counts as selected only when the selection runs from the first scrolling row (or
    // above it) down to the last row: with FixedRows 1 and RowCount 10, Top <= 1 and Bottom >= 9.
    return s.Top <= grid.FixedRows() && s.Bottom >= grid.RowCount() - 1 && col >= s.Left && col <= s.Right;
}

bool GridAccessible::isRowSelected(int row) const
{
    const TCellEdi& grid = Widget()->Grid();
    const TGridRect& s = grid.Selection();
    const int r = row + grid.FixedRows();
    return s.Left <= grid.FixedCols() && s.Right >= grid.ColCount() - 1 && r >= s.Top && r <= s.Bottom;
}

QList<int> GridAccessible::selectedColumns() const
{
    QList<int> list;
    const TCellEdi& grid = Widget()->Grid();
    const TGridRect& s = grid.Selection();
    // Grid columns are turned into table indices by subtracting FixedCols.
    for (int c = s.Left; c <= s.Right; ++c)
        if (isColumnSelected(c - grid.FixedCols()))
            list.append(c - grid.FixedCols());
    return list;
}

QList<int> GridAccessible::selectedRows() const
{
    QList<int> list;
    const TCellEdi& grid = Widget()->Grid();
    const TGridRect& s = grid.Selection();
    for (int r = s.Top; r <= s.Bottom; ++r)
        if (isRowSelected(r - grid.FixedRows()))
            list.append(r - grid.FixedRows());
    return list;
}

int GridAccessible::selectedColumnCount() const { return static_cast<int>(selectedColumns().size()); }

int GridAccessible::selectedRowCount() const { return static_cast<int>(selectedRows().size()); }

bool GridAccessible::selectRow(int row)
{
    TCellEdi& grid = Widget()->Grid();
    if (row < 0 || row >= rowCount())
        return false;
    const int r = row + grid.FixedRows();
    // The row's whole scrolling width, from the first non-fixed column to the last.
    grid.SetSelection({grid.FixedCols(), r, grid.ColCount() - 1, r});
    return true;
}

bool GridAccessible::selectColumn(int column)
{
    TCellEdi& grid = Widget()->Grid();
    if (column < 0 || column >= columnCount())
        return false;
    const int c = column + grid.FixedCols();
    grid.SetSelection({c, grid.FixedRows(), c, grid.RowCount() - 1});
    return true;
}

// The grid always has a current cell inside its selection: unselecting
// leaves the current cell alone.
bool GridAccessible::unselectRow(int row)
{
    TCellEdi& grid = Widget()->Grid();
    if (!isRowSelected(row))
        return false;
    grid.SetSelection({grid.Col(), grid.Row(), grid.Col(), grid.Row()});
    return true;
}

bool GridAccessible::unselectColumn(int column)
{
    TCellEdi& grid = Widget()->Grid();
    if (!isColumnSelected(column))
        return false;
    grid.SetSelection({grid.Col(), grid.Row(), grid.Col(), grid.Row()});
    return true;
}

// ---- GridCellAccessible ----

GridCellAccessible::GridCellAccessible(TCellEdiWidget* widget, int col, int row)
    : widget_(widget), col_(col), row_(row)
{
}

bool GridCellAccessible::isValid() const
{
    // Only upper bounds are checked: Cell() creates cells only at non-negative coordinates, while
    // the grid's counts may drop later.
    return widget_ && col_ < widget_->Grid().ColCount() && row_ < widget_->Grid().RowCount();
}

GridAccessible* GridCellAccessible::Table() const
{
    // The table is looked up through Qt on each call instead of being stored, so a cell never
    // holds a pointer to it.
    return widget_ ? dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(widget_.data())) : nullptr;
}

QWindow* GridCellAccessible::window() const { return widget_ ? widget_->window()->windowHandle() : nullptr; }

QAccessibleInterface* GridCellAccessible::parent() const { return Table(); }

QString GridCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    TCellEdi& grid = widget_->Grid();
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(grid.ReadableText(col_, row_));
    case QAccessible::Description:
        return QString::fromStdString(grid.ReadableHeaders(col_, row_));
    default:
        return {};
    }
}

QRect GridCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const TRect r = widget_->Grid().CellRect(col_, row_);
    // A cell with no area on screen, for example one scrolled out of view, reports an empty
    // rectangle.
    if (r.Width() <= 0 || r.Height() <= 0)
        return {};
    // Accessible rectangles are in screen coordinates, so the viewport-relative cell corner is
    // mapped to global.
    const QPoint topLeft = widget_->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
    return QRect(topLeft, QSize(r.Width(), r.Height()));
}

QAccessible::Role GridCellAccessible::role() const
{
    if (!isValid())
        return QAccessible::Cell;
    const TCellEdi& grid = widget_->Grid();
    // A corner cell, fixed in both directions, falls through to a plain Cell.
    if (row_ < grid.FixedRows() && col_ >= grid.FixedCols())
        return QAccessible::ColumnHeader;
    if (col_ < grid.FixedCols() && row_ >= grid.FixedRows())
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const TCellEdi& grid = widget_->Grid();
    const bool data = col_ >= grid.FixedCols() && row_ >= grid.FixedRows();
    const TRect r = grid.CellRect(col_, row_);
    // A cell with no visible area, or any cell of a hidden widget, is marked both invisible and
    // offscreen.
    if (r.Width() <= 0 || r.Height() <= 0 || !widget_->isVisible()) {
        s.invisible = true;
        s.offscreen = true;
    }
    // Only data cells can be focused or selected; fixed cells report neither.
    if (data) {
        s.focusable = true;
        s.selectable = true;
        s.selected = isSelected();
        s.focused = widget_->hasFocus() && grid.Col() == col_ && grid.Row() == row_;
    }
    return s;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    // Any other interface type gives null.
    return nullptr;
}

bool GridCellAccessible::isSelected() const
{
    // Fixed cells inside the selection rectangle still report unselected, matching state().
    return isValid() && col_ >= widget_->Grid().FixedCols() && row_ >= widget_->Grid().FixedRows() &&
           widget_->Grid().Selection().Contains(col_, row_);
}

// The fixed cells that say something, the nearest first: a window may keep
// its titles in a fixed data row and leave the header row above it empty.
QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const
{
    GridAccessible* table = Table();
    if (!table || !isValid() || row_ < widget_->Grid().FixedRows())
        return {};
    QList<QAccessibleInterface*> cells;
    // Starts at the fixed row nearest the data and walks upward, skipping fixed cells whose text
    // is empty.
    for (int r = widget_->Grid().FixedRows() - 1; r >= 0; --r)
        if (!widget_->Grid().ReadableText(col_, r).empty())
            cells.append(table->Cell(col_, r));
    return cells;
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const
{
    GridAccessible* table = Table();
    if (!table || !isValid() || col_ < widget_->Grid().FixedCols())
        return {};
    QList<QAccessibleInterface*> cells;
    for (int c = widget_->Grid().FixedCols() - 1; c >= 0; --c)
        if (!widget_->Grid().ReadableText(c, row_).empty())
            cells.append(table->Cell(c, row_));
    return cells;
}

// Gives -1 once the widget is gone; fixed cells get negative indices.
int GridCellAccessible::columnIndex() const { return widget_ ? col_ - widget_->Grid().FixedCols() : -1; }

int GridCellAccessible::rowIndex() const { return widget_ ? row_ - widget_->Grid().FixedRows() : -1; }
