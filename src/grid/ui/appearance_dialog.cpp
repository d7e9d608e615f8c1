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

    edit3_ = Spinner(this, 1, 300);
    edit1_ = Spinner(this, 1, 300);
    edit2_ = Spinner(this, 10, 300);
    edit4_ = Spinner(this, 10, 300);
    edit5_ = Spinner(this, 1, 1);
    edit6_ = Spinner(this, 1, 1);
    edit7_ = Spinner(this, 0, 100);
    label12_ = new QLabel(QStringLiteral("Liczba nieruchomych kolumn: "), this);
    label13_ = new QLabel(QStringLiteral("Liczba nieruchomych wierszy: "), this);

    auto* sizes = new QGridLayout;
    const std::pair<const char*, ArrowSpinBox*> sizeRows[] = {
        {"Szerokość marginesu", edit3_}, {"Wysokość marginesu", edit1_},
        {"Szerokość oczek", edit2_},     {"Wysokość oczek", edit4_},
    };
    int row = 0;
    for (const auto& [caption, spin] : sizeRows) {
        sizes->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        sizes->addWidget(spin, row++, 1);
    }
    sizes->addWidget(label12_, row, 0);
    sizes->addWidget(edit5_, row++, 1);
    sizes->addWidget(label13_, row, 0);
    sizes->addWidget(edit6_, row++, 1);

    radioGroup1_ = RadioGroup(this, QStringLiteral("Wyrównanie poziome"),
                              {QStringLiteral("Do lewej"), QStringLiteral("Centralnie"), QStringLiteral("Do prawej")},
                              just_);
    radioGroup2_ = RadioGroup(this, QStringLiteral("Wyrównanie pionowe"),
                              {QStringLiteral("Do góry"), QStringLiteral("Centralnie"), QStringLiteral("Do dołu")},
                              justVert_);
    auto* aligns = new QVBoxLayout;
    aligns->addWidget(radioGroup1_);
    aligns->addWidget(radioGroup2_);

    auto* button2 = new QPushButton(QStringLiteral("Czcionka tabeli"), this);
    auto* button1 = new QPushButton(QStringLiteral("Czcionka nagłówka"), this);
    auto* button3 = new QPushButton(QStringLiteral("Czcionka kursora"), this);
    checkBox2_ = new QCheckBox(QStringLiteral("Jak tabeli"), this);
    checkBox3_ = new QCheckBox(QStringLiteral("Jak tabeli"), this);
    checkBox2_->setChecked(true);
    checkBox3_->setChecked(true);
    for (QPushButton* b : {button1, button2, button3})
        b->setAutoDefault(false);
    auto* fonts = new QVBoxLayout;
    fonts->addWidget(button2);
    fonts->addSpacing(8);
    fonts->addWidget(button1);
    fonts->addWidget(checkBox2_);
    fonts->addSpacing(8);
    fonts->addWidget(button3);
    fonts->addWidget(checkBox3_);
    fonts->addStretch();

    auto* colours = new QGridLayout;
    const char* shapeCaptions[6] = {"Nagłówki", "Aktywny nagłówek", "Oczka tabeli",
                                    "Kursor",   "Zaznaczenie",      "Przenoszone kolumny/wiersze"};
    for (int i = 0; i < 6; ++i) {
        shapes_[i] = new ColourShape(this);
        shapes_[i]->OnPress = [this, i] { ChooseColour(i); };
        colours->addWidget(shapes_[i], i / 2, (i % 2) * 2);
        colours->addWidget(new QLabel(QString::fromUtf8(shapeCaptions[i]), this), i / 2, (i % 2) * 2 + 1);
    }
    auto* shading = new QHBoxLayout;
    shading->addWidget(new QLabel(QStringLiteral("Głębokość cieniowania (0 - najszybsze wyświetlanie)"), this));
    shading->addWidget(edit7_);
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
    edit3_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetSzerInfo(v);
            Change();
        }
    };
    edit1_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetWysInfo(v);
            Change();
        }
    };
    edit2_->OnStep = [this](int v) { ApplyCellWidth(v); };
    edit4_->OnStep = [this](int v) { ApplyCellHeight(v); };
    edit5_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetFixedCols(v);
            Change();
        }
    };
    edit6_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetFixedRows(v);
            Change();
        }
    };
    edit7_->OnStep = [this](int v) {
        if (Active()) {
            grid_->SetEkstraKolorZmiana(v);
            Change();
        }
    };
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
    connect(checkBox2_, &QCheckBox::toggled, this, [this](bool on) {
        if (Active() && on)
            grid_->SetFontInfo(fontDialog2_);
    });
    connect(checkBox3_, &QCheckBox::toggled, this, [this](bool on) {
        if (Active() && on)
            grid_->SetFontKursor(fontDialog2_);
    });
    connect(button4, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tffopcje::ShowForGrid(TCellEdi& grid, const AppearanceScope& scope)
{
    changed_ = false;
    loading_ = true;
    grid_ = &grid;
    scope_ = scope;
    scope_.AllowFixedCols = scope.AllowFixedCols && grid.Ilx() >= 2;
    scope_.AllowFixedRows = scope.AllowFixedRows && grid.Ily() >= 2;
    Load();
    loading_ = false;
    exec();
    savedWidths_.clear();
    savedHeights_.clear();
    grid_ = nullptr;
    return changed_;
}

void Tffopcje::Load()
{
    TCellEdi& grid = *grid_;
    edit3_->setValue(grid.SzerInfo());
    edit1_->setValue(grid.WysInfo());
    savedWidths_.clear();
    savedHeights_.clear();
    if (scope_.PerColumn) {
        for (int i = 0; i < grid.Ilx(); ++i)
            savedWidths_.push_back(grid.SzerIo(i));
        for (int i = 0; i < grid.Ily(); ++i)
            savedHeights_.push_back(grid.WysIo(i));
        edit2_->setValue(100);
        edit4_->setValue(100);
    } else {
        edit2_->setValue(grid.DefaultSzerIo());
        edit4_->setValue(grid.DefaultWysIo());
    }
    edit5_->setMaximum(grid.Ilx());
    edit5_->setValue(grid.FixedCols());
    edit5_->setEnabled(scope_.AllowFixedCols);
    label12_->setEnabled(scope_.AllowFixedCols);
    edit6_->setMaximum(grid.Ily());
    edit6_->setValue(grid.FixedRows());
    edit6_->setEnabled(scope_.AllowFixedRows);
    label13_->setEnabled(scope_.AllowFixedRows);

    const auto item = [](int just) { return just == 0 || just == 1 ? just : 2; };
    just_->button(item(grid.DefaultJust()))->setChecked(true);
    justVert_->button(item(grid.DefaultJustVert()))->setChecked(true);
    radioGroup2_->setEnabled(scope_.AllowJustVert);

    fontDialog1_ = grid.FontInfo();
    fontDialog2_ = grid.Font();
    fontDialog3_ = grid.FontKursor();
    for (int i = 0; i < 6; ++i)
        shapes_[i]->SetColour(ShapeColour(grid, i));
    edit7_->setValue(grid.EkstraKolorZmiana());
}

void Tffopcje::ApplyCellWidth(int value)
{
    if (!Active())
        return;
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
    if (!RunFontDialog(fontDialog2_, &TCellEdi::SetFont))
        return;
    if (checkBox2_->isChecked())
        grid_->SetFontInfo(fontDialog2_);
    if (checkBox3_->isChecked())
        grid_->SetFontKursor(fontDialog2_);
}

void Tffopcje::ChooseInfoFont() { RunFontDialog(fontDialog1_, &TCellEdi::SetFontInfo); }

void Tffopcje::ChooseCursorFont() { RunFontDialog(fontDialog3_, &TCellEdi::SetFontKursor); }

void Tffopcje::ChooseColour(int shape)
{
    if (!Active() || shape < 0 || shape >= 6)
        return;
    const auto chosen = CurrentDialogs().ChooseColor(this, shapes_[shape]->Colour());
    if (!chosen)
        return;
    shapes_[shape]->SetColour(*chosen);
    SetShapeColour(*grid_, shape, *chosen);
    Change();
}
