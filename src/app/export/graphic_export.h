#pragma once

#include "app/export/export_format.h"
#include "app/export/export_layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TCellEdi;
struct SheetHeading;
struct TeacherSheet;

// PDF and PNG of a table, drawn page by page as the printer draws it. They
// need Qt's painting (offscreen, no display); a build without Qt has none.

bool GraphicExportAvailable();
// The file's bytes for format Pdf or Png, or none with the reason in
// `problem`. The PDF has A4 pages with 10 mm margins, laid out by `pages`;
// the PNG holds the whole table on one image at screen size. Both widen the
// columns to their texts first, print no grid labels and no "....." and
// carry the title (and the header rows and columns) on every page.
std::optional<std::vector<std::uint8_t>> TableGraphic(TCellEdi& grid, const std::string& title, ExportFormat format,
                                                      const ExportPageOptions& pages, std::string& problem);

// The teachers' duty sheets as a PDF: A4 portrait, one page per sheet.
std::optional<std::vector<std::uint8_t>> TeacherSheetsPdf(const std::vector<TeacherSheet>& sheets,
                                                          const SheetHeading& heading, std::string& problem);
