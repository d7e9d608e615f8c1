/*
 * Renders a whole table onto one white image at 96 dpi by sizing a page just large enough for it,
 * paginating the table onto that page with IniStrony and drawing page 0 through a QtCanvas. The
 * page size adds the column widths and row heights to the margins, a further 10 mm of height and 2
 * pixels each way.
 */
#include "grid/ui/grid_pages.h"

#include "grid/cell_edi.h"
#include "platform/qt/qt_canvas.h"

#include <QImage>
#include <QPainter>

QImage RenderGridImage(TCellEdi& grid, const GridPrintOptions& options)
{
    // A page at screen resolution just large enough for the table, so the
    // page drawing puts it on one page at its screen size.
    constexpr int Dpi = 96;
    constexpr double InchesPerMm = 0.0393700787401574825;
    // Truncates and then adds one pixel, so 10 mm gives 10 * 96 * 0.03937 = 37.79, which becomes
    // 37 + 1 = 38 pixels.
    const auto mm = [](int millimetres) { return static_cast<long long>(millimetres * Dpi * InchesPerMm) + 1; };
    const bool labels = options.Extras.GridLabels;
    long long width = mm(options.MarginLeft) + mm(options.MarginRight) + 2;
    // Column 0 is skipped unless grid labels are printed or OnLeftInfo is set.
    for (int c = labels || grid.OnLeftInfo ? 0 : 1; c < grid.ColCount(); ++c)
        width += grid.ColWidth(c);
    long long height = mm(options.MarginTop) + mm(options.MarginBottom) + mm(10) + 2;
    for (int r = labels || grid.OnTopInfo ? 0 : 1; r < grid.RowCount(); ++r)
        height += grid.RowHeight(r);
    // Compared as long long before narrowing to int, so a very large table returns a null image
    // instead of an overflowed size.
    if (width > MaxImageSide || height > MaxImageSide)
        return {};
    const PrinterInfo page{Dpi, Dpi, static_cast<int>(width), static_cast<int>(height)};
    QImage image(page.PageWidth, page.PageHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(Dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(Dpi / 0.0254));
    image.fill(Qt::white);
    // Pagination must give exactly one page; any other count returns a null image.
    if (grid.IniStrony(page, page.PageWidth, page.PageHeight, 0, 1.0F, false, options.MarginLeft,
                       options.MarginRight, options.MarginTop, options.MarginBottom, true, true,
                       options.ColourMode, options.Extras) != 1)
        return {};
    QPainter painter(&image);
    QtCanvas canvas(painter);
    int bottom = 0;
    grid.DrukujStrone(canvas, 0, bottom, options.Title, false, false);
    painter.end();
    return image;
}
