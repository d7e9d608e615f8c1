#include "grid/cell_edi.h"

#include "model/cp1250.h"

namespace {

// Appends `text` to `out` with every run of line breaks and tabs as one
// space, a space before it when `out` already holds something.
void AppendAsOneLine(std::string& out, const std::string& text)
{
    bool gap = !out.empty();
    for (char ch : text) {
        if (ch == '\r' || ch == '\n' || ch == '\t') {
            gap = !out.empty();
            continue;
        }
        if (gap) {
            out += ' ';
            gap = false;
        }
        out += ch;
    }
}

std::string ShownTexts(const TTekstOczka& cell)
{
    std::string out;
    for (int i = 0; i < cell.SubCols * cell.SubRows; ++i)
        AppendAsOneLine(out, cell.GetCellText(i));
    return out;
}

} // namespace

std::string TCellEdi::ReadableText(int col, int row)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return {};
    std::string text;
    // Grid row and column 0 are the header events' cells; from 1 on every
    // cell, fixed or not, is a data cell the copy handler knows.
    const bool data = col >= 1 && row >= 1;
    if (data && OnOczkoToClipboard) {
        std::string copied;
        OnOczkoToClipboard(*this, col - 1, row - 1, copied, nullptr);
        AppendAsOneLine(text, copied);
    } else {
        TTekstOczka cell(clWhite, DefaultJust(), DefaultJustVert());
        RaiseContent(col, row, cell);
        text = ShownTexts(cell);
    }
    return Cp1250ToUtf8(text);
}

std::string TCellEdi::ReadableHeaders(int col, int row)
{
    // A window may keep titles in fixed data rows and columns (the duty
    // plan's moments and areas) and leave the header row empty: every fixed
    // cell of the row and column that says something is read.
    std::string left;
    std::string top;
    if (row >= FixedRows())
        for (int c = 0; c < FixedCols(); ++c)
            AppendAsOneLine(left, ReadableText(c, row));
    if (col >= FixedCols())
        for (int r = 0; r < FixedRows(); ++r)
            AppendAsOneLine(top, ReadableText(col, r));
    if (top.empty() || left.empty())
        return left + top;
    return left + ", " + top;
}
