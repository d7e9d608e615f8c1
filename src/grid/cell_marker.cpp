/*
 * Draws small markers inside one cell's rectangle on a canvas: a triangle, a round ban sign, or a
 * stack of bars rising from the bottom. AlignedX and AlignedY turn an alignment code and an inset
 * into a point that the drawing methods build their shapes around.
 */
#include "grid/cell_marker.h"

#include <algorithm>

CellMarker::CellMarker(Canvas& canvas, int left, int top, int width, int height)
    : canvas_(canvas), left_(left), top_(top), width_(width), height_(height)
{
}

int CellMarker::AlignedX(int code, int s) const
{
    // Code 0 means the near edge plus s+1 and code 2 means the far edge minus s+1, while any other
    // code gives the middle; with left 10, width 40 and s 7 these give 18, 42 and 30.
    if (code == 0)
        return left_ + s + 1;
    if (code == 2)
        return left_ + width_ - s - 1;
    return left_ + width_ / 2;
}

int CellMarker::AlignedY(int code, int s) const
{
    if (code == 0)
        return top_ + s + 1;
    if (code == 2)
        return top_ + height_ - s - 1;
    return top_ + height_ / 2;
}

void CellMarker::Triangle(int ax, int ay, bool up, TColor color)
{
    const int x = AlignedX(ax, 7);
    // An up triangle has its base on y and its apex 7 pixels above, while a down triangle has its
    // point on y.
    const int y = AlignedY(ay, 7) + 3;
    canvas_.SetBrushColor(color);
    if (up)
        canvas_.Polygon({{x - 7, y}, {x + 7, y}, {x, y - 7}});
    else
        canvas_.Polygon({{x - 7, y - 7}, {x + 7, y - 7}, {x, y}});
}

void CellMarker::BanSign(int ax, int ay, int r, int barHalf, bool black)
{
    const int x = AlignedX(ax, r);
    const int y = AlignedY(ay, r);
    // The pen colour is saved and restored afterwards, but the brush is left white.
    const TColor pen = canvas_.PenColor();
    canvas_.SetBrushColor(black ? clBlack : clRed);
    canvas_.SetPenColor(black ? clBlack : clRed);
    canvas_.Ellipse({x - r, y - r, x + r, y + r});
    canvas_.SetBrushColor(clWhite);
    canvas_.Rectangle({x - r + 1, y - barHalf, x + r - 1, y + barHalf});
    canvas_.SetPenColor(pen);
}

void CellMarker::Bars(int count, TColor color)
{
    const int left = left_ + width_ / 10;
    const int right = left_ + width_ - width_ / 10;
    // Each bar is a twentieth of the height, so at most 20 bars fill the cell, and a cell under 20
    // pixels tall gets bars of height 0.
    const int barHeight = height_ / 20;
    int bottom = top_ + height_;
    canvas_.SetBrushColor(color);
    canvas_.SetPenColor(clAqua);
    for (int k = 0; k < std::min(count, 20); ++k) {
        canvas_.FillRect({left, bottom - barHeight, right, bottom});
        canvas_.Line({left, bottom - barHeight}, {right, bottom - barHeight});
        bottom -= barHeight;
    }
}
