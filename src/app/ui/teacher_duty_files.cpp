/*
 * Builds the teachers' printed duty sheets and their iCalendar files from the document.
 * PrintTeacherSheets builds every sheet up front, and the preview dialog repaints them through
 * PaintSheets whenever it asks, one A4 page per sheet with no margins. SaveTeacherCalendars writes
 * either one teacher's file, chosen in a save dialog, or one file per teacher with events into a
 * chosen folder. It gathers each calendar's warnings and ends with a single message giving the
 * number of files saved, or the failure, plus up to ten warnings.
 */
#include "app/ui/teacher_duty_files.h"

#include "app/dokument.h"
#include "app/export/duty_calendar.h"
#include "app/export/teacher_sheet.h"
#include "model/cp1250.h"
#include "model/safe_file.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <string>
#include <vector>

namespace {

void PaintSheets(QPrinter& printer, const std::vector<TeacherSheet>& sheets, const SheetHeading& heading)
{
    QPainter painter;
    // If painting on the printer cannot begin, nothing is drawn and no error is shown.
    if (!painter.begin(&printer))
        return;
    QtCanvas canvas(painter);
    const PrinterInfo page = DescribePrinter(printer);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Each sheet after the first starts a new page, so three sheets give three pages.
        if (i > 0)
            printer.newPage();
        DrawTeacherSheet(canvas, page, sheets[i], heading);
    }
    painter.end();
}

bool SaveText(const QString& path, const std::string& text)
{
    // The string's bytes are written unchanged; only the path is converted to the file system's
    // encoding.
    return WriteFileSafely(QFile::encodeName(path).toStdString(), std::vector<std::uint8_t>(text.begin(), text.end()))
        .Ok();
}

} // namespace

void PrintTeacherSheets(QWidget* parent, const TDokument& doc)
{
    const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc);
    const SheetHeading heading = SheetHeadingOf(doc, {});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(QStringLiteral("Karty dyżurów nauczycieli"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Karty dyżurów nauczycieli"));
    // The lambda holds sheets and heading by reference; they stay alive because exec() returns
    // only when the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { PaintSheets(*target, sheets, heading); });
    preview.exec();
}

void SaveTeacherCalendars(QWidget* parent, const TDokument& doc, int teacher)
{
    const CalendarRange range = DefaultCalendarRange(doc);
    std::vector<std::string> warnings;
    int files = 0;
    bool failed = false;
    if (teacher >= 0) {
        FileDialogRequest request;
        request.Title = QStringLiteral("Kalendarz dyżurów");
        request.Filter = QStringLiteral("Kalendarze (*.ics)");
        request.DefaultSuffix = QStringLiteral("ics");
        request.StartPath = QString::fromStdString(CalendarFileName(doc, teacher));
        const QString path = CurrentDialogs().SaveFile(parent, request);
        // A cancelled dialog returns an empty path, which ends the command with no message.
        if (path.isEmpty())
            return;
        const DutyCalendar calendar = TeacherCalendar(doc, teacher, range);
        warnings = calendar.Warnings;
        failed = !SaveText(path, calendar.Ics);
        files = failed ? 0 : 1;
    } else {
        const QString folder =
            QFileDialog::getExistingDirectory(parent, QStringLiteral("Folder na kalendarze dyżurów"));
        if (folder.isEmpty())
            return;
        // The loop stops at the first failed write; files written before it stay on disk and are
        // counted.
        for (int t = 0; t < doc.Szkola.TeacherCount() && !failed; ++t) {
            const DutyCalendar calendar = TeacherCalendar(doc, t, range);
            warnings.insert(warnings.end(), calendar.Warnings.begin(), calendar.Warnings.end());
            // A teacher with no events gets no file, but that teacher's warnings are still
            // reported.
            if (calendar.Events == 0)
                continue;
            failed = !SaveText(QDir(folder).filePath(QString::fromStdString(CalendarFileName(doc, t))), calendar.Ics);
            files += failed ? 0 : 1;
        }
    }
    QString text = failed ? QStringLiteral("Nie udało się zapisać pliku kalendarza.")
                          : QStringLiteral("Zapisano plików kalendarza: %1.").arg(files);
    if (!warnings.empty()) {
        text += QStringLiteral("\n\nPominięte dyżury:");
        // At most ten warnings are listed: with 13, the first ten are followed by a line saying 3
        // more.
        for (std::size_t i = 0; i < warnings.size() && i < 10; ++i)
            text += QStringLiteral("\n") + QString::fromStdString(warnings[i]);
        if (warnings.size() > 10)
            text += QStringLiteral("\n… i %1 więcej.").arg(warnings.size() - 10);
    }
    QMessageBox::information(parent, QStringLiteral("Kalendarz dyżurów"), text);
}
