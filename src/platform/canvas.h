#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <string_view>
#include <vector>

// Integer pixel geometry, Windows style: Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

// Text format flags, the values of the Windows DrawText flags that the grid uses.
namespace TextFormat {
constexpr int Left = 0;
constexpr int Center = 1;
constexpr int Right = 2;
constexpr int VCenter = 4;
constexpr int Bottom = 8;
constexpr int SingleLine = 32;
} // namespace TextFormat

// The drawing surface of every table, panel and printed page. One interface
// serves the screen, images, PDF files and printers, so the drawing code is
// written once and tested with a recording implementation.
//
// Text is Windows-1250 bytes, as the model keeps it; implementations convert.
// State follows the Windows device context: a pen (colour, width) outlines
// shapes and draws lines, a brush fills them and backs opaque text.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(TColor color) = 0;
    virtual TColor PenColor() const = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual int PenWidth() const = 0;
    virtual void SetBrushColor(TColor color) = 0;
    virtual TColor BrushColor() const = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual const TFont& Font() const = 0;

    // Fills with the brush, no outline.
    virtual void FillRect(const TRect& rect) = 0;
    // Two-colour linear fill from `from` at the top-left to `to` at the bottom-right,
    // top to bottom, or left to right when `horizontal`.
    virtual void GradientFill(const TRect& rect, TColor from, TColor to, bool horizontal) = 0;
    // Line from `a` to `b` with the pen; like LineTo, the end point is not painted.
    virtual void Line(TPoint a, TPoint b) = 0;
    // Outlined with the pen and filled with the brush.
    virtual void Rectangle(const TRect& rect) = 0;
    virtual void Ellipse(const TRect& rect) = 0;
    virtual void Polygon(const std::vector<TPoint>& points) = 0;
    virtual void RoundRect(const TRect& rect, int ellipseWidth, int ellipseHeight) = 0;
    virtual void SetPixel(TPoint p, TColor color) = 0;

    // Text in the font inside `rect` with TextFormat flags; lines break only at
    // line breaks. Opaque text is backed by the brush, transparent text is not.
    virtual void DrawText(const TRect& rect, std::string_view text, int format, bool transparent) = 0;
    // Text at a point (top-left of the first line), transparent.
    virtual void TextOut(TPoint at, std::string_view text) = 0;
    virtual TSize TextExtent(std::string_view text) = 0;

    // Device resolution in pixels per inch.
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
};
