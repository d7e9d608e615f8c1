#pragma once

#include <QStyle>

#include <functional>

class QHBoxLayout;
class QToolButton;
class QWidget;

// The toolbar of an editor window: a panel of the given height holding flat
// square buttons with hints, laid out left to right.
QWidget* MakeToolPanel(QWidget* window, int height, QHBoxLayout*& layout);

// A flat 28 x 28 button with a standard glyph and a hint (UTF-8).
QToolButton* AddToolButton(QHBoxLayout& layout, QStyle::StandardPixmap glyph, const char* hint,
                           std::function<void()> onClick);
