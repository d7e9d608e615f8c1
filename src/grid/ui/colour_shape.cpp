/*
 * Paints a black-outlined rounded square in the shape's colour, repaints whenever SetColour
 * changes it, and reports each mouse press through OnPress.
 */
#include "grid/ui/colour_shape.h"

#include "platform/qt/qt_color.h"

#include <QMouseEvent>
#include <QPainter>

ColourShape::ColourShape(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void ColourShape::SetColour(TColor colour)
{
    colour_ = colour;
    update();
}

void ColourShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(colour_));
    // The 1.5-pixel inset keeps the 1-pixel antialiased outline and its rounded corners inside the
    // widget's edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

void ColourShape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (OnPress)
        OnPress();
}
