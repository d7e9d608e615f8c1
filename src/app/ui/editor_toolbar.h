#pragma once

#include <QStyle>

#include <functional>

class QHBoxLayout;
class QIcon;
class QToolButton;
class QWidget;

// The toolbar of an editor window: a panel of the given height holding flat
// square buttons with hints, laid out left to right.
QWidget* MakeToolPanel(QWidget* window, int height, QHBoxLayout*& layout);

// A flat 28 x 28 button with a glyph and a hint (UTF-8).
QToolButton* AddToolButton(QHBoxLayout& layout, const QIcon& glyph, const char* hint, std::function<void()> onClick);

// The program's own glyphs of saving and closing, as the main window shows
// them; the style's standard glyph for the others.
QIcon SaveGlyph();
QIcon CloseGlyph();
QIcon StandardGlyph(QStyle::StandardPixmap glyph);
