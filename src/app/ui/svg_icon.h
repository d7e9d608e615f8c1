#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from an SVG resource at whatever size and screen scale it is
// shown, so the toolbar glyphs stay crisp on any display.
QIcon SvgIcon(const QString& resource);
