#pragma once

#include "grid/base_grid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class TCellEdiWidget;

// The grid as a table to screen readers (AT-SPI on Linux). Rows and columns
// are the scrolling ones; the fixed rows and columns are the column and row
// headers. Children are every grid cell, row by row, headers included:
// child i is grid cell (i % ColCount, i / ColCount). A cell reads its text
// as Copy gives it and its headers as its description; the current cell is
// the focused child and the selection is selected.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(TCellEdiWidget* widget);
    ~GridAccessible() override;

    // Makes every TCellEdiWidget answer through this class; once per run.
    static void InstallFactory();

    // The accessible of grid cell (col, row), made on first use and kept
    // until the cell leaves the grid; null outside the grid.
    QAccessibleInterface* Cell(int col, int row) const;
    int ChildIndex(int col, int row) const;
    // Drops the cells that are no longer inside the grid.
    void ForgetCellsOutside(int colCount, int rowCount);
    // Tells listeners that the cells made so far inside `cells` read anew.
    void AnnounceChanged(const TGridRect& cells);

    // QAccessibleInterface
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    TCellEdiWidget* Widget() const;

private:
    // Grid cells by grid position (col, row), as accessible ids.
    mutable QHash<QPair<int, int>, QAccessible::Id> cells_;
};

// One grid cell (a header, the corner or a data cell) for screen readers.
// It holds its grid position; everything it says is read from the grid when
// asked, so it never goes stale.
class GridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(TCellEdiWidget* widget, int col, int row);

    int Col() const { return col_; }
    int Row() const { return row_; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    GridAccessible* Table() const;

    QPointer<TCellEdiWidget> widget_;
    int col_;
    int row_;
};
