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
#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>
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

// The face's style of exactly this weight and slant. An "Oblique" style is
// slanted although QFontDatabase::italic() says no, so the slant is read
// from the style's font; condensed or expanded styles are not the face's own.
QString StyleOf(const QString& family, bool bold, bool italic)
{
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont font = QFontDatabase::font(family, style, 12);
        const bool slanted = font.style() != QFont::StyleNormal;
        const bool heavy = font.weight() == QFont::Bold;
        const bool upright = font.weight() == QFont::Normal;
        const bool plainWidth = (font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched) &&
                                !style.contains(QStringLiteral("Condensed")) && !style.contains(QStringLiteral("Expanded"));
        if (slanted == italic && (bold ? heavy : upright) && plainWidth)
            return style;
    }
    return {};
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
    const QString style = StyleOf(drawnFamily_, initial.Bold, initial.Italic);
    if (!style.isEmpty())
        shown.setStyleName(style);
    picker_->setCurrentFont(shown);
    // Qt's dialog lists sizes up to 72 anew for every face and style; the
    // record holds MinSize to MaxSize, so the list offers only those.
    LimitSizeList();
    connect(picker_, &QFontDialog::currentFontChanged, this, [this] { LimitSizeList(); });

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

void FontDialog::LimitSizeList()
{
    // The size list is the dialog's list whose every entry is a number.
    for (QListView* list : picker_->findChildren<QListView*>()) {
        auto* model = qobject_cast<QStringListModel*>(list->model());
        if (!model || model->rowCount() == 0)
            continue;
        const QStringList entries = model->stringList();
        const bool numbers = std::all_of(entries.begin(), entries.end(), [](const QString& entry) {
            bool number = false;
            entry.toInt(&number);
            return number;
        });
        if (!numbers)
            continue;
        QStringList sizes;
        for (int size = MinSize; size <= MaxSize; ++size)
            sizes << QString::number(size);
        if (entries == sizes)
            return;
        const QString current = QString::number(picker_->currentFont().pointSize());
        const QSignalBlocker quiet(list->selectionModel());
        model->setStringList(sizes);
        if (const int row = static_cast<int>(sizes.indexOf(current)); row >= 0)
            list->setCurrentIndex(model->index(row));
        return;
    }
}

QStringList FontDialog::OfferedSizes() const
{
    for (QListView* list : picker_->findChildren<QListView*>()) {
        auto* model = qobject_cast<QStringListModel*>(list->model());
        if (model && !model->stringList().isEmpty() && model->stringList().front() == QString::number(MinSize))
            return model->stringList();
    }
    return {};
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
