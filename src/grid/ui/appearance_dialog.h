#pragma once

#include "platform/font.h"

#include <QDialog>

#include <vector>

class ArrowSpinBox;
class ColourShape;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class TCellEdi;

// What a window lets the appearance dialog change of its table.
struct AppearanceScope {
    bool PerColumn = false; // cell sizes in percent of every column's and row's own size
    bool AllowFixedCols = false;
    bool AllowFixedRows = false;
    bool AllowJustVert = false;
};

// "Wygląd tabeli": header and cell sizes, fixed columns and rows, alignment,
// the three fonts, the six colours and the shading depth of one table. Every
// change reaches the grid at once; there is no cancel. One instance serves
// every window (see TableDialogs).
class Tffopcje final : public QDialog {
public:
    static constexpr int HelpContext = 40;

    explicit Tffopcje(QWidget* parent = nullptr);

    // Shows the dialog modally for `grid`; true when anything was changed.
    bool ShowForGrid(TCellEdi& grid, const AppearanceScope& scope);

    // The controls, for the windows' tests.
    ArrowSpinBox& HeaderWidth() const { return *edit3_; }
    ArrowSpinBox& HeaderHeight() const { return *edit1_; }
    ArrowSpinBox& CellWidth() const { return *edit2_; }
    ArrowSpinBox& CellHeight() const { return *edit4_; }
    ArrowSpinBox& FixedColsSpin() const { return *edit5_; }
    ArrowSpinBox& FixedRowsSpin() const { return *edit6_; }
    ArrowSpinBox& ShadingSpin() const { return *edit7_; }
    QGroupBox& JustBox() const { return *radioGroup1_; }
    QGroupBox& JustVertBox() const { return *radioGroup2_; }
    QButtonGroup& JustButtons() const { return *just_; }
    QCheckBox& InfoLikeTable() const { return *checkBox2_; }
    QCheckBox& CursorLikeTable() const { return *checkBox3_; }
    QLabel& FixedColsLabel() const { return *label12_; }
    bool Changed() const { return changed_; }

    // The font buttons and the colour shapes act as a click would.
    void ChooseTableFont();
    void ChooseInfoFont();
    void ChooseCursorFont();
    // Shapes in the order "Nagłówki", "Aktywny nagłówek", "Oczka tabeli",
    // "Kursor", "Zaznaczenie", "Przenoszone kolumny/wiersze".
    void ChooseColour(int shape);

private:
    void Load();
    // Runs a font dialog on `dialogFont` and applies the chosen font with
    // `apply`; false when cancelled.
    bool RunFontDialog(TFont& dialogFont, void (TCellEdi::*apply)(const TFont&));
    void ApplyCellWidth(int percentOrWidth);
    void ApplyCellHeight(int percentOrHeight);
    void Change() { changed_ = true; }
    bool Active() const { return grid_ && !loading_; }

    TCellEdi* grid_ = nullptr;
    bool changed_ = false;
    bool loading_ = false;
    AppearanceScope scope_;
    std::vector<int> savedWidths_;
    std::vector<int> savedHeights_;
    // The fonts the three font dialogs hold.
    TFont fontDialog1_; // header
    TFont fontDialog2_; // table
    TFont fontDialog3_; // cursor

    ArrowSpinBox* edit3_;
    ArrowSpinBox* edit1_;
    ArrowSpinBox* edit2_;
    ArrowSpinBox* edit4_;
    ArrowSpinBox* edit5_;
    ArrowSpinBox* edit6_;
    ArrowSpinBox* edit7_;
    QLabel* label12_;
    QLabel* label13_;
    QGroupBox* radioGroup1_;
    QGroupBox* radioGroup2_;
    QButtonGroup* just_;
    QButtonGroup* justVert_;
    QCheckBox* checkBox2_;
    QCheckBox* checkBox3_;
    ColourShape* shapes_[6];
};
