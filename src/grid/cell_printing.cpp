#include "grid/cell_edi.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr double InchesPerMm = 0.0393700787401574825;
// A grid without a host is laid out for the common screen resolution.
constexpr int FallbackScreenDpi = 96;

int Trunc(double v) { return static_cast<int>(v); }

int PageCount(const PrintLayout& pl)
{
    const long long count = static_cast<long long>(pl.ColPageCount) * pl.RowPageCount;
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

} // namespace

int TCellEdi::IniStrony(const PrinterInfo& printer, int previewWidth, int previewHeight, int sheetOffset, float scale,
                        bool selectionOnly, int marginLeft, int marginRight, int marginTop, int marginBottom,
                        bool leftHeaders, bool topHeaders, int colourMode)
{
    PrintLayout& pl = printLayout_;
    pl.PrintScale = scale;
    pl.PrintLeftHeaders = leftHeaders;
    pl.PrintTopHeaders = topHeaders;
    pl.ColourMode = colourMode;
    pl.NewSheetNeeded = false;
    if (!printer.Valid()) {
        pl.ColPageCount = pl.RowPageCount = 1;
        pl.ColPageStarts = {0, 0};
        pl.RowPageStarts = {0, 0};
        return 0;
    }
    int screenDpiX = Host() ? Host()->ScreenDpiX() : FallbackScreenDpi;
    int screenDpiY = Host() ? Host()->ScreenDpiY() : FallbackScreenDpi;
    if (screenDpiX <= 0)
        screenDpiX = FallbackScreenDpi;
    if (screenDpiY <= 0)
        screenDpiY = FallbackScreenDpi;

    pl.LeftPx = Trunc(marginLeft * printer.DpiX * InchesPerMm);
    const int rightPx = Trunc(marginRight * printer.DpiX * InchesPerMm);
    pl.TopPx = Trunc(marginTop * printer.DpiY * InchesPerMm);
    const int bottomPx = Trunc(marginBottom * printer.DpiY * InchesPerMm);
    pl.BandPx = Trunc(printer.DpiY * 10 * InchesPerMm);

    pl.ScaleX = printer.DpiX * static_cast<double>(scale) / screenDpiX;
    pl.ScaleY = printer.DpiY * static_cast<double>(scale) / screenDpiY;
    pl.PreviewX = static_cast<double>(previewWidth) / printer.PageWidth;
    pl.PreviewY = static_cast<double>(previewHeight) / printer.PageHeight;
    pl.PreviewFont = (static_cast<double>(previewWidth) / screenDpiX) /
                     (static_cast<double>(printer.PageWidth) / printer.DpiX);

    int firstCol = FixedCols();
    int endCol = ColCount();
    int firstRow = FixedRows();
    int endRow = RowCount();
    if (selectionOnly) {
        const TGridRect& sel = Selection();
        firstCol = sel.Left;
        endCol = sel.Right + 1;
        firstRow = sel.Top;
        endRow = sel.Bottom + 1;
    }

    // Column strips: a column that passes the right margin opens the next one.
    std::vector<int> starts{firstCol};
    int x = pl.LeftPx;
    auto walkCol = [&](int c) {
        x = Trunc(ColWidth(c) * pl.ScaleX + x);
        if (x > printer.PageWidth - rightPx) {
            x = Trunc(ColWidth(c) * pl.ScaleX + pl.LeftPx + 1);
            starts.push_back(c);
        }
    };
    if (leftHeaders)
        for (int c = 0; c < FixedCols(); ++c)
            walkCol(c);
    for (int c = firstCol; c < endCol; ++c)
        walkCol(c);
    pl.ColPageCount = static_cast<int>(starts.size());
    starts.push_back(endCol);
    pl.ColPageStarts = std::move(starts);

    // The first row strip continues below a table already on the sheet when
    // its first row fits there.
    int y = pl.BandPx + pl.TopPx;
    if (sheetOffset != 0) {
        y = sheetOffset + pl.BandPx;
        const int firstHeight = topHeaders ? RowHeight(0) : RowHeight(firstRow);
        if (y > printer.PageHeight - bottomPx - Trunc(firstHeight * pl.ScaleY)) {
            pl.NewSheetNeeded = true;
            y = pl.BandPx + pl.TopPx;
        }
    }
    pl.FirstPageTop = y;

    starts = {firstRow};
    auto walkRow = [&](int r) {
        y = Trunc(RowHeight(r) * pl.ScaleY + y);
        if (y > printer.PageHeight - bottomPx) {
            y = Trunc(RowHeight(r) * pl.ScaleY + pl.BandPx + pl.TopPx + 1);
            starts.push_back(r);
        }
    };
    if (topHeaders)
        for (int r = 0; r < FixedRows(); ++r)
            walkRow(r);
    for (int r = firstRow; r < endRow; ++r)
        walkRow(r);
    pl.RowPageCount = static_cast<int>(starts.size());
    starts.push_back(endRow);
    pl.RowPageStarts = std::move(starts);

    return PageCount(pl);
}

