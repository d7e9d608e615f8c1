#pragma once

#include "platform/canvas.h"
#include "platform/color.h"

// The drawn button's look as pure rules.

struct PrzyciskColors {
    TColor Line = clWhite;
    TColor Fill = clWhite;
    bool operator==(const PrzyciskColors&) const = default;
};

// Outline and fill: the hover pair while the mouse is over an enabled button,
// the normal pair otherwise; a disabled button always shows the normal pair.
constexpr PrzyciskColors PrzyciskColorsFor(bool enabled, bool hot, PrzyciskColors normal, PrzyciskColors hover)
{
    return enabled && hot ? hover : normal;
}

// Where the caption starts: centred, with integer halves.
constexpr TPoint CaptionOrigin(int width, int height, TSize text)
{
    return TPoint{(width - text.Width) / 2, (height - text.Height) / 2};
}

// Whether a mouse point has left the button (the edges count as inside).
constexpr bool OutsideButton(int x, int y, int width, int height)
{
    return x < 0 || y < 0 || x > width || y > height;
}
