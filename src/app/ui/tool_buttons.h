#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QToolButton;
class QWidget;

// What a toolbar button shows: a glyph, or a short text when there is none,
// and its hint (the tooltip and the accessible name).
struct ToolFace {
    QIcon Glyph;
    QString Text;
    QString Hint;

    static ToolFace Of(const QIcon& glyph, const QString& hint) { return {glyph, QString(), hint}; }
    static ToolFace Of(const QString& text, const QString& hint) { return {QIcon(), text, hint}; }
};

// The program's one toolbar button: flat (raised under the mouse), 28 pixels
// high. A glyph button is 28 x 28 and never takes the focus from the grid; a
// text button is as wide as its text, at least 28.
QToolButton* MakeToolButton(QWidget* parent, const ToolFace& face, std::function<void()> onClick = {});
// The same button, added to `bar` (whose widget owns it).
QToolButton* AddToolButton(QBoxLayout& bar, const ToolFace& face, std::function<void()> onClick = {});
// A glyph button with a UTF-8 hint.
QToolButton* AddToolButton(QBoxLayout& bar, const QIcon& glyph, const char* hint, std::function<void()> onClick);

// The toolbar of an editor window: a panel of the given height holding the
// buttons with small gaps, laid out left to right.
QWidget* MakeToolPanel(QWidget* window, int height, QHBoxLayout*& layout);

// The program's own glyphs of saving and closing, as the main window shows
// them; the style's standard glyph for the others.
QIcon SaveGlyph();
QIcon CloseGlyph();
QIcon StandardGlyph(QStyle::StandardPixmap glyph);