PageDescription TCellEdi::OpisStrony(int page) const
{
    const PrintLayout& pl = printLayout_;
    PageDescription d;
    if (page < 0 || page >= PageCount(pl))
        return d;
    d.ColStrip = page / pl.RowPageCount;
    d.RowStrip = page - d.ColStrip * pl.RowPageCount;
    const auto pc = static_cast<std::size_t>(d.ColStrip);
    const auto pr = static_cast<std::size_t>(d.RowStrip);
    d.FirstCol = pl.ColPageStarts[pc];
    d.LastCol = pl.ColPageStarts[pc + 1] - 1;
    d.FirstRow = pl.RowPageStarts[pr];
    d.LastRow = pl.RowPageStarts[pr + 1] - 1;
    d.X0 = pl.LeftPx;
    d.Y0 = d.RowStrip == 0 ? pl.FirstPageTop : pl.TopPx + pl.BandPx;
    d.LeftHeaders = d.ColStrip == 0 && pl.PrintLeftHeaders;
    d.TopHeaders = d.RowStrip == 0 && pl.PrintTopHeaders;
    return d;
}

bool TCellEdi::DrukujStrone(Canvas& canvas, int page, int& bottom, const std::string& title, bool preview,
                            bool repeatTitle)
{
    PrintLayout& pl = printLayout_;
    if (page < 0 || page >= PageCount(pl))
        return false;
    const PageDescription d = OpisStrony(page);

    const std::string heading = page == 0 || repeatTitle ? title
                                                         : " [x=" + std::to_string(d.ColStrip + 1) +
                                                               " : y=" + std::to_string(d.RowStrip + 1) + "]";
    const double fx = preview ? pl.PreviewX : 1.0;
    const double fy = preview ? pl.PreviewY : 1.0;
    const double ff = preview ? pl.PreviewFont : 1.0;

    TFont font = font_;
    font.Size = Trunc(10 * ff);
    canvas.SetFont(font);

    if (!preview && pl.NewSheetNeeded) {
        pl.NewSheetNeeded = false;
        bottom = 0;
        return false;
    }

    const int th = canvas.TextExtent(heading).Height;
    const int ty = d.Y0 - (th + pl.BandPx) / 2;
    canvas.TextOut({Trunc(d.X0 * fx), Trunc(ty * fy)}, heading);

    bottom = Trunc(d.Y0 * fy);
    const auto cellScale = static_cast<float>(pl.PrintScale * ff);
    TRect cell{0, bottom, 0, bottom};
    for (int i = d.TopHeaders ? 0 : d.FirstRow; i <= d.LastRow; ++i) {
        if (d.TopHeaders && i >= FixedRows() && i < d.FirstRow) {
            i = d.FirstRow;
            if (i > d.LastRow)
                break;
        }
        cell.Top = cell.Bottom;
        cell.Bottom = Trunc(RowHeight(i) * pl.ScaleY * fy + cell.Top);
        bottom = std::max(bottom, cell.Bottom);
        cell.Left = cell.Right = Trunc(d.X0 * fx);
        for (int j = d.LeftHeaders ? 0 : d.FirstCol; j <= d.LastCol; ++j) {
            if (d.LeftHeaders && j >= FixedCols() && j < d.FirstCol) {
                j = d.FirstCol;
                if (j > d.LastCol)
                    break;
            }
            cell.Left = cell.Right;
            cell.Right = Trunc(ColWidth(j) * pl.ScaleX * fx + cell.Left);
            kresl_oczko(canvas, true, j, i, cell, TGridDrawState{}, pl.ColourMode, cellScale);
            canvas.Line({cell.Left, cell.Top}, {cell.Right, cell.Top});
            canvas.Line({cell.Right, cell.Top}, {cell.Right, cell.Bottom});
            canvas.Line({cell.Right, cell.Bottom}, {cell.Left, cell.Bottom});
            canvas.Line({cell.Left, cell.Bottom}, {cell.Left, cell.Top});
        }
    }
    return true;
}
