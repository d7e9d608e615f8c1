#include "platform/qt/font_dialog.h"

#include "platform/qt/dialogs.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QFont PointFont(const TFont& font)
{
    QFont q(ToQString(font.Name), std::max(1, static_cast<int>(font.Size)));
    q.setBold(font.Bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.StrikeOut);
    return q;
}

} // namespace

FontDialog::FontDialog(const TFont& initial, QWidget* parent)
    : QDialog(parent), color_(initial.Color), initialName_(initial.Name)
{
    setWindowTitle(QStringLiteral("Czcionka"));
    picker_ = new QFontDialog(this);
    picker_->setWindowFlags(Qt::Widget);
    picker_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The dialog lists installed faces only: it opens on the face the stored
    // one is drawn with.
    QFont shown = PointFont(initial);
    drawnFamily_ = QFontInfo(shown).family();
    shown.setFamily(drawnFamily_);
    // The dialog finds the style by name, and with translations loaded the
    // name it would derive is translated: name the face's own style.
    const QStringList styles = QFontDatabase::styles(drawnFamily_);
    for (const QString& style : styles) {
        const int weight = initial.Bold ? QFont::Bold : QFont::Normal;
        if (QFontDatabase::weight(drawnFamily_, style) == weight &&
            QFontDatabase::italic(drawnFamily_, style) == initial.Italic) {
            shown.setStyleName(style);
            break;
        }
    }
    picker_->setCurrentFont(shown);

    colorButton_ = new QPushButton(QStringLiteral("&Kolor..."), this);
    connect(colorButton_, &QPushButton::clicked, this, [this] { ChooseColor(); });
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QStringLiteral("Kolor czcionki:"), this));
    colorRow->addWidget(colorButton_);
    colorRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Apply)->setText(QStringLiteral("&Zastosuj"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        if (OnApply)
            OnApply();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picker_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    SetColor(color_);
}

void FontDialog::SetColor(TColor color)
{
    color_ = color;
    QPixmap swatch(24, 12);
    swatch.fill(ToQColor(color));
    colorButton_->setIcon(QIcon(swatch));
}

void FontDialog::ChooseColor()
{
    if (const auto chosen = CurrentDialogs().ChooseColor(this, color_))
        SetColor(*chosen);
}

TFont FontDialog::ChosenFont() const
{
    const QFont chosen = picker_->currentFont();
    TFont font = FromQFont(chosen, color_);
    font.Size = std::clamp(font.Size, MinSize, MaxSize);
    // A stored face that is drawn through a substitute keeps its stored name
    // unless the user picked another face.
    if (chosen.family() == drawnFamily_)
        font.Name = initialName_;
    return font;
}
