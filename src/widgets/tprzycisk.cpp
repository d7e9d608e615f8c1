#include "widgets/tprzycisk.h"

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "widgets/przycisk_rules.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

TPrzycisk::TPrzycisk(QWidget* parent) : QAbstractButton(parent)
{
    // Hover is followed without a pressed button; leaving the widget ends it
    // (Qt's enter and leave events take the place of capturing the mouse).
    setMouseTracking(true);
    resize(75, 25);
    SetNapis(napis_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        SetHot(false);
        if (OnClick)
            OnClick(*this);
    });
}

void TPrzycisk::SetGruboscLinii(int width)
{
    gruboscLinii_ = width;
    update();
}

void TPrzycisk::SetKolorLinii1(TColor color)
{
    kolorLinii1_ = color;
    update();
}

void TPrzycisk::SetKolorLinii2(TColor color)
{
    kolorLinii2_ = color;
    update();
}

void TPrzycisk::SetKolorTla1(TColor color)
{
    kolorTla1_ = color;
    update();
}

void TPrzycisk::SetKolorTla2(TColor color)
{
    kolorTla2_ = color;
    update();
}

void TPrzycisk::SetNapis(const std::string& text)
{
    napis_ = text;
    // The button's own text is what screen readers say; an ampersand in the
    // caption is a letter, not a shortcut.
    setText(ToQString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
    update();
}

void TPrzycisk::SetRh(int width)
{
    rh_ = width;
    update();
}

void TPrzycisk::SetRv(int height)
{
    rv_ = height;
    update();
}

void TPrzycisk::SetFont(const TFont& font)
{
    font_ = font;
    update();
}

void TPrzycisk::SetHot(bool hot)
{
    if (hot_ == hot)
        return;
    hot_ = hot;
    update();
}

void TPrzycisk::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtCanvas canvas(painter);
    const PrzyciskColors colors =
        PrzyciskColorsFor(isEnabled(), hot_, {kolorLinii1_, kolorTla1_}, {kolorLinii2_, kolorTla2_});
    canvas.SetPenWidth(gruboscLinii_);
    canvas.SetPenColor(colors.Line);
    canvas.SetBrushColor(colors.Fill);
    canvas.RoundRect(TRect{0, 0, width(), height()}, rh_, rv_);
    canvas.SetFont(font_);
    canvas.TextOut(CaptionOrigin(width(), height(), canvas.TextExtent(napis_)), napis_);
    if (hasFocus()) {
        // The style's focus frame hardly shows on the fill colours: a black
        // dotted outline inside the border.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), std::max(rh_ / 2 - 3, 0),
                                std::max(rv_ / 2 - 3, 0));
    }
}

void TPrzycisk::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    SetHot(!OutsideButton(p.x(), p.y(), width(), height()));
    QAbstractButton::mouseMoveEvent(event);
}

void TPrzycisk::enterEvent(QEnterEvent* event)
{
    SetHot(true);
    QAbstractButton::enterEvent(event);
}

void TPrzycisk::leaveEvent(QEvent* event)
{
    SetHot(false);
    QAbstractButton::leaveEvent(event);
}
