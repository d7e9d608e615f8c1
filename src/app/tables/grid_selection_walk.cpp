/*
 * Hands the duty commands' selection walk straight to the grid's own selection iterator.
 */
#include "app/tables/grid_selection_walk.h"

#include "grid/cell_edi.h"

void GridSelectionWalk::Begin() { grid_.ini_sel_iterator(0); }

bool GridSelectionWalk::Next(int& x, int& y) { return grid_.sel_iterator(x, y); }
