#pragma once

class QWidget;

// Where dialogs open: the wizard and the options dialog centred on the
// screen, the help viewer beside the window it helps with. Call once the
// window has its size.

// Centres `window` on the available area of its screen (its parent's, when
// it has one).
void CentreOnScreen(QWidget& window);
// Puts `window` beside `helped`: to its right when it fits on the screen,
// else to its left, else centred; its top level with the helped window's,
// kept on the screen.
void PlaceBeside(QWidget& window, const QWidget& helped);
