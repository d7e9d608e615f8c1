#pragma once

#include "platform/font.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

// Makes the Windows faces that plan files name ("MS Sans Serif", "Arial",
// "Times New Roman", ...) draw with installed look-alikes. Call once, after
// the application object exists and before anything is painted.
void InstallFontSubstitutions();

// The QFont of a TFont on a device of `dpiY` pixels per inch: the point size
// becomes whole pixels as Windows rounds it (size × dpi / 72, to the nearest),
// so layouts measured in pixels match. The face name stays as stored; a face
// that is not installed falls back to a sans-serif one.
QFont ToQFont(const TFont& font, int dpiY);
// The TFont of a font chosen in a dialog; the colour is given separately.
TFont FromQFont(const QFont& font, TColor color);

// A font ready for painting, with its metrics and text colour.
struct QtFontEntry {
    QFont Font;
    QFontMetrics Metrics;
    QColor Color;
};

// The entry of a TFont at a resolution. Painting sets a font for every cell,
// so entries are made once and kept for the run; the reference stays valid.
// The number of entries is bounded by the fonts and print sizes in use.
const QtFontEntry& CachedQFont(const TFont& font, int dpiY);
