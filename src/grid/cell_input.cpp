#include "grid/cell_edi.h"

#include "model/cp1250.h"
#include "platform/clipboard.h"

namespace {

bool IsNavigationKey(std::uint16_t key)
{
    return key >= VirtualKey::PageUp && key <= VirtualKey::Down;
}

// Letter tests look at the low byte of the key code only.
bool IsLetter(std::uint16_t key, char letter)
{
    return (key & 0xFF) == static_cast<unsigned char>(letter);
}

// Typed characters reach the windows as Windows-1250 codes.
std::uint16_t CharToCp1250Code(wchar_t ch)
{
    if (ch >= 0 && ch < 128)
        return static_cast<std::uint16_t>(ch);
    return static_cast<unsigned char>(UnicodeToCp1250(static_cast<char32_t>(ch)));
}

wchar_t Cp1250CodeToChar(std::uint16_t code)
{
    const auto byte = static_cast<unsigned char>(code & 0xFF);
    if (byte < 128)
        return static_cast<wchar_t>(byte);
    return static_cast<wchar_t>(Cp1250ToUnicode(static_cast<char>(byte)));
}

} // namespace

// ---- Keyboard ----

void TCellEdi::KeyDown(std::uint16_t& Key, TShiftState Shift)
{
    // The mark belongs to this key's own character. A consumed key that types
    // none (Delete, F-keys) must not swallow the character of a later key.
    keyConsumed_ = false;
    if (IsNavigationKey(Key)) {
        BaseGrid::KeyDown(Key, Shift);
        return;
    }
    const bool alt = Shift.Contains(ssAlt);
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool shift = Shift.Contains(ssShift);

    const bool pasteKey = !alt && ((shift && Key == VirtualKey::Insert) || (ctrl && IsLetter(Key, 'V')));
    if (pasteKey && OnClipboardToOczko) {
        const Clipboard* clipboard = Host() ? Host()->SystemClipboard() : nullptr;
        if (schowekFile_ || (clipboard && clipboard->HasText())) {
            Paste();
            if (OnPasteDone)
                OnPasteDone(*this);
            Key = 0;
            keyConsumed_ = true;
            return;
        }
    }
    const bool copyKey = !alt && ((ctrl && Key == VirtualKey::Insert) || (ctrl && IsLetter(Key, 'C')));
    if (copyKey && OnOczkoToClipboard) {
        Copy();
        Key = 0;
        keyConsumed_ = true;
        return;
    }
    // The keyboard's way to what only a header click did: Alt+Enter is the
    // corner (the table's appearance), Ctrl+Enter the title of the cursor's
    // column (sorting, where a title sorts). Button 0: the keyboard.
    if (Key == VirtualKey::Return && alt != ctrl) {
        if (alt && OnLeftTopAkcja) {
            Key = 0;
            keyConsumed_ = true;
            OnLeftTopAkcja(*this, 0, Shift);
            return;
        }
        if (ctrl && OnTopInfoAkcja) {
            Key = 0;
            keyConsumed_ = true;
            OnTopInfoAkcja(*this, Kurx(), 0, Shift);
            return;
        }
    }
    // The keyboard's right click: the context-menu key or Shift+F10 act on
    // the cursor cell as a right click on it does (the opposite step, the
    // helper view), with the pointer taken at the cell's middle.
    if ((Key == VirtualKey::Apps && !alt && !ctrl) || (Key == VirtualKey::F10 && shift && !alt && !ctrl)) {
        Key = 0;
        keyConsumed_ = true;
        if (Col() > 0 && Row() > 0 && Col() < ColCount() && Row() < RowCount()) {
            const TRect r = CellRect(Col(), Row());
            ActOnCursorCell(mbRight, {}, (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2);
        }
        return;
    }
    if (Key == VirtualKey::F5 && OnToTxtFile) {
        ExportToTxtFile();
        Key = 0;
        keyConsumed_ = true;
        return;
    }

    if (OnAkcja) {
        // A key without a code (0) cannot be consumed: only a handler that
        // clears a real code does that.
        const bool hadCode = Key != 0;
        OnAkcja(*this, Kurx(), Kury(), Key, 0, Shift);
        if (hadCode && Key == 0) {
            keyConsumed_ = true;
            return;
        }
    }
    if (Key == VirtualKey::Delete) {
        Key = DeleteAsChar;
        if (OnAkcjaEdit)
            OnAkcjaEdit(*this, Kurx(), Kury(), Key, 0);
        if (Key == DeleteAsChar)
            Key = VirtualKey::Delete;
    }
    BaseGrid::KeyDown(Key, Shift);
}

void TCellEdi::KeyPress(wchar_t& Key)
{
    if (!keyConsumed_ && OnAkcjaEdit) {
        std::uint16_t code = CharToCp1250Code(Key);
        const std::uint16_t typed = code;
        OnAkcjaEdit(*this, Kurx(), Kury(), code, 0);
        if (code != typed)
            Key = code == 0 ? L'\0' : Cp1250CodeToChar(code);
    }
    keyConsumed_ = false;
    BaseGrid::KeyPress(Key);
}

// ---- Mouse ----

void TCellEdi::MouseDown(int Button, TShiftState Shift, int X, int Y)
{
    const TGridCoord cell = MouseCoord(X, Y);
    const int col = cell.X;
    const int row = cell.Y;
    const TGridOptions options = Options();

    if (col == 0 && row == 0) {
        if (OnLeftTopAkcja) {
            OnLeftTopAkcja(*this, Button + 1, Shift);
        } else if (options.Contains(goRangeSelect)) {
            SetSelection({1, 1, ColCount() - 1, RowCount() - 1});
            OdswiezAll();
        }
        return;
    }
    if (col == 0 && row > 0) {
        if (options.Contains(goRowSizing) && SizingAt(X, Y).What == TSizingHit::Row) {
            BaseGrid::MouseDown(Button, Shift, X, Y);
        } else if (OnLeftInfoAkcja) {
            OnLeftInfoAkcja(*this, row - 1, Button + 1, Shift);
        } else if (options.Contains(goRowMoving)) {
            dragRow_ = row;
            if (Host()) {
                savedCursor_ = Host()->GetScreenCursor();
                Host()->SetScreenCursor(ScreenCursor::Drag);
            }
        } else if (options.Contains(goRangeSelect)) {
            SetSelection({1, row, ColCount() - 1, row});
            InvalidateColRange(row);
        }
        return;
    }
    if (row == 0 && col > 0) {
        if (options.Contains(goColSizing) && SizingAt(X, Y).What == TSizingHit::Column) {
            BaseGrid::MouseDown(Button, Shift, X, Y);
        } else if (OnTopInfoAkcja) {
            OnTopInfoAkcja(*this, col - 1, Button + 1, Shift);
        } else if (options.Contains(goColMoving)) {
            dragCol_ = col;
            if (Host()) {
                savedCursor_ = Host()->GetScreenCursor();
                Host()->SetScreenCursor(ScreenCursor::Drag);
            }
        } else if (options.Contains(goRangeSelect)) {
            SetSelection({col, 1, col, RowCount() - 1});
            InvalidateRowRange(col);
        }
        return;
    }
    if (col > 0 && row > 0 && col == Col() && row == Row()) {
        const TRect r = CellRect(col, row);
        ActOnCursorCell(Button, Shift, X - r.Left, Y - r.Top);
        return;
    }
    BaseGrid::MouseDown(Button, Shift, X, Y);
}

void TCellEdi::ActOnCursorCell(int Button, TShiftState Shift, int xm, int ym)
{
    const int x = Col() - 1;
    const int y = Row() - 1;
    if (OnAkcja) {
        std::uint16_t key = 0;
        OnAkcja(*this, x, y, key, Button + 1, Shift);
    }
    if (OnAkcjaEdit) {
        std::uint16_t key = 0;
        OnAkcjaEdit(*this, x, y, key, Button + 1);
    }
    if (OnMyszWOczkuAkcja)
        OnMyszWOczkuAkcja(*this, x, y, xm, ym, Button + 1);
}

void TCellEdi::MouseUp(int Button, TShiftState Shift, int X, int Y)
{
    const TGridCoord cell = MouseCoord(X, Y);
    const TGridOptions options = Options();
    // A drop counts only on a header cell of the right kind.
    if (cell.Y == 0 && cell.X >= 0 && options.Contains(goColMoving) && dragCol_ != -1 && OnPrzeniesionoCol)
        OnPrzeniesionoCol(*this, dragCol_ - 1, cell.X - 1);
    else if (cell.X == 0 && cell.Y > 0 && options.Contains(goRowMoving) && dragRow_ != -1 && OnPrzeniesionoRow)
        OnPrzeniesionoRow(*this, dragRow_ - 1, cell.Y - 1);
    dragCol_ = -1;
    dragRow_ = -1;
    if (Host()) {
        Host()->SetScreenCursor(savedCursor_);
        Host()->ProcessMessages();
    }
    BaseGrid::MouseUp(Button, Shift, X, Y);
}

void TCellEdi::MouseMove(TShiftState Shift, int X, int Y)
{
    const TGridCoord cell = MouseCoord(X, Y);
    const int col = cell.X;
    const int row = cell.Y;
    if (turboMyszRuch_)
        HighlightHeaders(col, row);
    if (OnMyszRuszona && (col != mouseCol_ || row != mouseRow_))
        OnMyszRuszona(*this, col - 1, row - 1, mouseCol_ - 1, mouseRow_ - 1);
    else
        BaseGrid::MouseMove(Shift, X, Y);
    if (col >= 0)
        mouseCol_ = col;
    if (row >= 0)
        mouseRow_ = row;
}

void TCellEdi::MouseLeave() { UnlightHeaders(); }

void TCellEdi::SetTurboMyszRuch(bool on)
{
    turboMyszRuch_ = on;
    if (!on)
        UnlightHeaders();
}

void TCellEdi::UnlightHeaders()
{
    const int col = litCol_;
    const int row = litRow_;
    litCol_ = -1;
    litRow_ = -1;
    if (col >= 0 && col < ColCount())
        InvalidateCell(col, 0);
    if (row >= 0 && row < RowCount())
        InvalidateCell(0, row);
}

// The header cells of the column and row under the mouse show the highlight
// colour at once; the ones the mouse left are repainted normally. A column
// is lit again when the mouse comes back into it after leaving the grid.
void TCellEdi::HighlightHeaders(int col, int row)
{
    if (col >= 0 && col != litCol_) {
        if (litCol_ >= 0 && litCol_ < ColCount())
            InvalidateCell(litCol_, 0);
        litCol_ = col;
        PaintHeaderNow(col, 0);
    }
    if (row >= 0 && row != litRow_) {
        if (litRow_ >= 0 && litRow_ < RowCount())
            InvalidateCell(0, litRow_);
        litRow_ = row;
        PaintHeaderNow(0, row);
    }
}

void TCellEdi::PaintHeaderNow(int col, int row)
{
    if (!Host())
        return;
    const TRect rect = CellRect(col, row);
    if (rect.Width() > 0 && rect.Height() > 0)
        Host()->RepaintNow(rect);
}

// ---- Selection iterator ----

void TCellEdi::ini_sel_iterator(int mode)
{
    iterCol_ = Selection().Left - 1;
    iterRow_ = Selection().Top - 1;
    iterMode_ = mode;
}

bool TCellEdi::sel_iterator(int& x, int& y)
{
    const TGridRect& sel = Selection();
    switch (iterMode_) {
    case 0:
        while (iterCol_ < sel.Right) {
            if (iterRow_ < sel.Bottom) {
                x = iterCol_;
                y = iterRow_++;
                return true;
            }
            iterRow_ = sel.Top - 1;
            ++iterCol_;
        }
        return false;
    case 1:
        if (iterCol_ < sel.Right) {
            x = iterCol_++;
            y = iterRow_;
            return true;
        }
        return false;
    case 2:
        if (iterRow_ < sel.Bottom) {
            x = iterCol_;
            y = iterRow_++;
            return true;
        }
        return false;
    default:
        return false;
    }
}
