#include "widgets/tprzycisk.h"

#include "platform/qt/qt_canvas.h"
#include "widgets/przycisk_rules.h"

#include <QMouseEvent>
#include <QPainter>

TPrzycisk::TPrzycisk(QWidget* parent) : QWidget(parent)
{
    // Hover is followed without a pressed button; leaving the widget ends it
    // (Qt's enter and leave events take the place of capturing the mouse).
    setMouseTracking(true);
    resize(75, 25);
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
}

void TPrzycisk::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    SetHot(!OutsideButton(p.x(), p.y(), width(), height()));
    QWidget::mouseMoveEvent(event);
}

void TPrzycisk::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TPrzycisk::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(p);
    pressed_ = false;
    if (!click) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    SetHot(false);
    if (OnClick)
        OnClick(*this);
}

void TPrzycisk::enterEvent(QEnterEvent* event)
{
    SetHot(true);
    QWidget::enterEvent(event);
}

void TPrzycisk::leaveEvent(QEvent* event)
{
    SetHot(false);
    QWidget::leaveEvent(event);
}
