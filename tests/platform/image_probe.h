#pragma once

#include "platform/color.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// Small helpers for reading what a canvas painted into an image.

inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline TColor PixelAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return MakeColor(c.red(), c.green(), c.blue());
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool Near(TColor a, TColor b, int tolerance)
{
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
        std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

// The bounding box of pixels that are not `background` within `area`.
inline QRect InkBox(const QImage& image, const QRect& area, TColor background = clWhite)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) != background)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}
