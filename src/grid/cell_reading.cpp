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
    const bool data = col >= FixedCols() && row >= FixedRows();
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
    const std::string top = row >= FixedRows() ? ReadableText(col, 0) : std::string();
    const std::string left = col >= FixedCols() ? ReadableText(0, row) : std::string();
    if (top.empty() || left.empty())
        return top + left;
    return top + ", " + left;
}
