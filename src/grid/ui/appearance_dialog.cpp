/*
 * A modal dialog that edits a TCellEdi's appearance while it is open: each step, click or chosen
 * font or colour is written to the grid at once. ShowForGrid stores the grid and narrows the scope
 * to what the grid's counts allow. It then fills the controls through Load with loading_ set, runs
 * the dialog and clears its state. Every handler applies only when Active() is true and calls
 * Change after each write. ShowForGrid returns changed_, whichever way the dialog is closed.
 */
#include "grid/ui/appearance_dialog.h"

#include "grid/cell_edi.h"
#include "grid/ui/arrow_spin_box.h"
#include "grid/ui/colour_shape.h"
#include "platform/qt/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

ArrowSpinBox* Spinner(QWidget* parent, int minimum, int maximum)
{
    auto* spin = new ArrowSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setMinimumWidth(70);
    return spin;
}

// Each button's id is its position in the list, so idClicked reports 0, 1 or 2, which are used
// directly as the alignment code.
QGroupBox* RadioGroup(QWidget* parent, const QString& title, const QStringList& items, QButtonGroup*& buttons)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    return box;
}

// The grid colour each shape edits.
TColor ShapeColour(const TCellEdi& grid, int shape)
{
    switch (shape) {
    case 0:
        return grid.InfoKolor();
    case 1:
        return grid.TurboMyszRuchKolor();
    case 2:
        return grid.OczkoKolor();
    case 3:
        return grid.KursorKolor();
    case 4:
        return grid.ZaznaczKolor();
    default:
        return grid.TurboMyszDragKolor();
    }
}

void SetShapeColour(TCellEdi& grid, int shape, TColor colour)
{
    switch (shape) {
    case 0:
        grid.SetInfoKolor(colour);
        break;
    case 1:
        grid.SetTurboMyszRuchKolor(colour);
        break;
    case 2:
        grid.SetOczkoKolor(colour);
        break;
    case 3:
        grid.SetKursorKolor(colour);
        break;
    case 4:
        grid.SetZaznaczKolor(colour);
        break;
    default:
        grid.SetTurboMyszDragKolor(colour);
        break;
    }
}

// Data column width (row height) scaled by a percentage of the one at opening.
int Scaled(int percent, int saved) { return static_cast<int>(((percent - 100) * 0.01 + 1) * saved); }

} // namespace

