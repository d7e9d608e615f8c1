#pragma once

#include "app/export/export_layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TCellEdi;

// A table whose content events are bound as a spreadsheet: one worksheet
// named after the title, a cell per grid cell (the header row and column
// when the table has them) with its sub-cells' texts one per line, the
// first sub-cell's background, bold header cells, the grid's column widths
// and row heights, and the fixed rows and columns frozen. A text that reads
// as a number (minutes, counts, limits, "2,5") is a number; a data column
// whose cells hold two numbers ("4 (0)", "5, 60") is two columns of numbers;
// "....." is empty. The sheet prints on A4 as an export does: the orientation of
// `pages` (Auto decided by the table's pages), fitted to the width or the
// page, the title in the page header and the header rows and columns
// repeated. Returns the file's bytes, or none with the reason in `problem`.
std::optional<std::vector<std::uint8_t>> TableXlsx(TCellEdi& grid, const std::string& title,
                                                   const ExportPageOptions& pages, std::string& problem);
