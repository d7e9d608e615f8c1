#pragma once

#include "platform/color.h"

// The colour picker's strip: seven colour families side by side, each shaded
// from dark at the top through the full colour at mid-height to nearly white
// at the bottom. Pure functions of the client area, so they are tested alone.

// The family of a client x: 0 red, 1 magenta, 2 yellow, 3 grey, 4 green,
// 5 cyan, 6 blue; outside 0 … 6 (a point beyond the strip) none.
int KolorFamily(int x, int clientWidth);

// The colour at client point (x, y). Black for a point outside the families
// and for a client area too small to hold the strip (under 7 × 2 pixels).
TColor KolorAt(int x, int y, int clientWidth, int clientHeight);

// The client width kept after a resize: cut down to a multiple of 7 so the
// seven bands are equally wide.
constexpr int CutToSevenths(int clientWidth) { return clientWidth - clientWidth % 7; }

// The width of one band, from the whole control's width.
constexpr int KolorBandWidth(int controlWidth) { return controlWidth / 7; }
