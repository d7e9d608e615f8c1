#pragma once

#include "platform/color.h"

#include <QColor>

// TColor (0x00BBGGRR) to QColor and back. A system colour (high byte 0xFF)
// becomes the classic desktop's value for it, so screens, images and printed
// pages look the same on every machine.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
