#pragma once

#include "platform/input.h"

#include <QString>
#include <Qt>

#include <cstdint>

class QKeyEvent;

// Qt's keys as the Windows virtual-key codes the grid and its windows act on;
// 0 for a key Windows has no code for. A key that Qt knows only by the
// character it types (a Polish letter typed with AltGr) takes the code of its
// base letter, as Windows gives it.
std::uint16_t VirtualKeyOf(int qtKey, const QString& text = {});

// Modifiers (and held mouse buttons) as a Windows shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

// Whether a key event also types its text, as the Windows character message
// that follows a key-down: not for Delete, and not with Alt alone (menu keys).
bool TypesCharacters(const QKeyEvent& event);

// The Windows mouse button code (mbLeft, mbRight, mbMiddle), or -1.
int MouseButtonOf(Qt::MouseButton button);
