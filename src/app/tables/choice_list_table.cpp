/*
 * Shows the teacher choice list as a one-column grid. Bind hooks the cell and title callbacks and
 * sizes the grid. Refresh sets the row count from the list. Edit hands keys to the list and
 * resizes the grid whenever the list's filter changes.
 */
#include "app/tables/choice_list_table.h"

#include "app/dokument.h"
#include "app/tables/view_cells.h"
#include "grid/cell_edi.h"

void ChoiceListTable::Bind(TCellEdi& grid)
{
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& cell) { CellContent(x, y, cell); };
    grid.OnTopInfo = [](TCellEdi&, int, TTekstOczka& cell) { cell.SetCellText(0, "Nauczyciele"); };
    CopyShownTexts(grid);
    Refresh(grid);
}

void ChoiceListTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(1);
    grid.SetIly(list_.RowCount());
}

ChoiceAction ChoiceListTable::Edit(TCellEdi& grid, int key, int button)
{
    // The list applies the key against the school's teachers. Only a changed filter alters the row
    // count, so only then is the grid resized and repainted whole.
    const ChoiceAction action = list_.HandleEdit(key, button, doc_.Szkola.Nauczle);
    if (action == ChoiceAction::FilterChanged) {
        grid.SetIly(list_.RowCount());
        grid.OdswiezAll();
    }
    return action;
}

int ChoiceListTable::CursorTeacher(const TCellEdi& grid) const
{
    const TPozycjaMenu* entry = grid.Kury() >= 0 ? list_.EntryAt(static_cast<std::size_t>(grid.Kury())) : nullptr;
    // An entry whose item is not below the current teacher count names nobody, so it gives -1, as
    // a cursor above the first row does.
    return entry && entry->Item < doc_.Szkola.TeacherCount() ? entry->Item : -1;
}

void ChoiceListTable::CellContent(int x, int y, TTekstOczka& cell) const
{
    // Only column 0 carries text; any other column, or a negative row, leaves the cell as the grid
    // prepared it.
    if (x != 0 || y < 0)
        return;
    cell.SetCellText(0, list_.CellText(doc_.Szkola.Nauczle, static_cast<std::size_t>(y)));
}
