#pragma once

#include "platform/flag_set.h"

#include <cstdint>

// Keyboard and mouse input as the Windows API describes it. The toolkit layer
// translates its events into these codes, so the code that acts on input is
// written once, against the codes the plan's windows were designed with.

// Modifier keys and mouse buttons held during an input event.
enum TShift : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = TFlagSet<TShift>;

constexpr TShiftState operator|(TShift a, TShift b) { return TShiftState(a) | TShiftState(b); }

// The button of a mouse press or release, Windows numbering. Events of the
// grid add 1 (1 left, 2 right, 3 middle) so that 0 can mean the keyboard.
enum TMouseButton : int {
    mbLeft = 0,
    mbRight = 1,
    mbMiddle = 2,
};

// Windows virtual-key codes. Letters and digits are their upper-case ASCII
// codes ('A' = 65 ... 'Z' = 90, '0' = 48 ... '9' = 57).
namespace VirtualKey {
constexpr std::uint16_t Back = 8;
constexpr std::uint16_t Tab = 9;
constexpr std::uint16_t Return = 13;
constexpr std::uint16_t Shift = 16;
constexpr std::uint16_t Control = 17;
constexpr std::uint16_t Menu = 18; // Alt
constexpr std::uint16_t Escape = 27;
constexpr std::uint16_t Space = 32;
constexpr std::uint16_t PageUp = 33;
constexpr std::uint16_t PageDown = 34;
constexpr std::uint16_t End = 35;
constexpr std::uint16_t Home = 36;
constexpr std::uint16_t Left = 37;
constexpr std::uint16_t Up = 38;
constexpr std::uint16_t Right = 39;
constexpr std::uint16_t Down = 40;
constexpr std::uint16_t Insert = 45;
constexpr std::uint16_t Delete = 46;
constexpr std::uint16_t F1 = 112;
constexpr std::uint16_t F5 = 116;
constexpr std::uint16_t F10 = 121;
constexpr std::uint16_t Apps = 93; // the context-menu key
constexpr std::uint16_t A = 'A';
constexpr std::uint16_t Y = 'Y';
constexpr std::uint16_t Z = 'Z';
} // namespace VirtualKey

// A typed character as the grid's OnAkcjaEdit receives it: the character's
// Windows-1250 code; Backspace, Enter and Esc keep their key codes (8, 13, 27)
// and Delete arrives as "~".
namespace TypedChar {
constexpr std::uint16_t Back = VirtualKey::Back;
constexpr std::uint16_t Return = VirtualKey::Return;
constexpr std::uint16_t Escape = VirtualKey::Escape;
constexpr std::uint16_t Delete = '~';
} // namespace TypedChar

// The button of a grid action event (OnAkcja, OnAkcjaEdit): the TMouseButton
// plus one, so that 0 means the keyboard.
namespace GridButton {
constexpr int None = 0;
constexpr int Left = mbLeft + 1;
constexpr int Right = mbRight + 1;
constexpr int Middle = mbMiddle + 1;
} // namespace GridButton
