/*
 * Translates Qt key and mouse input into the Windows-style key codes, shift states and button
 * codes the grid acts on. VirtualKeyOf tries its cases in order: letters and digits, function
 * keys, named keys, US punctuation keys, and last the base letter of the typed text. ShiftStateOf,
 * TypesCharacters and MouseButtonOf are independent one-step conversions.
 */
#include "grid/ui/key_codes.h"

#include <QKeyEvent>

namespace {

// Punctuation keys of the US layout with their Windows OEM codes.
std::uint16_t OemKey(int qtKey)
{
    // The unshifted and shifted Qt keys of one physical key give the same code, because the code
    // names the key rather than the character: ';' and ':' both give 186.
    switch (qtKey) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

// The base letter or digit of a typed character: "ą" → 'A', "ł" → 'L'.
std::uint16_t BaseLetterOf(const QString& text)
{
    // A key that types nothing gives 0.
    if (text.isEmpty())
        return 0;
    QChar c = text.at(0);
    // 'ł' has no Unicode decomposition, so it is mapped by hand; 'ą' decomposes into 'a' plus an
    // ogonek and keeps the 'a'.
    if (c == u'ł' || c == u'Ł')
        return 'L';
    const QString decomposed = c.decomposition();
    if (!decomposed.isEmpty())
        c = decomposed.at(0);
    // Upper-casing after decomposition turns 'ą' into 'A' (65); anything outside A–Z and 0–9, such
    // as a symbol, gives 0.
    const char16_t u = c.toUpper().unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return u;
    return 0;
}

} // namespace

std::uint16_t VirtualKeyOf(int qtKey, const QString& text)
{
    // Qt's codes for A–Z and 0–9 equal the ASCII upper-case letters and digits, which the Windows
    // codes also use.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::uint16_t>(qtKey); // the same ASCII codes
    // Both sets number the function keys in one run, so F5 becomes VirtualKey::F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VirtualKey::F1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VirtualKey::Back;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab; the Shift itself is carried by the shift state.
    case Qt::Key_Backtab:
        return VirtualKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VirtualKey::Return;
    case Qt::Key_Shift:
        return VirtualKey::Shift;
    case Qt::Key_Control:
        return VirtualKey::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return VirtualKey::Menu;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return VirtualKey::Escape;
    case Qt::Key_Space:
        return VirtualKey::Space;
    case Qt::Key_PageUp:
        return VirtualKey::PageUp;
    case Qt::Key_PageDown:
        return VirtualKey::PageDown;
    case Qt::Key_End:
        return VirtualKey::End;
    case Qt::Key_Home:
        return VirtualKey::Home;
    case Qt::Key_Left:
        return VirtualKey::Left;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Right:
        return VirtualKey::Right;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return VirtualKey::Insert;
    case Qt::Key_Delete:
        return VirtualKey::Delete;
    case Qt::Key_Menu:
        return VirtualKey::Apps;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        break;
    }
    // Reached only by keys not named above; an OEM code is returned when it is nonzero.
    if (const std::uint16_t oem = OemKey(qtKey))
        return oem;
    // Last resort for keys Qt reports only by their character, such as a Polish letter typed with
    // AltGr.
    return BaseLetterOf(text);
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift << ssShift;
    if (modifiers & Qt::ControlModifier)
        shift << ssCtrl;
    if (modifiers & Qt::AltModifier)
        shift << ssAlt;
    if (buttons & Qt::LeftButton)
        shift << ssLeft;
    if (buttons & Qt::RightButton)
        shift << ssRight;
    if (buttons & Qt::MiddleButton)
        shift << ssMiddle;
    return shift;
}

bool TypesCharacters(const QKeyEvent& event)
{
    // Delete is excluded even when Qt gives it text.
    if (event.text().isEmpty() || event.key() == Qt::Key_Delete)
        return false;
    const Qt::KeyboardModifiers m = event.modifiers();
    // Alt without Ctrl types nothing. Alt with Ctrl still types, so a character entered with
    // Ctrl+Alt reaches the cell.
    return !((m & Qt::AltModifier) && !(m & Qt::ControlModifier));
}

int MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        // Any other button gives -1.
        return -1;
    }
}
