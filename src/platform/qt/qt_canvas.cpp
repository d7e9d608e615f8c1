#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// A shape outlined Windows style covers Left … Right − 1: Qt strokes a
// rectangle one pixel wider than its size, so the outline rectangle is one
// pixel smaller.
QRect OutlineRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1); }

// The same for antialiased shapes: the pen's centre runs through pixel centres.
QRectF SmoothOutlineRect(const TRect& r)
{
    return QRectF(r.Left + 0.5, r.Top + 0.5, r.Width() - 1.0, r.Height() - 1.0);
}

int QtAlignment(int format)
{
    int flags = 0;
    if (format & TextFormat::Right)
        flags |= Qt::AlignRight;
    else if (format & TextFormat::Center)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    // As in Windows, vertical placement other than the top applies to single lines only.
    if ((format & TextFormat::SingleLine) && (format & TextFormat::Bottom))
        flags |= Qt::AlignBottom;
    else if ((format & TextFormat::SingleLine) && (format & TextFormat::VCenter))
        flags |= Qt::AlignVCenter;
    else
        flags |= Qt::AlignTop;
    if (format & TextFormat::SingleLine)
        flags |= Qt::TextSingleLine;
    return flags;
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter)
    : painter_(painter),
      dpiX_(painter.device() ? painter.device()->logicalDpiX() : 96),
      dpiY_(painter.device() ? painter.device()->logicalDpiY() : 96)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::SetFont(const TFont& font)
{
    if (fontEntry_ && font == font_)
        return;
    font_ = font;
    fontEntry_ = nullptr;
}

const QtFontEntry& QtCanvas::QFontEntry()
{
    if (!fontEntry_)
        fontEntry_ = &CachedQFont(font_, dpiY_);
    return *fontEntry_;
}

void QtCanvas::UsePenAndBrush(bool pen, bool brush)
{
    if (pen) {
        QPen p(ToQColor(penColor_));
        p.setWidth(std::max(1, penWidth_));
        p.setCosmetic(true);
        // Flat caps leave out the last pixel of a line, as LineTo does.
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(p);
    } else {
        painter_.setPen(Qt::NoPen);
    }
    if (brush)
        painter_.setBrush(ToQColor(brushColor_));
    else
        painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::FillRect(const TRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    painter_.fillRect(ToQRect(rect), ToQColor(brushColor_));
}

void QtCanvas::GradientFill(const TRect& rect, TColor from, TColor to, bool horizontal)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const int span = horizontal ? rect.Width() : rect.Height();
    if (span <= 1 || from == to) {
        painter_.fillRect(ToQRect(rect), ToQColor(from));
        return;
    }
    // Pixels are sampled at their centres: the end points sit on the centres
    // of the first and last pixel row (or column), which get the exact colours.
    QLinearGradient gradient = horizontal
        ? QLinearGradient(rect.Left + 0.5, 0, rect.Right - 0.5, 0)
        : QLinearGradient(0, rect.Top + 0.5, 0, rect.Bottom - 0.5);
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter_.fillRect(ToQRect(rect), gradient);
}

void QtCanvas::Line(TPoint a, TPoint b)
{
    if (a == b)
        return;
    UsePenAndBrush(true, false);
    painter_.drawLine(QPoint(a.X, a.Y), QPoint(b.X, b.Y));
}

void QtCanvas::Rectangle(const TRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    UsePenAndBrush(true, true);
    painter_.drawRect(OutlineRect(rect));
}

void QtCanvas::Ellipse(const TRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    UsePenAndBrush(true, true);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawEllipse(SmoothOutlineRect(rect));
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (points.size() < 2)
        return;
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    UsePenAndBrush(true, true);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtCanvas::RoundRect(const TRect& rect, int ellipseWidth, int ellipseHeight)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    UsePenAndBrush(true, true);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawRoundedRect(SmoothOutlineRect(rect), std::max(0, ellipseWidth) / 2.0, std::max(0, ellipseHeight) / 2.0,
                             Qt::AbsoluteSize);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::SetPixel(TPoint p, TColor color) { painter_.fillRect(QRect(p.X, p.Y, 1, 1), ToQColor(color)); }

void QtCanvas::DrawText(const TRect& rect, std::string_view text, int format, bool transparent)
{
    if (text.empty() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const QtFontEntry& entry = QFontEntry();
    painter_.setFont(entry.Font);
    painter_.setPen(entry.Color);
    if (transparent) {
        painter_.setBackgroundMode(Qt::TransparentMode);
    } else {
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.setBackground(ToQColor(brushColor_));
    }
    painter_.drawText(ToQRect(rect), QtAlignment(format), WithUnixLineBreaks(ToQString(text)));
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::TextOut(TPoint at, std::string_view text)
{
    if (text.empty())
        return;
    const QtFontEntry& entry = QFontEntry();
    painter_.setFont(entry.Font);
    painter_.setPen(entry.Color);
    painter_.setBackgroundMode(Qt::TransparentMode);
    const QString s = ToQString(text);
    painter_.drawText(QRect(at.X, at.Y, entry.Metrics.horizontalAdvance(s) + 1, entry.Metrics.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, s);
}

TSize QtCanvas::TextExtent(std::string_view text)
{
    const QtFontEntry& entry = QFontEntry();
    return TSize{entry.Metrics.horizontalAdvance(ToQString(text)), entry.Metrics.height()};
}
