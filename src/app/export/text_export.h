#pragma once

#include <string>

class TCellEdi;

// Text and HTML of a table whose content events are bound.

// The character set of an exported text file.
enum class TextEncoding { Utf8, Cp1250 };

// The data cells as a spreadsheet reads them back: tab-separated, rows
// ended by CR LF, a cell holding a tab, a quote or a line break in double
// quotes with its quotes doubled, "....." (an empty cell on screen) empty.
// Returns the file's bytes in the encoding asked for (no byte-order mark).
std::string TableText(TCellEdi& grid, TextEncoding encoding = TextEncoding::Utf8);
// A page holding the grid's HTML table (colours, rules between cells) under
// the title, its Windows-1250 charset declared; empty cells empty.
std::string TableHtml(TCellEdi& grid, const std::string& title);
