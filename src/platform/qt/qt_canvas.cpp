#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QStaticText>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <string>
#include <unordered_map>

namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Pixels are sampled at their centres: the end points sit on the centres of
// the first and last pixel row (or column), which get the exact colours.
QLinearGradient LinearGradient(TColor from, TColor to, int span, bool horizontal, QPointF corner)
{
    QLinearGradient gradient = horizontal
        ? QLinearGradient(corner.x() + 0.5, 0, corner.x() + span - 0.5, 0)
        : QLinearGradient(0, corner.y() + 0.5, 0, corner.y() + span - 0.5);
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    return gradient;
}

// A gradient one pixel across and `span` long, kept for the next cells of
// the same colours and size (a table has few of them).
const QImage& GradientStrip(TColor from, TColor to, int span, bool horizontal)
{
    struct Key {
        TColor from;
        TColor to;
        int span;
        bool horizontal;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return (static_cast<std::size_t>(k.from) * 1000003u) ^ (static_cast<std::size_t>(k.to) * 7919u) ^
                   (static_cast<std::size_t>(k.span) << 1) ^ static_cast<std::size_t>(k.horizontal);
        }
    };
    thread_local std::unordered_map<Key, QImage, KeyHash> strips;
    const Key key{from, to, span, horizontal};
    if (const auto found = strips.find(key); found != strips.end())
        return found->second;
    if (strips.size() > 512)
        strips.clear();
    QImage strip(horizontal ? span : 1, horizontal ? 1 : span, QImage::Format_RGB32);
    QPainter painter(&strip);
    painter.fillRect(strip.rect(), LinearGradient(from, to, span, horizontal, QPointF(0, 0)));
    painter.end();
    return strips.emplace(key, std::move(strip)).first->second;
}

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

// A laid-out line of text. Tables paint the same few texts in every cell:
// keeping them laid out per font saves shaping them again on every paint.
struct TextRun {
    QStaticText Text;
    int Width = 0;
};

const TextRun& CachedRun(const QtFontEntry& font, std::string_view text)
{
    constexpr std::size_t MaxRuns = 8192;
    static std::unordered_map<std::string, TextRun> runs;
    // Font entries live for the run, so their address names the font.
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(&font));
    key += '|';
    key.append(text);
    auto it = runs.find(key);
    if (it != runs.end())
        return it->second;
    if (runs.size() >= MaxRuns)
        runs.clear();
    TextRun run;
    run.Text = QStaticText(ToQString(text));
    run.Text.setTextFormat(Qt::PlainText);
    run.Text.setPerformanceHint(QStaticText::AggressiveCaching);
    run.Text.prepare(QTransform(), font.Font);
    run.Width = font.Metrics.horizontalAdvance(run.Text.text());
    return runs.emplace(std::move(key), std::move(run)).first->second;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

} // namespace

namespace {

// Text on a printer or PDF page is laid out by other metrics than the ones
// measured here, so a line that seems to fit may still run past its box.
bool MeasuresItsOwnText(const QPaintDevice* device)
{
    if (!device)
        return true;
    const int type = device->devType();
    return type == QInternal::Widget || type == QInternal::Image || type == QInternal::Pixmap;
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter)
    : painter_(painter),
      dpiX_(painter.device() ? painter.device()->logicalDpiX() : 96),
      dpiY_(painter.device() ? painter.device()->logicalDpiY() : 96),
      clipAlways_(!MeasuresItsOwnText(painter.device()))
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
    // On screens and images the gradient is one strip, painted once at the
    // origin and repeated over the rectangle from its corner: a cell then
    // has the same pixels wherever it is painted (a scrolled grid shifts
    // pixels painted elsewhere, and the rasteriser's rounding of a gradient
    // depends on where it lies). Printers, PDF files and scaled painters keep
    // the gradient.
    if (painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Raster &&
        painter_.worldTransform().type() <= QTransform::TxTranslate) {
        // Stretched across without smoothing, every pixel is a copy of the
        // strip's pixel for its row (column).
        painter_.drawImage(ToQRect(rect), GradientStrip(from, to, span, horizontal));
        return;
    }
    painter_.fillRect(ToQRect(rect), LinearGradient(from, to, span, horizontal, QPointF(rect.Left, rect.Top)));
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
    if (!HasLineBreak(text)) {
        DrawLine(rect, text, format, transparent);
        return;
    }
    if (transparent) {
        painter_.setBackgroundMode(Qt::TransparentMode);
    } else {
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.setBackground(ToQColor(brushColor_));
    }
    if (clipAlways_) {
        painter_.save();
        painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    }
    painter_.drawText(ToQRect(rect), QtAlignment(format), WithUnixLineBreaks(ToQString(text)));
    if (clipAlways_)
        painter_.restore();
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::DrawLine(const TRect& rect, std::string_view text, int format, bool transparent)
{
    const QtFontEntry& entry = QFontEntry();
    const TextRun& run = CachedRun(entry, text);
    const int height = entry.Metrics.height();
    int x = rect.Left;
    if (format & TextFormat::Right)
        x = rect.Right - run.Width;
    else if (format & TextFormat::Center)
        x = rect.Left + (rect.Width() - run.Width) / 2;
    int y = rect.Top;
    if ((format & TextFormat::SingleLine) && (format & TextFormat::Bottom))
        y = rect.Bottom - height;
    else if ((format & TextFormat::SingleLine) && (format & TextFormat::VCenter))
        y = rect.Top + (rect.Height() - height) / 2;

    // Text is clipped to its rectangle, as Windows draws it.
    const QRect box(x, y, run.Width, height);
    const QRect target = ToQRect(rect);
    const bool clip = clipAlways_ || !target.contains(box);
    // Without a clip of its own the painter just switches the text clip off
    // afterwards, cheaper than saving and restoring its state.
    const bool hadClip = clip && painter_.hasClipping();
    if (hadClip)
        painter_.save();
    if (clip)
        painter_.setClipRect(target, Qt::IntersectClip);
    if (!transparent)
        painter_.fillRect(box, ToQColor(brushColor_));
    painter_.drawStaticText(x, y, run.Text);
    if (hadClip)
        painter_.restore();
    else if (clip)
        painter_.setClipping(false);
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
