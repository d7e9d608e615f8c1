#pragma once

#include "platform/color.h"

#include <QWidget>

#include <functional>

// A small rounded square filled with a colour; a mouse press on it is
// reported (the appearance dialog then offers the colour dialog).
class ColourShape final : public QWidget {
public:
    explicit ColourShape(QWidget* parent = nullptr);

    TColor Colour() const { return colour_; }
    void SetColour(TColor colour);
    std::function<void()> OnPress;

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TColor colour_ = clWhite;
};
