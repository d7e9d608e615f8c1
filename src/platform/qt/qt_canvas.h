#pragma once

#include "platform/canvas.h"

class QPainter;
struct QtFontEntry;

// The Canvas on a QPainter: widgets, QImage (PNG), PDF writers and printers
// alike. Coordinates are the painter's device pixels. Lines and rectangles are
// drawn without antialiasing so 1-pixel grid lines stay crisp; ellipses and
// rounded corners are antialiased. The painter is borrowed: its state is
// changed as drawing needs and not restored.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

    void SetPenColor(TColor color) override { penColor_ = color; }
    TColor PenColor() const override { return penColor_; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    int PenWidth() const override { return penWidth_; }
    void SetBrushColor(TColor color) override { brushColor_ = color; }
    TColor BrushColor() const override { return brushColor_; }
    void SetFont(const TFont& font) override;
    const TFont& Font() const override { return font_; }

    void FillRect(const TRect& rect) override;
    void GradientFill(const TRect& rect, TColor from, TColor to, bool horizontal) override;
    void Line(TPoint a, TPoint b) override;
    void Rectangle(const TRect& rect) override;
    void Ellipse(const TRect& rect) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void RoundRect(const TRect& rect, int ellipseWidth, int ellipseHeight) override;
    void SetPixel(TPoint p, TColor color) override;

    void DrawText(const TRect& rect, std::string_view text, int format, bool transparent) override;
    void TextOut(TPoint at, std::string_view text) override;
    TSize TextExtent(std::string_view text) override;

    int DpiX() const override { return dpiX_; }
    int DpiY() const override { return dpiY_; }

private:
    // Puts the pen (or none) and the brush (or none) on the painter.
    void UsePenAndBrush(bool pen, bool brush);
    const QtFontEntry& QFontEntry();
    // One line of text (no line breaks) from the laid-out text cache.
    void DrawLine(const TRect& rect, std::string_view text, int format, bool transparent);

    QPainter& painter_;
    int dpiX_;
    int dpiY_;
    // Every line of text is clipped to its box, not only one measured too wide.
    bool clipAlways_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    TFont font_;
    const QtFontEntry* fontEntry_ = nullptr;
};
