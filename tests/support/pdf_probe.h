#pragma once

#include <QImage>
#include <QString>

#include <string>

// PDF files read back with poppler's tools, as a reader would see them.

// The text of every page (pdftotext, layout kept, pages separated by form
// feeds); empty when the file cannot be read.
QString PdfText(const std::string& path);
// The number of pages (pdfinfo), -1 when the file cannot be read.
int PdfPages(const std::string& path);
// The document title (pdfinfo).
QString PdfTitle(const std::string& path);
// One page (from 1) rasterised at `dpi`; null when it cannot be rendered.
QImage PdfPageImage(const std::string& path, int page, int dpi);
