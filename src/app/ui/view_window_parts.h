#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QBoxLayout;
class QKeyEvent;
class TCellEdi;
class QToolButton;
class QWidget;
class TCellEdiWidget;

// Pieces of the windows that show one table under a small top panel.

// A flat 28 x 28 toolbar button with a short face and its hint.
QToolButton* AddFlatButton(QBoxLayout& panel, QWidget* owner, const QString& face, const QString& hint);
// Lays `owner` out as `panel` over a grid widget hosting `grid`, which
// fills the rest.
TCellEdiWidget* PanelOverGrid(QWidget& owner, QWidget* panel, TCellEdi& grid);
// Views stay above the other windows and show without taking the focus from
// the window that opened them.
void MakeFollowingView(QWidget& view);
// Shows a view that is hidden, repaints one that is shown; the grid gets the
// keyboard focus.
void ShowView(QWidget& view, TCellEdiWidget& grid);

// Lets a window see the keys of one of its widgets first, as a form with key
// preview does: `handle` returns true for a key it took.
void PreviewKeys(QWidget& widget, std::function<bool(const QKeyEvent&)> handle);
