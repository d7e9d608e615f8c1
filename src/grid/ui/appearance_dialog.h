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
    ArrowSpinBox& HeaderWidth() const { return *headerWidth_; }
    ArrowSpinBox& HeaderHeight() const { return *headerHeight_; }
    ArrowSpinBox& CellWidth() const { return *cellWidth_; }
    ArrowSpinBox& CellHeight() const { return *cellHeight_; }
    ArrowSpinBox& FixedColsSpin() const { return *fixedCols_; }
    ArrowSpinBox& FixedRowsSpin() const { return *fixedRows_; }
    ArrowSpinBox& ShadingSpin() const { return *shading_; }
    QGroupBox& JustBox() const { return *justBox_; }
    QGroupBox& JustVertBox() const { return *justVertBox_; }
    QButtonGroup& JustButtons() const { return *just_; }
    QCheckBox& InfoLikeTable() const { return *infoLikeTable_; }
    QCheckBox& CursorLikeTable() const { return *cursorLikeTable_; }
    QLabel& FixedColsLabel() const { return *fixedColsLabel_; }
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
    TFont headerFont_;
    TFont tableFont_;
    TFont cursorFont_;

    ArrowSpinBox* headerWidth_;
    ArrowSpinBox* headerHeight_;
    ArrowSpinBox* cellWidth_;
    ArrowSpinBox* cellHeight_;
    ArrowSpinBox* fixedCols_;
    ArrowSpinBox* fixedRows_;
    ArrowSpinBox* shading_;
    QLabel* fixedColsLabel_;
    QLabel* fixedRowsLabel_;
    QGroupBox* justBox_;
    QGroupBox* justVertBox_;
    QButtonGroup* just_;
    QButtonGroup* justVert_;
    QCheckBox* infoLikeTable_;
    QCheckBox* cursorLikeTable_;
    ColourShape* shapes_[6];
};
