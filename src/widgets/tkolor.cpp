/*
 * Paints the client area in bands coloured by the free KolorAt and passes the colour under a press
 * to OnAkcja; painting and pressing both work in client coordinates, so they agree.
 */
#include "widgets/tkolor.h"

#include "platform/qt/qt_canvas.h"
#include "widgets/kolor_rules.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TKolor::TKolor(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    resize(100, 40);
}

TColor TKolor::KolorAt(int x, int y) const
{
    const QRect client = contentsRect();
    return ::KolorAt(x, y, client.width(), client.height());
}

void TKolor::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect client = contentsRect();
    // The band width comes from the whole widget width, frame included.
    const int band = KolorBandWidth(width());
    if (band < 1)
        return; // narrower than the seven bands: nothing to pick from
    QPainter painter(this);
    // Clipping and translating make (0,0) the client's top-left corner, the origin KolorAt
    // expects.
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    QtCanvas canvas(painter);
    for (int b = 0; b < client.width(); b += band) {
        for (int y = 0; y < client.height(); ++y) {
            canvas.SetPenColor(KolorAt(b, y));
            canvas.Line(TPoint{b, y}, TPoint{b + band, y});
            canvas.SetPixel(TPoint{b, y}, clSilver); // the thin line between bands
        }
    }
}

void TKolor::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int client = contentsRect().width();
    // Shrinking re-enters resizeEvent, where cut then equals client and the resizing stops; a cut
    // of 0 leaves the size alone.
    const int cut = CutToSevenths(client);
    if (cut != client && cut > 0)
        resize(width() - (client - cut), height());
}

void TKolor::mousePressEvent(QMouseEvent* event)
{
    if (!OnAkcja) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A press on the frame picks the colour of the client pixel beside it.
    const QRect client = contentsRect();
    const QPoint p = event->position().toPoint() - client.topLeft();
    // std::clamp needs lo <= hi, and max(0, ...) keeps hi at 0 for an empty client; a press at x =
    // -1 on the left frame reads client column 0.
    const int x = std::clamp(p.x(), 0, std::max(0, client.width() - 1));
    const int y = std::clamp(p.y(), 0, std::max(0, client.height() - 1));
    OnAkcja(*this, KolorAt(x, y));
}
