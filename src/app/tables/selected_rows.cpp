/*
 * Turns a grid selection into data rows. Grid row 1 is data row 0, and rows are clamped to
 * 0..rowCount−1.
 */
#include "app/tables/selected_rows.h"

#include "grid/cell_edi.h"

#include <algorithm>

std::vector<int> SelectedRows(const TCellEdi& grid, int rowCount)
{
    const TGridRect& selection = grid.Selection();
    std::vector<int> rows;
    const int first = std::max(0, selection.Top - 1);
    const int last = std::min(rowCount - 1, selection.Bottom - 1);
    for (int y = first; y <= last; ++y)
        rows.push_back(y);
    return rows;
}
