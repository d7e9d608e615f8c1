#pragma once

#include "grid/ui/grid_pages.h"

#include <memory>
#include <string>

#include <QString>

class QPrinter;
class QTemporaryDir;
class Canvas;
class QPainter;
class QtCanvas;
class TCellEdi;

// A print job on a QPrinter (a real printer or a PDF file) that tables are
// printed into, page after page. Tables printed one after another continue
// on the open sheet below the previous one when they fit, else on a new sheet.
class GridPrintJob {
public:
    // Starts the job; Ok() tells whether the printer accepted it.
    explicit GridPrintJob(QPrinter& printer);
    ~GridPrintJob();
    GridPrintJob(const GridPrintJob&) = delete;
    GridPrintJob& operator=(const GridPrintJob&) = delete;

    bool Ok() const;
    // Paginates the table for the printer and prints all its pages, a new
    // sheet between pages; the first page continues below what the job
    // printed last on the open sheet. Returns the number of pages printed
    // (0 when the job is not open or the printer gives no page size).
    int PrintTable(TCellEdi& grid, const GridPrintOptions& options);
    // Where the last table ended on the open sheet, printer pixels.
    int SheetOffset() const { return sheetOffset_; }
    // The canvas on the open sheet (the job must be Ok).
    Canvas& SheetCanvas();
    // Sends the open sheet out and starts a fresh one.
    void NewSheet();
    // Ends the job (the last sheet goes out); false when it failed, with
    // the cause (Polish) in Problem() where one is known.
    bool End();
    // Abandons the job: a printer drops it; a PDF file is left as it was.
    void Abort();
    const std::string& Problem() const { return problem_; }

private:
    bool FinishPdf(bool drawn);

    QPrinter& printer_;
    // A PDF goes to a private scratch file first: Qt's PDF writer does not
    // notice a failed write, so the file is checked whole and then saved
    // safely over the one the printer names (PdfTarget).
    std::unique_ptr<QTemporaryDir> scratch_;
    QString pdfTarget_;
    std::string problem_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    int sheetOffset_ = 0;
    bool sheetUsed_ = false;
};

// Prints the whole table into a PDF file (A4, high resolution); false when
// the file could not be written.
bool PrintGridToPdf(TCellEdi& grid, const std::string& path, const GridPrintOptions& options);
