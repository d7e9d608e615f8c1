/*
 * Lays exported tables out on A4 pages through the grid's own pagination. Paginate hands the page,
 * the export margins and ExportExtras to IniStrony. Each call leaves its layout in the grid, so
 * the last call must be for the orientation that is returned.
 */
#include "app/export/export_layout.h"

#include "grid/cell_edi.h"

#include <algorithm>

namespace {

constexpr double InchesPerMm = 0.0393700787401574825;
constexpr int ScreenDpi = 96;

int Paginate(TCellEdi& grid, const PrinterInfo& page, PrintFit fit, int colourMode)
{
    return grid.IniStrony(page, page.PageWidth, page.PageHeight, 0, 1.0F, false, ExportMarginMm, ExportMarginMm,
                          ExportMarginMm, ExportMarginMm, true, true, colourMode, ExportExtras(fit));
}

} // namespace

std::optional<PageOrientation> PageOrientationNamed(std::string_view name)
{
    if (name == "portrait")
        return PageOrientation::Portrait;
    if (name == "landscape")
        return PageOrientation::Landscape;
    if (name == "auto")
        return PageOrientation::Auto;
    return std::nullopt;
}

std::optional<PrintFit> PrintFitNamed(std::string_view name)
{
    if (name == "none")
        return PrintFit::None;
    if (name == "width")
        return PrintFit::Width;
    if (name == "page")
        return PrintFit::Page;
    return std::nullopt;
}

PrintExtras ExportExtras(PrintFit fit)
{
    PrintExtras extras;
    extras.Fit = fit;
    extras.RepeatHeaders = true;
    extras.GridLabels = false;
    extras.BlankPlaceholders = true;
    return extras;
}

PrinterInfo A4Page(bool landscape, int dpi)
{
    // Millimetres become pixels, truncated: at 96 dpi the sides are 793 and 1122.
    const int shortSide = static_cast<int>(210 * dpi * InchesPerMm);
    const int longSide = static_cast<int>(297 * dpi * InchesPerMm);
    return {dpi, dpi, landscape ? longSide : shortSide, landscape ? shortSide : longSide};
}

void WidenExportColumns(TCellEdi& grid, Canvas& measure)
{
    // Widths are in screen pixels: 190 mm of a portrait page at 96 dpi is 718. Column 0 counts as
    // a header only when OnLeftInfo is set, and a column may always take at least a third of the
    // page.
    const int pageWidth = static_cast<int>((210 - 2 * ExportMarginMm) * ScreenDpi * InchesPerMm);
    int headers = 0;
    for (int c = grid.OnLeftInfo ? 0 : 1; c < grid.FixedCols(); ++c)
        headers += grid.ColWidth(c);
    grid.WidenColumnsToText(measure, std::max(pageWidth - headers, pageWidth / 3));
}

ExportPagePlan PlanExportPages(TCellEdi& grid, const ExportPageOptions& options, int colourMode, int dpi)
{
    if (options.Orientation != PageOrientation::Auto) {
        const bool landscape = options.Orientation == PageOrientation::Landscape;
        return {landscape, Paginate(grid, A4Page(landscape, dpi), options.Fit, colourMode)};
    }
    const int portrait = Paginate(grid, A4Page(false, dpi), options.Fit, colourMode);
    const float portraitScale = grid.Layout().PrintScale;
    const int landscape = Paginate(grid, A4Page(true, dpi), options.Fit, colourMode);
    const float landscapeScale = grid.Layout().PrintScale;
    if (landscape < portrait || (landscape == portrait && landscapeScale > portraitScale))
        return {true, landscape};
    // The landscape pass ran last, so choosing portrait paginates again to leave the grid in
    // portrait.
    return {false, Paginate(grid, A4Page(false, dpi), options.Fit, colourMode)};
}
