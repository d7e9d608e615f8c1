#pragma once

#include <string>

class TCellEdi;

// Text and HTML of a table whose content events are bound, as the grid
// itself writes them. Both are Windows-1250 bytes, as the grid's F5 file is.

// The data cells as F5 writes them: tab-separated, rows ended by CR LF.
std::string TableText(TCellEdi& grid);
// A page holding the grid's HTML table (colours, rules between cells) under
// the title, its Windows-1250 charset declared.
std::string TableHtml(TCellEdi& grid, const std::string& title);
