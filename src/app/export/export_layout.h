#pragma once

#include "grid/print_layout.h"
#include "platform/printer_info.h"

#include <optional>
#include <string_view>

class Canvas;
class TCellEdi;

// How an exported table is laid out on A4 pages: the orientation (Auto takes
// the one that needs fewer pages) and the fit. Exports print no grid labels,
// repeat the header rows and columns on every page and print empty cells
// empty: a wall plan needs its break and area names on every page and no
// noise.
enum class PageOrientation { Portrait, Landscape, Auto };

struct ExportPageOptions {
    PageOrientation Orientation = PageOrientation::Auto;
    PrintFit Fit = PrintFit::Width;
};

inline constexpr int ExportMarginMm = 10;

// "portrait", "landscape", "auto"; none for anything else.
std::optional<PageOrientation> PageOrientationNamed(std::string_view name);
// "none", "width", "page"; none for anything else.
std::optional<PrintFit> PrintFitNamed(std::string_view name);

// The extras every export prints with.
PrintExtras ExportExtras(PrintFit fit);

// An A4 page, whole (no printer margins), at `dpi`.
PrinterInfo A4Page(bool landscape, int dpi);

// Widens the table's columns to their longest texts, each no wider than
// what is left of a portrait page beside the header columns.
void WidenExportColumns(TCellEdi& grid, Canvas& measure);

struct ExportPagePlan {
    bool Landscape = false;
    int Pages = 0;
};

// Paginates the table for A4 pages at `dpi` with the export's margins and
// extras, choosing the orientation when it is Auto (fewer pages; on a tie
// the larger print, then portrait). The grid keeps the chosen layout for
// DrukujStrone.
ExportPagePlan PlanExportPages(TCellEdi& grid, const ExportPageOptions& options, int colourMode, int dpi);
