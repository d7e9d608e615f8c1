#pragma once

#include "platform/font.h"

#include <QDialog>

#include <functional>

class QFontDialog;
class QPushButton;

// The font dialog of the table settings: face, style, size 6 to 20 and the
// effects, plus the text colour, with "Zastosuj" to try a font without
// closing. Qt's font dialog has no colour, so it is embedded here.
class FontDialog final : public QDialog {
public:
    FontDialog(const TFont& initial, QWidget* parent = nullptr);

    static constexpr int MinSize = 6;
    static constexpr int MaxSize = 20;

    // The chosen font, its size kept within MinSize … MaxSize.
    TFont ChosenFont() const;
    // Raised when "Zastosuj" is pressed.
    std::function<void()> OnApply;

    QFontDialog* Picker() const { return picker_; }
    // The sizes the dialog's size list offers.
    QStringList OfferedSizes() const;
    void SetColor(TColor color);

private:
    void ChooseColor();
    void LimitSizeList();

    QFontDialog* picker_;
    QPushButton* colorButton_;
    TColor color_;
    std::string initialName_;
    QString drawnFamily_;
};
