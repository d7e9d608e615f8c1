/*
 * Creates the printer that printing uses and reports its resolution and printable area for page
 * layout.
 */
#include "platform/qt/qt_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

PrinterInfo DescribePrinter(const QPrinter& printer)
{
    PrinterInfo info;
    info.DpiX = printer.logicalDpiX();
    info.DpiY = printer.logicalDpiY();
    // The paint rectangle excludes the margins and is measured at the printer's own resolution, so
    // its width and height are in device pixels.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    info.PageWidth = page.width();
    info.PageHeight = page.height();
    return info;
}

std::unique_ptr<QPrinter> MakeDefaultPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Output goes to an A4 PDF only when the system has no default printer and no available
    // printer at all.
    if (QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    // Keeping the margins makes painter coordinates start at the printable area.
    printer->setFullPage(false);
    return printer;
}
