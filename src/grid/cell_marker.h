#pragma once

#include "platform/canvas.h"

// Ready-made marks that windows draw inside a cell from their OnGrafOczko
// handlers. A position on each axis is chosen by an alignment code and a
// size s: 0 near the start (s + 1 in), 2 near the end (s + 1 in), any other
// the middle.
class CellMarker {
public:
    // The cell box: its left/top (the x0, y0 of OnGrafOczko) and size.
    CellMarker(Canvas& canvas, int left, int top, int width, int height);

    // A filled triangle 14 pixels wide, pointing up or down, in the brush
    // colour `color` outlined with the current pen.
    void Triangle(int ax, int ay, bool up, TColor color);
    // A red disc of radius r with a white bar across (half as high as
    // `barHalf` twice): "not allowed". Black in place of red for paper
    // printed black and white.
    void BanSign(int ax, int ay, int r, int barHalf = 3, bool black = false);
    // Up to 20 stacked bars from the cell's bottom, each 1/20 of its height.
    void Bars(int count, TColor color);

private:
    int AlignedX(int code, int s) const;
    int AlignedY(int code, int s) const;

    Canvas& canvas_;
    int left_;
    int top_;
    int width_;
    int height_;
};
