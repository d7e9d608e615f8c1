#pragma once

#include <vector>

class TCellEdi;

// The data rows of a grid's selection, top to bottom, each once, limited to
// rows below `rowCount` (the rows that hold a record).
std::vector<int> SelectedRows(const TCellEdi& grid, int rowCount);
