#pragma once

#include "platform/canvas.h"

// The folding panel's geometry as pure rules.

// How a panel sits in its parent; panels aligned left or right are vertical
// (they fold to a narrow strip), the others fold to a low one.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

constexpr bool IsVertical(TAlign align) { return align == alLeft || align == alRight; }

// The top-left corner of the square handle of side s at margin m. `far`
// puts it at the far end of the panel instead of the near one.
TPoint HandlePosition(int width, int height, int s, int m, bool far, bool vertical, bool folded);

// Whether (x, y) lies on the handle, its edges included.
constexpr bool OnHandle(int x, int y, TPoint handle, int s)
{
    return x >= handle.X && x <= handle.X + s && y >= handle.Y && y <= handle.Y + s;
}

// The width (vertical panel) or height (other panels) of a folded panel.
constexpr int FoldedExtent(int s, int m) { return s + 2 * m; }