Tffopcje::Tffopcje(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Wygląd tabeli"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    headerWidth_ = Spinner(this, 1, 300);
    headerHeight_ = Spinner(this, 1, 300);
    cellWidth_ = Spinner(this, 10, 300);
    cellHeight_ = Spinner(this, 10, 300);
    // A range of 1 to 1 is only a placeholder; Load sets the maximum to the grid's column or row
    // count.
    fixedCols_ = Spinner(this, 1, 1);
    fixedRows_ = Spinner(this, 1, 1);
    shading_ = Spinner(this, 0, 100);
    fixedColsLabel_ = new QLabel(QStringLiteral("Liczba nieruchomych kolumn: "), this);
    fixedRowsLabel_ = new QLabel(QStringLiteral("Liczba nieruchomych wierszy: "), this);

    auto* sizes = new QGridLayout;
    const std::pair<const char*, ArrowSpinBox*> sizeRows[] = {
        {"Szerokość marginesu", headerWidth_}, {"Wysokość marginesu", headerHeight_},
        {"Szerokość oczek", cellWidth_},     {"Wysokość oczek", cellHeight_},
    };
    int row = 0;
    for (const auto& [caption, spin] : sizeRows) {
        sizes->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        sizes->addWidget(spin, row++, 1);
    }
    sizes->addWidget(fixedColsLabel_, row, 0);
    sizes->addWidget(fixedCols_, row++, 1);
    sizes->addWidget(fixedRowsLabel_, row, 0);
    sizes->addWidget(fixedRows_, row++, 1);

    justBox_ = RadioGroup(this, QStringLiteral("Wyrównanie poziome"),
                              {QStringLiteral("Do lewej"), QStringLiteral("Centralnie"), QStringLiteral("Do prawej")},
                              just_);
    justVertBox_ = RadioGroup(this, QStringLiteral("Wyrównanie pionowe"),
                              {QStringLiteral("Do góry"), QStringLiteral("Centralnie"), QStringLiteral("Do dołu")},
                              justVert_);
    auto* aligns = new QVBoxLayout;
    aligns->addWidget(justBox_);
    aligns->addWidget(justVertBox_);

    auto* button2 = new QPushButton(QStringLiteral("Czcionka tabeli"), this);
    auto* button1 = new QPushButton(QStringLiteral("Czcionka nagłówka"), this);
    auto* button3 = new QPushButton(QStringLiteral("Czcionka kursora"), this);
    infoLikeTable_ = new QCheckBox(QStringLiteral("Jak tabeli"), this);
    cursorLikeTable_ = new QCheckBox(QStringLiteral("Jak tabeli"), this);
    infoLikeTable_->setChecked(true);
    cursorLikeTable_->setChecked(true);
    // With autoDefault off, these buttons never take the Enter key, so Enter reaches the default
    // "Zamknij" button.
    for (QPushButton* b : {button1, button2, button3})
        b->setAutoDefault(false);
    auto* fonts = new QVBoxLayout;
    fonts->addWidget(button2);
    fonts->addSpacing(8);
    fonts->addWidget(button1);
    fonts->addWidget(infoLikeTable_);
    fonts->addSpacing(8);
    fonts->addWidget(button3);
    fonts->addWidget(cursorLikeTable_);
    fonts->addStretch();

    auto* colours = new QGridLayout;
    const char* shapeCaptions[6] = {"Nagłówki", "Aktywny nagłówek", "Oczka tabeli",
                                    "Kursor",   "Zaznaczenie",      "Przenoszone kolumny/wiersze"};
    for (int i = 0; i < 6; ++i) {
        shapes_[i] = new ColourShape(this);
        shapes_[i]->OnPress = [this, i] { ChooseColour(i); };
        // Six swatches sit in three rows of two, each with its caption to the right. Shape 3, for
        // example, goes to row 1, column 2, with its caption in column 3.
        colours->addWidget(shapes_[i], i / 2, (i % 2) * 2);
        colours->addWidget(new QLabel(QString::fromUtf8(shapeCaptions[i]), this), i / 2, (i % 2) * 2 + 1);
    }
    auto* shading = new QHBoxLayout;
    shading->addWidget(new QLabel(QStringLiteral("Głębokość cieniowania (0 - najszybsze wyświetlanie)"), this));
    shading->addWidget(shading_);
    shading->addStretch();

    auto* button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    button4->setDefault(true);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(button4);

    auto* top = new QHBoxLayout;
    top->addLayout(sizes);
    top->addSpacing(12);
    top->addLayout(aligns);
    top->addSpacing(12);
    top->addLayout(fonts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(colours);
    layout->addLayout(shading);
    layout->addLayout(closeRow);

    // Only a step applies a value; while the controls are filled nothing acts.
    headerWidth_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetSzerInfo(v);
            Change();
        }
    };
    headerHeight_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetWysInfo(v);
            Change();
        }
    };
    cellWidth_->OnStep = [this](int v) { ApplyCellWidth(v); };
    cellHeight_->OnStep = [this](int v) { ApplyCellHeight(v); };
    fixedCols_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetFixedCols(v);
            Change();
        }
    };
    fixedRows_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetFixedRows(v);
            Change();
        }
    };
    shading_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetEkstraKolorZmiana(v);
            Change();
        }
    };
    // The clicked id is the alignment code itself.
    connect(just_, &QButtonGroup::idClicked, this, [this](int id) {
        if (Active()) {
            grid_->SetDefaultJust(id);
            Change();
        }
    });
    connect(justVert_, &QButtonGroup::idClicked, this, [this](int id) {
        if (Active()) {
            grid_->SetDefaultJustVert(id);
            Change();
        }
    });
    connect(button2, &QPushButton::clicked, this, &Tffopcje::ChooseTableFont);
    connect(button1, &QPushButton::clicked, this, &Tffopcje::ChooseInfoFont);
    connect(button3, &QPushButton::clicked, this, &Tffopcje::ChooseCursorFont);
    // Ticking a box copies the table font at once; it is not counted as a change.
    connect(infoLikeTable_, &QCheckBox::toggled, this, [this](bool on) {
        if (Active() && on)
            grid_->SetFontInfo(tableFont_);
    });
    connect(cursorLikeTable_, &QCheckBox::toggled, this, [this](bool on) {
        if (Active() && on)
            grid_->SetFontKursor(tableFont_);
    });
    connect(button4, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tffopcje::ShowForGrid(TCellEdi& grid, const AppearanceScope& scope)
{
    changed_ = false;
    loading_ = true;
    grid_ = &grid;
    scope_ = scope;
    // Changing the fixed count is only allowed when the grid has at least 2 columns (or rows).
    scope_.AllowFixedCols = scope.AllowFixedCols && grid.Ilx() >= 2;
    scope_.AllowFixedRows = scope.AllowFixedRows && grid.Ily() >= 2;
    // loading_ is true while Load fills the controls, so their change signals apply nothing.
    Load();
    loading_ = false;
    exec();
    savedWidths_.clear();
    savedHeights_.clear();
    // Nulling grid_ makes a late font-dialog callback do nothing.
    grid_ = nullptr;
    return changed_;
}

void Tffopcje::Load()
{
    TCellEdi& grid = *grid_;
    headerWidth_->setValue(grid.SzerInfo());
    headerHeight_->setValue(grid.WysInfo());
    savedWidths_.clear();
    savedHeights_.clear();
    // Per column, the size spinners show a percentage of the sizes saved now; otherwise they show
    // the absolute default cell size.
    if (scope_.PerColumn) {
        for (int i = 0; i < grid.Ilx(); ++i)
            savedWidths_.push_back(grid.SzerIo(i));
        for (int i = 0; i < grid.Ily(); ++i)
            savedHeights_.push_back(grid.WysIo(i));
        cellWidth_->setValue(100);
        cellHeight_->setValue(100);
    } else {
        cellWidth_->setValue(grid.DefaultSzerIo());
        cellHeight_->setValue(grid.DefaultWysIo());
    }
    // The maximum is raised before the value is set, so the value is not clamped to the
    // placeholder maximum of 1.
    fixedCols_->setMaximum(grid.Ilx());
    fixedCols_->setValue(grid.FixedCols());
    fixedCols_->setEnabled(scope_.AllowFixedCols);
    fixedColsLabel_->setEnabled(scope_.AllowFixedCols);
    fixedRows_->setMaximum(grid.Ily());
    fixedRows_->setValue(grid.FixedRows());
    fixedRows_->setEnabled(scope_.AllowFixedRows);
    fixedRowsLabel_->setEnabled(scope_.AllowFixedRows);

    // Any alignment code other than 0 or 1 checks the third button.
    const auto item = [](int just) { return just == 0 || just == 1 ? just : 2; };
    just_->button(item(grid.DefaultJust()))->setChecked(true);
    justVert_->button(item(grid.DefaultJustVert()))->setChecked(true);
    justVertBox_->setEnabled(scope_.AllowJustVert);

    headerFont_ = grid.FontInfo();
    tableFont_ = grid.Font();
    cursorFont_ = grid.FontKursor();
    for (int i = 0; i < 6; ++i)
        shapes_[i]->SetColour(ShapeColour(grid, i));
    shading_->setValue(grid.EkstraKolorZmiana());
}

void Tffopcje::ApplyCellWidth(int value)
{
    if (!Active())
        return;
    // Each width is recomputed from the widths saved at opening, so steps do not compound: going
    // to 110 and then 120 gives 1.2 times the original, not 1.1 times 1.2.
    if (scope_.PerColumn) {
        for (std::size_t i = 0; i < savedWidths_.size(); ++i)
            grid_->SetSzerIo(static_cast<int>(i), Scaled(value, savedWidths_[i]));
    } else {
        grid_->SetDefaultSzerIo(value);
    }
    Change();
}

void Tffopcje::ApplyCellHeight(int value)
{
    if (!Active())
        return;
    if (scope_.PerColumn) {
        for (std::size_t i = 0; i < savedHeights_.size(); ++i)
            grid_->SetWysIo(static_cast<int>(i), Scaled(value, savedHeights_[i]));
    } else {
        grid_->SetDefaultWysIo(value);
    }
    Change();
}

// apply is the grid setter for this font's target, and dialogFont keeps the last font applied. A
// cancelled dialog returns false but keeps whatever its "Zastosuj" already applied.
bool Tffopcje::RunFontDialog(TFont& dialogFont, void (TCellEdi::*apply)(const TFont&))
{
    if (!Active())
        return false;
    // "Zastosuj" applies the font to its own target at once.
    const auto chosen = CurrentDialogs().ChooseFont(this, dialogFont, [this, &dialogFont, apply](const TFont& font) {
        if (!grid_)
            return;
        dialogFont = font;
        (grid_->*apply)(font);
        Change();
    });
    if (!chosen)
        return false;
    dialogFont = *chosen;
    (grid_->*apply)(*chosen);
    Change();
    return true;
}

void Tffopcje::ChooseTableFont()
{
    // The header and cursor fonts follow only when the dialog is confirmed with OK; a "Zastosuj"
    // inside it changes the table font alone.
    if (!RunFontDialog(tableFont_, &TCellEdi::SetFont))
        return;
    if (infoLikeTable_->isChecked())
        grid_->SetFontInfo(tableFont_);
    if (cursorLikeTable_->isChecked())
        grid_->SetFontKursor(tableFont_);
}

void Tffopcje::ChooseInfoFont() { RunFontDialog(headerFont_, &TCellEdi::SetFontInfo); }

void Tffopcje::ChooseCursorFont() { RunFontDialog(cursorFont_, &TCellEdi::SetFontKursor); }

void Tffopcje::ChooseColour(int shape)
{
    // A cancelled colour dialog changes neither the swatch nor the grid.
    if (!Active() || shape < 0 || shape >= 6)
        return;
    const auto chosen = CurrentDialogs().ChooseColor(this, shapes_[shape]->Colour());
    if (!chosen)
        return;
    shapes_[shape]->SetColour(*chosen);
    SetShapeColour(*grid_, shape, *chosen);
    Change();
}
