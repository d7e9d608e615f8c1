/*
 * Gives grid tests a drawing target that paints nothing and keeps a log of calls instead. Each
 * draw method appends an Op to the public `ops` vector through Record, which stamps it with the
 * current pen colour, pen width, brush and font, then fills in that call's own arguments. The
 * setters only change those current values, so an Op shows the state set before its call. Tests
 * read `ops` directly or filter it with Of and Texts, and Clear empties it between phases.
 * TextExtent gives a fixed measure so layouts come out the same on every machine.
 */
#pragma once

#include "platform/canvas.h"

#include <string>
#include <vector>

// A canvas that paints nothing and records every drawing call with the pen,
// brush and font in force at that moment.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { FillRect, Gradient, Line, Rectangle, Ellipse, Polygon, RoundRect, Pixel, Text, TextOut };

    // One recorded call. Only the fields its Kind uses are filled and the rest keep their
    // defaults, so for example a Line has A and B but an empty Rect.
    struct Op {
        Kind What;
        TRect Rect;
        TPoint A;
        TPoint B;
        std::vector<TPoint> Points;
        TColor From = 0; // gradient start
        TColor To = 0;   // gradient end
        bool Flag = false; // gradient: horizontal; text: transparent
        std::string Text;
        int Format = 0;
        TColor Pen = 0;
        int PenWidth = 0;
        TColor Brush = 0;
        TFont Font;
    };

    explicit RecordingCanvas(int dpi = 96) : dpi_(dpi) {}

    void SetPenColor(TColor color) override { pen_ = color; }
    TColor PenColor() const override { return pen_; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    int PenWidth() const override { return penWidth_; }
    void SetBrushColor(TColor color) override { brush_ = color; }
    TColor BrushColor() const override { return brush_; }
    void SetFont(const TFont& font) override { font_ = font; }
    const TFont& Font() const override { return font_; }

    void FillRect(const TRect& rect) override { Record(Kind::FillRect).Rect = rect; }
    void GradientFill(const TRect& rect, TColor from, TColor to, bool horizontal) override
    {
        Op& op = Record(Kind::Gradient);
        op.Rect = rect;
        op.From = from;
        op.To = to;
        op.Flag = horizontal;
    }
    void Line(TPoint a, TPoint b) override
    {
        Op& op = Record(Kind::Line);
        op.A = a;
        op.B = b;
    }
    void Rectangle(const TRect& rect) override { Record(Kind::Rectangle).Rect = rect; }
    void Ellipse(const TRect& rect) override { Record(Kind::Ellipse).Rect = rect; }
    void Polygon(const std::vector<TPoint>& points) override { Record(Kind::Polygon).Points = points; }
    // The corner radii are dropped; only the rectangle is recorded.
    void RoundRect(const TRect& rect, int, int) override { Record(Kind::RoundRect).Rect = rect; }
    void SetPixel(TPoint p, TColor color) override
    {
        Op& op = Record(Kind::Pixel);
        op.A = p;
        // A pixel keeps its colour in From rather than in a field of its own.
        op.From = color;
    }
    void DrawText(const TRect& rect, std::string_view text, int format, bool transparent) override
    {
        Op& op = Record(Kind::Text);
        op.Rect = rect;
        op.Text = std::string(text);
        op.Format = format;
        op.Flag = transparent;
    }
    void TextOut(TPoint at, std::string_view text) override
    {
        Op& op = Record(Kind::TextOut);
        op.A = at;
        op.Text = std::string(text);
    }
    // Every text is 10 pixels high and 6 per character wide.
    TSize TextExtent(std::string_view text) override { return {static_cast<int>(text.size()) * 6, 10}; }
    int DpiX() const override { return dpi_; }
    int DpiY() const override { return dpi_; }

    // Returns copies of the ops of one kind in recording order, so changing them leaves `ops`
    // untouched.
    std::vector<Op> Of(Kind kind) const
    {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (op.What == kind)
                out.push_back(op);
        return out;
    }
    // Collects the strings of both DrawText and TextOut calls, interleaved in call order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const Op& op : ops)
            if (op.What == Kind::Text || op.What == Kind::TextOut)
                out.push_back(op.Text);
        return out;
    }
    void Clear() { ops.clear(); }

    // Public so tests can index calls directly. Record returns a reference into this vector, and a
    // later push_back can invalidate it, so each draw method finishes filling its Op before
    // anything else is recorded.
    std::vector<Op> ops;

private:
    // Appends an Op stamped with the current pen, width, brush and font, and returns a reference
    // to that last element for the caller to fill.
    Op& Record(Kind kind)
    {
        Op op;
        op.What = kind;
        op.Pen = pen_;
        op.PenWidth = penWidth_;
        op.Brush = brush_;
        op.Font = font_;
        ops.push_back(op);
        return ops.back();
    }

    // Starting values for ops recorded before any setter runs: a black pen of width 1 and a white
    // brush.
    TColor pen_ = clBlack;
    int penWidth_ = 1;
    TColor brush_ = clWhite;
    TFont font_;
    // Returned by both DpiX and DpiY; it defaults to 96 through the constructor.
    int dpi_;
};
