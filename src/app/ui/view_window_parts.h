#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;
class TCellEdiWidget;

// Pieces of the windows that show a table.

// Views stay above the other windows and show without taking the focus from
// the window that opened them.
void MakeFollowingView(QWidget& view);
// Shows a view that is hidden, repaints one that is shown; the grid gets the
// keyboard focus.
void ShowView(QWidget& view, TCellEdiWidget& grid);

// Lets a window see the keys of one of its widgets first, as a form with key
// preview does: `handle` returns true for a key it took.
void PreviewKeys(QWidget& widget, std::function<bool(const QKeyEvent&)> handle);
