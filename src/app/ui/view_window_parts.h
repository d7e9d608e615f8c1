#pragma once

#include <QString>

class QBoxLayout;
class QToolButton;
class QWidget;
class TCellEdiWidget;

// Pieces of the windows that show one table under a small top panel.

// A flat 28 x 28 toolbar button with a short face and its hint.
QToolButton* AddFlatButton(QBoxLayout& panel, QWidget* owner, const QString& face, const QString& hint);
// Views stay above the other windows and show without taking the focus from
// the window that opened them.
void MakeFollowingView(QWidget& view);
// Shows a view that is hidden, repaints one that is shown; the grid gets the
// keyboard focus.
void ShowView(QWidget& view, TCellEdiWidget& grid);
