/*
 * Moves cell contents between the table, the system clipboard, a private binary stream and text
 * files. Copy and export go through oczka_to_txt, which asks OnOczkoToClipboard for each cell and
 * joins the answers with tabs and CR LF. Paste reads either the stream, whose records carry cell
 * offsets for OnClipboardToOczko, or clipboard text, which PasteText splits back into cells
 * starting at the cursor. Texts stay Windows-1250 bytes inside and are converted to or from wide
 * text only at the system clipboard.
 */
#include "grid/cell_edi.h"

#include "model/cp1250.h"
#include "model/safe_file.h"
#include "platform/clipboard.h"

#include <cstdint>

namespace {

// Line breaks of a cell text as single line feeds: CR LF and a lone CR
// both become LF.
void NormalizeLineBreaks(std::string& text)
{
    // Compacts in place: out never passes i, so each byte is written over one already read. For
    // example, a CR LF b CR c becomes a LF b LF c.
    std::string::size_type out = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r') {
            text[out++] = '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            text[out++] = ch;
        }
    }
    text.resize(out);
}

} // namespace

void TCellEdi::do_schowka()
{
    // KeyDown takes the key by reference and may zero it, so it needs a variable rather than a
    // literal.
    std::uint16_t key = 'C';
    KeyDown(key, TShiftState(ssCtrl));
}

void TCellEdi::ze_schowka()
{
    std::uint16_t key = 'V';
    KeyDown(key, TShiftState(ssCtrl));
}

std::string TCellEdi::oczka_to_txt(bool useSelection, int x1, int y1, int x2, int y2)
{
    if (useSelection) {
        const TGridRect& sel = Selection();
        // Grid selection bounds include the header: the data start is Left - 1, and the inclusive
        // grid Right is the exclusive data end. Grid columns 2 ... 4 give x1 1 and x2 4, which are
        // data columns 1 ... 3.
        x1 = sel.Left - 1;
        x2 = sel.Right;
        y1 = sel.Top - 1;
        y2 = sel.Bottom;
    } else {
        // An end of zero or less, or one past the table, means up to the last column (row).
        if (x2 <= 0 || x2 > Ilx())
            x2 = Ilx();
        if (y2 <= 0 || y2 > Ily())
            y2 = Ily();
    }
    std::string out;
    std::string t;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            t.clear();
            // Without a handler every cell stays empty and only the separators are written.
            if (OnOczkoToClipboard)
                OnOczkoToClipboard(*this, x, y, t, nullptr);
            NormalizeLineBreaks(t);
            // Only a cell that holds a line break is quoted, and only in spreadsheet style; its
            // inner breaks stay single LF.
            if (schowekExcelStyl_ && t.find('\n') != std::string::npos) {
                out += '"';
                out += t;
                out += '"';
            } else {
                out += t;
            }
            out += '\t';
        }
        // Drops the tab after the row's last cell; when the range has no columns there is no tab
        // to drop.
        if (x1 < x2)
            out.pop_back();
        out += "\r\n";
    }
    return out;
}

bool TCellEdi::to_txt_file(const std::string& fileName, int x1, int y1, int x2, int y2)
{
    if (!OnOczkoToClipboard)
        return false;
    const std::string text = oczka_to_txt(false, x1, y1, x2, y2);
    // The bytes are written as they are, still in Windows-1250.
    return WriteFileSafely(fileName, std::vector<std::uint8_t>(text.begin(), text.end())).Ok();
}

void TCellEdi::ExportToTxtFile()
{
    std::string file;
    int x1 = 0;
    int y1 = 0;
    int x2 = Ilx();
    int y2 = Ily();
    // The handler may choose the file and narrow the range from the whole table.
    OnToTxtFile(*this, file, x1, y1, x2, y2);
    to_txt_file(file, x1, y1, x2, y2);
}

void TCellEdi::Copy()
{
    const TGridRect& sel = Selection();
    if (schowekFile_) {
        clipStream_.Clear();
        const int left = sel.Left - 1;
        const int top = sel.Top - 1;
        std::string txt;
        for (int y = top; y < sel.Bottom; ++y)
            for (int x = left; x < sel.Right; ++x) {
                // Each record starts with the cell's offset from the selection's top-left corner,
                // and the handler then appends its own data.
                clipStream_.WriteInt32(x - left);
                clipStream_.WriteInt32(y - top);
                OnOczkoToClipboard(*this, x, y, txt, &clipStream_);
            }
    }
    // The text copy is made in both modes, so the system clipboard always receives plain text.
    const std::string text = oczka_to_txt(true);
    if (Clipboard* clipboard = Host() ? Host()->SystemClipboard() : nullptr)
        clipboard->SetText(Cp1250ToWide(text));
}

void TCellEdi::Paste()
{
    if (schowekFile_) {
        clipStream_.Rewind();
        const int left = Selection().Left - 1;
        const int top = Selection().Top - 1;
        std::string txt;
        while (clipStream_.Position() < clipStream_.Size()) {
            std::int32_t dx = 0;
            std::int32_t dy = 0;
            if (!clipStream_.ReadInt32(dx) || !clipStream_.ReadInt32(dy))
                break;
            // Offsets are added in 64 bits to the current selection's top-left corner, so a block
            // lands wherever the selection now starts. A record cut short ends the loop.
            OnClipboardToOczko(*this, static_cast<int>(static_cast<std::int64_t>(left) + dx),
                               static_cast<int>(static_cast<std::int64_t>(top) + dy), txt, &clipStream_);
        }
        // In stream mode the system clipboard is never read.
        return;
    }
    Clipboard* clipboard = Host() ? Host()->SystemClipboard() : nullptr;
    if (!clipboard)
        return;
    std::wstring text = clipboard->Text();
    // Longer text is cut to MaxClipboardChars characters.
    if (text.size() > static_cast<std::size_t>(MaxClipboardChars))
        text.resize(static_cast<std::size_t>(MaxClipboardChars));
    PasteText(text);
}

// Spreadsheet text: tabs between cells, line feeds between rows (carriage
// returns ignored), double quotes around cells that hold line breaks.
void TCellEdi::PasteText(const std::wstring& text)
{
    const int baseX = Kurx();
    const int baseY = Kury();
    int i = 0;
    int j = 0;
    bool quoting = false;
    std::string cell;
    // Refreshes the delivered cell, then empties the buffer whether or not a cell was delivered.
    auto deliver = [&] {
        if (i < Ilx() && j < Ily()) {
            OnClipboardToOczko(*this, baseX + i, baseY + j, cell, nullptr);
            OdswiezCell(baseX + i, baseY + j);
        }
        cell.clear();
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const wchar_t ch = text[k];
        switch (ch) {
        case L'\t':
            // A tab just before a CR ends no cell, so a trailing tab before a line end adds no
            // empty cell; the LF then delivers the cell.
            if (k + 1 < text.size() && text[k + 1] == L'\r')
                break;
            deliver();
            ++i;
            break;
        case L'\n':
            if (quoting) {
                // A line feed inside quotes stays in the cell as CR LF.
                cell += "\r\n";
            } else {
                deliver();
                i = 0;
                ++j;
            }
            break;
        case L'\r':
            break;
        case L'"':
            // Quote characters never enter the cell text; they only toggle quoting, and only in
            // spreadsheet style.
            if (schowekExcelStyl_)
                quoting = !quoting;
            break;
        default:
            cell += UnicodeToCp1250(static_cast<char32_t>(ch));
            break;
        }
    }
}
