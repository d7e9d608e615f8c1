// The grid as screen readers see it, through Qt's accessibility interfaces
// (what the AT-SPI bridge forwards): table size, cell texts as Copy gives
// them, headers, the focused and selected cells.

#include "grid_fixture.h"

#include "model/cp1250.h"

#include <QAccessible>
#include <string>


class GridAccessibleTest : public GridWidgetTest {
protected:
    void SetUp() override
    {
        GridWidgetTest::SetUp();
        grid.OnLeftInfo = [](TCellEdi&, int y, TTekstOczka& cell) {
            cell.SetCellText(0, y == 0 ? "Pon 8:45-8:55" : "Wt\r\n" + std::to_string(y));
        };
        grid.OnTopInfo = [](TCellEdi&, int x, TTekstOczka& cell) {
            cell.SetCellText(0, x == 0 ? "Parter" : "Rejon " + std::to_string(x));
        };
        // Copy gives the teacher's name; the cell itself shows more.
        grid.OnOczkoToClipboard = [](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
            txt = x == 0 && y == 0 ? "Andrzej Baran" : "\xA3ucja " + std::to_string(x) + "," + std::to_string(y);
        };
        table = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_NE(table, nullptr);

    }

    QAccessibleInterface* table = nullptr;
};

TEST_F(GridAccessibleTest, ReadsAsATableOfDataCellsWithTheirHeaders)
{
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* t = table->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 40);
    EXPECT_EQ(t->columnCount(), 6);

    QAccessibleInterface* first = t->cellAt(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Cell);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("Andrzej Baran"));
    EXPECT_EQ(first->text(QAccessible::Description), QStringLiteral("Pon 8:45-8:55, Parter"));
    QAccessibleTableCellInterface* c = first->tableCellInterface();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->columnHeaderCells().size(), 1);
    EXPECT_EQ(c->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(c->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("Pon 8:45-8:55"));
    EXPECT_EQ(c->columnHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("Parter"));

    // Windows-1250 becomes Unicode; a header's line break reads as a space.
    QAccessibleInterface* other = t->cellAt(3, 2);
    EXPECT_EQ(other->text(QAccessible::Name), QStringLiteral("Łucja 2,3"));
    EXPECT_EQ(other->text(QAccessible::Description), QStringLiteral("Wt 3, Rejon 2"));
    EXPECT_EQ(other->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(other->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(t->rowDescription(3), QStringLiteral("Wt 3"));

    // Children run row by row over the whole grid, headers first.
    EXPECT_EQ(table->childCount(), 7 * 41);
    EXPECT_EQ(table->indexOfChild(other), 4 * 7 + 3);
    EXPECT_EQ(table->child(4 * 7 + 3), other);
    EXPECT_EQ(t->cellAt(0, 0), first) << "a cell keeps its accessible";

    // Without a copy handler a cell reads what it shows.
    grid.OnOczkoToClipboard = nullptr;
    EXPECT_EQ(t->cellAt(1, 4)->text(QAccessible::Name), QStringLiteral("4,1"));
}

// The events that follow these changes need an active accessibility bus
// (Qt sends none on the offscreen platform): tests/atspi hears them.
TEST_F(GridAccessibleTest, TheCurrentCellIsFocusedAndTheSelectionSelected)
{
    QTest::keyClick(&widget, Qt::Key_Down);
    QTest::keyClick(&widget, Qt::Key_Right);
    QAccessibleInterface* focus = table->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name), QStringLiteral("Łucja 1,1"));
    EXPECT_TRUE(focus->state().focused);
    EXPECT_FALSE(table->tableInterface()->cellAt(1, 0)->state().focused);

    QTest::keyClick(&widget, Qt::Key_Right, Qt::ShiftModifier);
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->selectedCellCount(), 2);
    EXPECT_TRUE(t->cellAt(1, 2)->state().selected);
    EXPECT_FALSE(t->cellAt(2, 2)->state().selected);
    EXPECT_TRUE(t->selectedRows().isEmpty());

    // A reader selects a whole row.
    ASSERT_TRUE(t->selectRow(5));
    EXPECT_TRUE(t->isRowSelected(5));
    EXPECT_EQ(t->selectedRows(), QList<int>{5});
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 6, 6, 6}));
    EXPECT_FALSE(t->selectRow(40));
}

TEST_F(GridAccessibleTest, CellsOutsideAShrunkGridTurnInvalid)
{
    QAccessibleInterface* last = table->tableInterface()->cellAt(39, 5);
    ASSERT_TRUE(last->isValid());
    grid.SetIly(10);
    EXPECT_EQ(table->tableInterface()->rowCount(), 10);
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(last->text(QAccessible::Name), QString());
    EXPECT_EQ(table->tableInterface()->cellAt(39, 5), nullptr);
}

// The duty plan keeps its titles in a fixed data row and column and leaves
// the header row and column empty: those titles are the headers.
TEST_F(GridAccessibleTest, TitlesInFixedDataCellsAreTheHeaders)
{
    grid.OnLeftInfo = nullptr;
    grid.OnTopInfo = nullptr;
    grid.SetFixedCols(2);
    grid.SetFixedRows(2);
    grid.OnOczkoToClipboard = [](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
        txt = x == 0 ? "Pon " + std::to_string(y) : y == 0 ? "Rejon " + std::to_string(x) : "N" + std::to_string(x * 100 + y);
    };
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->rowCount(), 39);
    EXPECT_EQ(t->columnCount(), 5);
    QAccessibleInterface* cell = t->cellAt(0, 0);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("N101"));
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("Pon 1, Rejon 1"));
    ASSERT_EQ(cell->tableCellInterface()->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(cell->tableCellInterface()->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("Pon 1"));
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 0);
    EXPECT_EQ(t->columnDescription(2), QStringLiteral("Rejon 3"));

    ASSERT_TRUE(t->selectColumn(2));
    EXPECT_EQ(grid.Selection(), (TGridRect{4, 2, 4, 40}));
    EXPECT_EQ(t->selectedColumns(), QList<int>{2});
}
