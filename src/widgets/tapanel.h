#pragma once

#include "platform/color.h"
#include "platform/font.h"
#include "widgets/apanel_rules.h"

#include <QWidget>

#include <functional>
#include <string>

class TAPanel;

using TAPanelEvent = std::function<void(TAPanel& Sender)>;

// A panel that folds down to a small square handle and unfolds again, painted
// flat (as a plain raised panel with its caption) or, when AKolorGrad differs
// from Color, with a two-colour gradient. A vertical panel (aligned left or
// right) folds its width, any other its height. Every setter repaints.
class TAPanel final : public QWidget {
public:
    explicit TAPanel(QWidget* parent = nullptr);

    // Raised after folding and after unfolding.
    TAPanelEvent OnAMini;
    TAPanelEvent OnAMaxi;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    int ARozmiar() const { return aRozmiar_; }
    void SetARozmiar(int side);
    int AMargines() const { return aMargines_; }
    void SetAMargines(int margin);
    int APolozenie() const { return aPolozenie_; }
    void SetAPolozenie(int position);
    int AGruboscLinii() const { return aGruboscLinii_; }
    void SetAGruboscLinii(int width);
    bool AutoUkrywanie() const { return autoUkrywanie_; }
    void SetAutoUkrywanie(bool on);
    bool AktywneCalePole() const { return aktywneCalePole_; }
    void SetAktywneCalePole(bool on);
    TColor AKolorLinii1() const { return aKolorLinii1_; }
    void SetAKolorLinii1(TColor color);
    TColor AKolorLinii2() const { return aKolorLinii2_; }
    void SetAKolorLinii2(TColor color);
    TColor AKolorTla1() const { return aKolorTla1_; }
    void SetAKolorTla1(TColor color);
    TColor AKolorTla2() const { return aKolorTla2_; }
    void SetAKolorTla2(TColor color);
    TColor AKolorGrad() const { return aKolorGrad_; }
    void SetAKolorGrad(TColor color);
    bool AHorGrad() const { return aHorGrad_; }
    void SetAHorGrad(bool horizontal);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The caption of the plain panel, Windows-1250.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    bool Folded() const { return !unfolded_; }
    // Folds an unfolded panel or unfolds a folded one, as a click on the handle does.
    void Toggle();
    // The handle's top-left corner in the current state.
    TPoint Handle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TAlign align_ = alNone;
    int aRozmiar_ = 8;
    int aMargines_ = 5;
    int aPolozenie_ = 0;
    int aGruboscLinii_ = 1;
    bool autoUkrywanie_ = true;
    bool aktywneCalePole_ = false;
    TColor aKolorLinii1_ = 0xFFFFFF;
    TColor aKolorLinii2_ = 0xFFFFFF;
    TColor aKolorTla1_ = 0xFF0000;
    TColor aKolorTla2_ = 0xFFFF00;
    TColor aKolorGrad_ = 0xC0C0C0;
    bool aHorGrad_ = false;
    TColor color_ = 0xC0C0C0;
    std::string caption_;
    TFont font_;

    bool unfolded_ = true;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
    TColor lineNow_ = 0xFFFFFF;
    TColor fillNow_ = 0xFF0000;
    // One hover flag for all panels: the mouse is over one handle at a time.
    static bool handleHover_;
};
