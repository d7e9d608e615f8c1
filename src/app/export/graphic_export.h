#pragma once

#include "app/export/export_format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TCellEdi;

// PDF and PNG of a table, drawn page by page as the printer draws it. They
// need Qt's painting (offscreen, no display); a build without Qt has none.

bool GraphicExportAvailable();
// The file's bytes for format Pdf or Png, or none with the reason in
// `problem`. The PDF has A4 pages with 10 mm margins; the PNG holds the
// whole table on one image at screen size.
std::optional<std::vector<std::uint8_t>> TableGraphic(TCellEdi& grid, const std::string& title, ExportFormat format,
                                                      std::string& problem);
