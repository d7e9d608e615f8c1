/*
 * Drives printing of tables into a QPrinter. GridPrintJob opens a QPainter on the printer when it
 * is built. PrintTable paginates each table with IniStrony, draws its pages with DrukujStrone and
 * remembers how far down the open sheet the last table reached. End or Abort then closes the
 * painter. For a PDF with a named file, the printer is redirected into a private temporary
 * directory; End reads that file back, checks that it is complete and writes it over the target
 * with WriteFileSafely. End and Abort put the printer's own file name back.
 */
#include "grid/ui/grid_printing.h"

#include "grid/cell_edi.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printer.h"
#include "model/pdf_check.h"
#include "model/safe_file.h"
#include "platform/qt/qt_text.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <vector>

GridPrintJob::GridPrintJob(QPrinter& printer) : printer_(printer), painter_(std::make_unique<QPainter>())
{
    // Only a PDF with a file name is redirected; a real printer or an unnamed PDF is opened as it
    // is.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        auto scratch = std::make_unique<QTemporaryDir>(); // made exclusively, private to its owner
        if (!scratch->isValid()) {
            problem_ = "nie można utworzyć folderu roboczego w folderze plików tymczasowych";
            // Without a painter, Ok() is false and PrintTable and Abort do nothing; no scratch
            // directory is kept, so End leaves the file name alone.
            painter_.reset();
            return;
        }
        pdfTarget_ = printer_.outputFileName();
        printer_.setOutputFileName(scratch->filePath(QStringLiteral("wydruk.pdf")));
        scratch_ = std::move(scratch);
    }
    // If begin fails the painter is dropped so Ok() reports it, but the scratch directory stays so
    // that End restores the target file name.
    if (painter_->begin(&printer_))
        canvas_ = std::make_unique<QtCanvas>(*painter_);
    else
        painter_.reset();
}

GridPrintJob::~GridPrintJob() { End(); }

bool GridPrintJob::Ok() const { return painter_ != nullptr; }

Canvas& GridPrintJob::SheetCanvas() { return *canvas_; }

void GridPrintJob::NewSheet()
{
    printer_.newPage();
    sheetOffset_ = 0;
    sheetUsed_ = false;
}

int GridPrintJob::PrintTable(TCellEdi& grid, const GridPrintOptions& options)
{
    if (!painter_)
        return 0;
    // Page size in printer pixels. The table starts at sheetOffset_ only when this job has already
    // drawn on the open sheet; otherwise it starts at the top.
    const PrinterInfo info = DescribePrinter(printer_);
    // Not a preview: the preview size is the page, so its factors are 1.
    const int pages = grid.IniStrony(info, info.PageWidth, info.PageHeight, sheetUsed_ ? sheetOffset_ : 0,
                                     options.Scale, options.SelectionOnly, options.MarginLeft, options.MarginRight,
                                     options.MarginTop, options.MarginBottom, options.LeftHeaders,
                                     options.TopHeaders, options.ColourMode, options.Extras);
    Canvas& canvas = *canvas_;
    int printed = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            NewSheet();
        int bottom = sheetOffset_;
        bool drawn = grid.DrukujStrone(canvas, page, bottom, options.Title, false, options.RepeatTitle);
        // Retried once on a fresh sheet, only for the first page and only when the sheet already
        // held something; a page that fails on an empty sheet stops the loop.
        if (!drawn && page == 0 && sheetUsed_) {
            // The first row did not fit below the previous table.
            NewSheet();
            bottom = 0;
            drawn = grid.DrukujStrone(canvas, page, bottom, options.Title, false, options.RepeatTitle);
        }
        if (!drawn)
            break;
        // DrukujStrone moved bottom to where the page ended, so the next table starts there, e.g.
        // 1200 pixels down.
        sheetOffset_ = bottom;
        sheetUsed_ = true;
        ++printed;
    }
    return printed;
}

bool GridPrintJob::End()
{
    if (!painter_) {
        if (scratch_)
            printer_.setOutputFileName(pdfTarget_);
        scratch_.reset();
        return false;
    }
    canvas_.reset();
    // The canvas goes before the painter it wraps. The painter's end result decides success, and a
    // PDF must then still pass FinishPdf.
    const bool ok = painter_->end();
    painter_.reset();
    return scratch_ ? FinishPdf(ok) : ok;
}

bool GridPrintJob::FinishPdf(bool drawn)
{
    // The printer still names the scratch file here; it is read before the name is set back to the
    // target.
    const QString scratchFile = printer_.outputFileName();
    printer_.setOutputFileName(pdfTarget_);
    // Moving the directory into a local removes it, with the scratch file, when this method
    // returns, whatever the outcome.
    const std::unique_ptr<QTemporaryDir> scratch = std::move(scratch_);
    QFile file(scratchFile);
    std::vector<std::uint8_t> bytes;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        bytes.assign(data.begin(), data.end());
    }
    // The target is written only when the scratch PDF is whole; otherwise it is left untouched and
    // CutFileCause may add a reason, found from the scratch folder's location and the byte count.
    if (!drawn || !PdfIsComplete(bytes)) {
        const auto cause = CutFileCause(QFile::encodeName(QFileInfo(scratch->path()).absolutePath()).toStdString(), bytes.size());
        problem_ = "PDF wyszedł niepełny" + (cause ? ": " + *cause : std::string());
        return false;
    }
    const FileWriteResult saved = WriteFileSafely(QFile::encodeName(pdfTarget_).toStdString(), bytes);
    if (!saved) {
        problem_ = WriteProblemText(saved);
        return false;
    }
    return true;
}

void GridPrintJob::Abort()
{
    if (!painter_)
        return;
    // The print run is aborted before the painter ends, and the scratch file is never copied to
    // the target.
    printer_.abort();
    canvas_.reset();
    painter_->end();
    painter_.reset();
    // An abandoned PDF writes nothing over the file.
    if (scratch_)
        printer_.setOutputFileName(pdfTarget_);
    scratch_.reset();
}

bool PrintGridToPdf(TCellEdi& grid, const std::string& path, const GridPrintOptions& options)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(path.c_str()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Readers show the document title; the table's title names it, not its path.
    printer.setDocName(ToQString(options.Title));
    GridPrintJob job(printer);
    if (!job.Ok())
        return false;
    const int printed = job.PrintTable(grid, options);
    // Success needs a clean end, at least one printed page, and the target file existing
    // afterwards.
    return job.End() && printed > 0 && QFile::exists(QFile::decodeName(path.c_str()));
}
