#pragma once

#include "platform/color.h"

#include <QFrame>

#include <functional>

class TKolor;

using TKolorAkcjaEvent = std::function<void(TKolor& Sender, TColor kolor)>;

// The colour picker: seven colour families, each from dark to nearly white;
// a press hands the colour under the mouse to OnAkcja. A single-line frame
// surrounds the client area, whose width is kept a multiple of 7.
class TKolor final : public QFrame {
public:
    explicit TKolor(QWidget* parent = nullptr);

    // Raised by a mouse press with the colour under the mouse.
    TKolorAkcjaEvent OnAkcja;

    // The colour at a client point (client coordinates exclude the frame).
    TColor KolorAt(int x, int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
