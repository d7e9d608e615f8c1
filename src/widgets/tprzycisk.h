#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <QAbstractButton>

#include <functional>
#include <string>

class TPrzycisk;

using TPrzyciskEvent = std::function<void(TPrzycisk& Sender)>;

// A flat drawn button with rounded corners and a centred caption, in a hover
// colour while the mouse is over it. Every setter repaints. It is a Qt button
// underneath, so it takes the keyboard focus, answers Space and is heard by
// screen readers as a button named by its caption.
class TPrzycisk final : public QAbstractButton {
public:
    explicit TPrzycisk(QWidget* parent = nullptr);

    // Raised by a left click released over the button, or Space.
    TPrzyciskEvent OnClick;

    int GruboscLinii() const { return gruboscLinii_; }
    void SetGruboscLinii(int width);
    TColor KolorLinii1() const { return kolorLinii1_; }
    void SetKolorLinii1(TColor color);
    TColor KolorLinii2() const { return kolorLinii2_; }
    void SetKolorLinii2(TColor color);
    TColor KolorTla1() const { return kolorTla1_; }
    void SetKolorTla1(TColor color);
    TColor KolorTla2() const { return kolorTla2_; }
    void SetKolorTla2(TColor color);
    // The caption, Windows-1250.
    const std::string& Napis() const { return napis_; }
    void SetNapis(const std::string& text);
    int Rh() const { return rh_; }
    void SetRh(int width);
    int Rv() const { return rv_; }
    void SetRv(int height);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // Whether the mouse is over the button.
    bool Hot() const { return hot_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHot(bool hot);

    int gruboscLinii_ = 1;
    TColor kolorLinii1_ = 0xFFFFFF;
    TColor kolorLinii2_ = 0x808080;
    TColor kolorTla1_ = 0xFFFF00;
    TColor kolorTla2_ = 0xFF0000;
    std::string napis_ = "Napis";
    int rh_ = 20;
    int rv_ = 20;
    TFont font_;
    bool hot_ = false;
};
