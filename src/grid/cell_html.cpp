/*
 * Renders the grid as an HTML table, with one tr per grid row and a th or td per cell. to_html
 * asks the grid's content handlers for each cell's text through RaiseContent and HTML-escapes that
 * text with AppendHtmlEscaped. When the colours flag is set, AppendBgColor adds a background
 * colour to each cell.
 */
#include "grid/cell_edi.h"
#include "grid/html_text.h"

#include <cstdio>

namespace {

void AppendBgColor(std::string& out, TColor color)
{
    char hex[8];
    // The buffer fits '#', six hex digits and the terminator; for example, red 255, green 0 and
    // blue 16 give "#FF0010".
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
    out += " bgcolor=";
    out += hex;
}

} // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text)
{
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
            break;
        }
    }
}

// Grid index 0 is the header column or row, so handlers get data indexes one lower; for example,
// col 3, row 0 calls OnTopInfo with 2.
void TCellEdi::RaiseContent(int col, int row, TTekstOczka& ato)
{
    if (col == 0 && row == 0)
        return; // the corner has no content event
    if (col == 0) {
        if (OnLeftInfo)
            OnLeftInfo(*this, row - 1, ato);
    } else if (row == 0) {
        if (OnTopInfo)
            OnTopInfo(*this, col - 1, ato);
    } else if (OnOczko) {
        OnOczko(*this, col - 1, row - 1, ato);
    }
}

void TCellEdi::to_html(std::string& out, bool colours, int cellSpacing, bool rules, bool link)
{
    out += "<table cellspacing=\"";
    out += std::to_string(cellSpacing);
    out += '"';
    out += rules ? " rules=all" : " rules=none";
    out += ">\r\n";

    // A header row or column is written only when a handler can fill it; otherwise the loop starts
    // at index 1.
    const int r0 = OnTopInfo ? 0 : 1;
    const int c0 = OnLeftInfo ? 0 : 1;
    for (int row = r0; row < RowCount(); ++row) {
        out += "<tr>";
        for (int col = c0; col < ColCount(); ++col) {
            TTekstOczka cell;
            // The first cell written carries the maker text instead of grid content, and it is
            // appended unescaped so the link markup stays intact.
            const bool makerMark = row == r0 && col == c0;
            if (makerMark) {
                cell.SetCellText(0, link ? std::string("<a href=\"") + MakerAddress + "\">Merin</a>" : "Merin");
            } else {
                RaiseContent(col, row, cell);
            }

            const char* tag = col < FixedCols() || row < FixedRows() ? "th" : "td";
            out += '<';
            out += tag;
            if (colours)
                AppendBgColor(out, cell.Cells.Empty() ? clWhite : cell.Cells[0].Color);
            out += '>';
            for (std::size_t k = 0; k < cell.Cells.Size(); ++k) {
                if (k > 0)
                    out += "<br>";
                const std::string& text = cell.Cells[k].Text;
                // Empty parts are shown as "...".
                if (text.empty())
                    out += "...";
                else if (makerMark)
                    out += text;
                else
                    AppendHtmlEscaped(out, text);
            }
            out += "</";
            out += tag;
            out += '>';
        }
        out += "</tr>\r\n";
    }
    out += "</table>\r\n";
}
