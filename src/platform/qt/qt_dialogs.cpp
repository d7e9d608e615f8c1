/*
 * Shows the standard modal dialogs through Qt's own dialog classes, with Polish titles and button
 * labels. Each call blocks until its dialog closes and then turns the outcome into a plain value.
 * Open and save requests share one file-dialog routine that differs only in accept mode and file
 * mode. A dismissed dialog gives an empty string, nullopt or false rather than a partial result.
 */
#include "platform/qt/qt_dialogs.h"

#include "platform/qt/font_dialog.h"
#include "platform/qt/qt_color.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace {

// Open mode accepts only an existing file, while save mode accepts any name. The filter arrives as
// one string, and "A (*.a);;B (*)" splits at ";;" into two filters.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.Title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.Filter.isEmpty())
        dialog.setNameFilters(request.Filter.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // A start path naming a directory opens in that directory. Any other path opens its parent
    // folder with the file name preselected, so a save dialog suggests the current name.
    if (!request.StartPath.isEmpty()) {
        const QFileInfo start(request.StartPath);
        if (start.isDir()) {
            dialog.setDirectory(request.StartPath);
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    // A cancelled dialog or an empty selection gives an empty string; otherwise the first selected
    // path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtDialogs::Inform(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

Answer QtDialogs::AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // With Yes as the default button and Cancel as the escape button, Enter confirms and Esc
    // cancels.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // Any result other than Yes or No, including closing the window, is taken as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtDialogs::OpenFile(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtDialogs::SaveFile(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<TColor> QtDialogs::ChooseColor(QWidget* parent, TColor initial)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent, QStringLiteral("Kolor"));
    // QColorDialog::getColor reports a cancelled dialog with an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

std::optional<TFont> QtDialogs::ChooseFont(QWidget* parent, const TFont& initial,
                                           const std::function<void(const TFont&)>& apply)
{
    FontDialog dialog(initial, parent);
    // The callback passes on the dialog's current choice whenever the dialog fires OnApply, which
    // may happen before it is accepted. It holds dialog and apply by reference, so it must not
    // outlive this call.
    if (apply)
        dialog.OnApply = [&dialog, &apply] { apply(dialog.ChosenFont()); };
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenFont();
}

bool QtDialogs::SetupPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    // Qt's dialog is a print dialog whose button reads "Wydrukuj"; here it
    // only keeps the settings for the next print.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(SetupPrinterAcceptText());
    }
    // The dialog edits printer directly, so accepting leaves the new settings in the caller's
    // printer object.
    return dialog.exec() == QDialog::Accepted;
}
