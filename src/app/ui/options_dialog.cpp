/*
 * Builds and runs the modal options dialog over the document's duty options: four check boxes in
 * two groups, filled from the stored options and written back when the dialog closes. The boxes
 * are read through BoxesOf before the dialog is shown and written through StoreBoxes after it
 * closes, however it closed. A step is committed on the document only when some box differs from
 * its starting value.
 */
#include "app/ui/options_dialog.h"

#include "app/dokument.h"
#include "model/cp1250.h"
#include "app/ui/help_key.h"
#include "platform/qt/window_placement.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpContext = 240;

} // namespace

bool EditOptions(TDokument& doc, HelpTopics& help, QWidget* parent)
{
    // These hints give a title bar without the standard close button, so the dialog closes only
    // through its own button or Escape.
    QDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setObjectName(QStringLiteral("Tffdopcje"));
    dialog.setWindowTitle(QStringLiteral("Opcje"));
    InstallHelpKey(dialog, help, HelpContext);

    auto* details = new QGroupBox(QString::fromUtf8("Szczegóły wpisywania automatycznego"), &dialog);
    auto* box1 = new QCheckBox(QString::fromUtf8("Dyżury przed lekcjami (nauczyciel musi wcześniej przyjść)"), details);
    auto* box2 = new QCheckBox(QString::fromUtf8("Dyżury po lekcjach (nauczyciel musi dłużej zostać)"), details);
    auto* box3 = new QCheckBox(QString::fromUtf8("Dyżur na tylko jednej długiej przerwie dziennie"), details);
    auto* detailsLayout = new QVBoxLayout(details);
    for (QCheckBox* box : {box1, box2, box3})
        detailsLayout->addWidget(box);
    auto* other = new QGroupBox(QStringLiteral("Inne"), &dialog);
    auto* box4 = new QCheckBox(QString::fromUtf8("W planie użyj koloru nauczyciela"), other);
    (new QVBoxLayout(other))->addWidget(box4);
    box1->setObjectName(QStringLiteral("CheckBox1"));
    box2->setObjectName(QStringLiteral("CheckBox2"));
    box3->setObjectName(QStringLiteral("CheckBox3"));
    box4->setObjectName(QStringLiteral("CheckBox4"));

    auto* close = new QToolButton(&dialog);
    close->setObjectName(QStringLiteral("SpeedButton1"));
    close->setText(QStringLiteral("Koniec"));
    close->setToolTip(QStringLiteral("Koniec"));
    // The result of exec is ignored below, so accept here and reject by Escape lead to the same
    // storing.
    QObject::connect(close, &QToolButton::clicked, &dialog, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(details);
    layout->addWidget(other);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog follow the layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const OptionBoxes before = BoxesOf(doc.Dyzurowanie.Opcje);
    box1->setChecked(before.BeforeLessons);
    box2->setChecked(before.AfterLessons);
    box3->setChecked(before.OneLongBreak);
    box4->setChecked(before.TeacherColour);

    // Esc (reject) closes it too; either way the boxes are kept.
    dialog.adjustSize();
    CentreOnScreen(dialog);
    dialog.exec();

    // The dialog lives on the stack, so its boxes are still there to read after exec returns.
    const OptionBoxes after{box1->isChecked(), box2->isChecked(), box3->isChecked(), box4->isChecked()};
    StoreBoxes(doc.Dyzurowanie.Opcje, after);
    // The boxes are compared one by one with their starting values. A box toggled on and off again
    // before closing leaves changed false, and no step is committed.
    const bool changed = after.BeforeLessons != before.BeforeLessons || after.AfterLessons != before.AfterLessons
        || after.OneLongBreak != before.OneLongBreak || after.TeacherColour != before.TeacherColour;
    if (changed)
        doc.CommitStep(Utf8ToCp1250("Opcje"));
    return changed;
}
