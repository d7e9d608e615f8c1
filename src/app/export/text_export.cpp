/*
 * Turns a grid with bound content events into tab-separated text or an HTML page. TableText asks
 * for every cell over Ily rows and Ilx columns through OnOczkoToClipboard, and quotes cells as a
 * spreadsheet does. TableHtml wraps the grid's own to_html output under the title and blanks the
 * dotted cells.
 */
#include "app/export/text_export.h"

#include "grid/cell_edi.h"
#include "grid/html_text.h"
#include "model/cp1250.h"

namespace {

// A cell's text as a spreadsheet quotes it; line breaks become line feeds.
void AppendCell(std::string& out, const std::string& text)
{
    // The on-screen mark of an empty cell writes nothing.
    if (text == ".....")
        return;
    std::string cell;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF and a lone CR each become one LF, so "a\r\nb" is stored as "a\nb".
        if (text[i] == '\r') {
            cell += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cell += text[i];
        }
    }
    if (cell.find_first_of("\t\n\"") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        // A quote is doubled inside the quoted cell: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string TableText(TCellEdi& grid, TextEncoding encoding)
{
    std::string text;
    for (int y = 0; y < grid.Ily(); ++y) {
        for (int x = 0; x < grid.Ilx(); ++x) {
            if (x > 0)
                text += '\t';
            std::string cell;
            // Without a handler, every cell is written empty.
            if (grid.OnOczkoToClipboard)
                grid.OnOczkoToClipboard(grid, x, y, cell, nullptr);
            AppendCell(text, cell);
        }
        text += "\r\n";
    }
    // The cells arrive in Windows-1250, so only UTF-8 needs a conversion.
    return encoding == TextEncoding::Utf8 ? Cp1250ToUtf8(text) : text;
}

std::string TableHtml(TCellEdi& grid, const std::string& title)
{
    std::string page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n<title>";
    AppendHtmlEscaped(page, title);
    page += "</title>\r\n</head>\r\n<body>\r\n<h1>";
    AppendHtmlEscaped(page, title);
    page += "</h1>\r\n";
    std::string table;
    grid.to_html(table, true, 0, true, false);
    // A cell the window shows as "....." (or the grid writes as "...") is
    // empty in an exported page.
    for (const std::string dots : {">.....<", ">...<"})
        for (std::size_t at = table.find(dots); at != std::string::npos; at = table.find(dots, at + 2))
            table.replace(at, dots.size(), "><");
    page += table;
    page += "</body>\r\n</html>\r\n";
    return page;
}
