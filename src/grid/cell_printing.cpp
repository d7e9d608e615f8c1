/*
 * Splits a grid's table into printed pages and draws them one at a time. IniStrony converts the
 * margins from millimetres to printer pixels and may shrink the size factor to fit the page. It
 * then walks the columns and rows and stores in printLayout_ where each column strip and row strip
 * begins. OpisStrony and DrukujStrone read only that stored layout, so IniStrony has to run first.
 * A page is one column strip crossed with one row strip, and DrukujStrone draws its cells through
 * kresl_oczko with the print inset in force. WidenColumnsToText is separate: it widens screen
 * columns to fit their widest text.
 */
#include "grid/cell_edi.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// This is 1/25.4, so millimetres times dots per inch times this gives pixels. For example, 20 mm
// at 600 dpi gives 472.4, which Trunc makes 472.
constexpr double InchesPerMm = 0.0393700787401574825;
// A grid without a host is laid out for the common screen resolution.
constexpr int FallbackScreenDpi = 96;

// Truncates toward zero and does not round; callers that want rounding add 0.5 first.
int Trunc(double v) { return static_cast<int>(v); }

// Multiplies in 64 bits so that large strip counts cannot overflow int, then clamps the product to
// int's maximum.
int PageCount(const PrintLayout& pl)
{
    const long long count = static_cast<long long>(pl.ColPageCount) * pl.RowPageCount;
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

// Sets the text inset and the placeholder rule of printed cells for one
// page, and puts the screen's back afterwards.
class PrintCellScope {
public:
    // Writes the page's inset and placeholder rule straight into the grid members that the
    // reference arguments name, so they are in force while the object lives.
    PrintCellScope(TPoint& inset, bool& blankDots, int insetX, int insetY, bool blank)
        : inset_(inset), blankDots_(blankDots)
    {
        inset_ = {insetX, insetY};
        blankDots_ = blank;
    }
    // Restores the screen values {1, 1} and false, not the values that were there before
    // construction.
    ~PrintCellScope()
    {
        inset_ = {1, 1};
        blankDots_ = false;
    }
    // Copying is forbidden so that the restore runs exactly once.
    PrintCellScope(const PrintCellScope&) = delete;
    PrintCellScope& operator=(const PrintCellScope&) = delete;

private:
    TPoint& inset_;
    bool& blankDots_;
};

} // namespace

// A default PrintExtras means no fitting, headers on the first strips only, the grid's labels
// printed and "....." printed as shown.
int TCellEdi::IniStrony(const PrinterInfo& printer, int previewWidth, int previewHeight, int sheetOffset, float scale,
                        bool selectionOnly, int marginLeft, int marginRight, int marginTop, int marginBottom,
                        bool leftHeaders, bool topHeaders, int colourMode)
{
    return IniStrony(printer, previewWidth, previewHeight, sheetOffset, scale, selectionOnly, marginLeft, marginRight,
                     marginTop, marginBottom, leftHeaders, topHeaders, colourMode, PrintExtras{});
}

// Returns the page count: the number of column strips times the number of row strips, or 0 when
// the printer is not valid.
int TCellEdi::IniStrony(const PrinterInfo& printer, int previewWidth, int previewHeight, int sheetOffset, float scale,
                        bool selectionOnly, int marginLeft, int marginRight, int marginTop, int marginBottom,
                        bool leftHeaders, bool topHeaders, int colourMode, const PrintExtras& extras)
{
    PrintLayout& pl = printLayout_;
    pl.PrintLeftHeaders = leftHeaders;
    pl.PrintTopHeaders = topHeaders;
    pl.ColourMode = colourMode;
    pl.NewSheetNeeded = false;
    pl.RepeatHeaders = extras.RepeatHeaders;
    pl.BlankPlaceholders = extras.BlankPlaceholders;
    // Column 0 is skipped only when the grid's labels are not wanted and no OnLeftInfo handler
    // fills that column.
    pl.FirstHeaderCol = !extras.GridLabels && !OnLeftInfo ? 1 : 0;
    pl.FirstHeaderRow = !extras.GridLabels && !OnTopInfo ? 1 : 0;
    // Without a printer, the layout is left as one strip each way, and the start pair {0, 0} gives
    // an empty range of columns and rows.
    if (!printer.Valid()) {
        pl.PrintScale = scale;
        pl.ColPageCount = pl.RowPageCount = 1;
        pl.ColPageStarts = {0, 0};
        pl.RowPageStarts = {0, 0};
        return 0;
    }
    // Replaces a missing or non-positive resolution, so the scale divisions below never divide by
    // zero.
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
    // This is the 10 mm title band; at 600 dpi it is Trunc(236.2) = 236 pixels.
    pl.BandPx = Trunc(printer.DpiY * 10 * InchesPerMm);
    // One millimetre rounded to whole pixels, never below 1: at 600 dpi it is Trunc(23.6 + 0.5) =
    // 24.
    pl.TextInsetX = std::max(1, Trunc(printer.DpiX * InchesPerMm + 0.5));
    pl.TextInsetY = std::max(1, Trunc(printer.DpiY * InchesPerMm + 0.5));

    // The default range is the non-fixed columns and rows, with the end exclusive; the selection's
    // inclusive bounds get +1 to match.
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

    if (extras.Fit != PrintFit::None) {
        // The table's size at factor 1 in printer pixels against the room on
        // the page; a pixel spare for the truncations of the walk below.
        double width = 0;
        if (leftHeaders)
            for (int c = pl.FirstHeaderCol; c < FixedCols(); ++c)
                width += ColWidth(c);
        for (int c = firstCol; c < endCol; ++c)
            width += ColWidth(c);
        // Converts screen pixels to printer pixels. For example, 1000 screen pixels at 96 dpi
        // become 6250 on a 600 dpi printer; with 4000 pixels of room and factor 1, the factor
        // becomes 0.64.
        width *= static_cast<double>(printer.DpiX) / screenDpiX;
        const double room = printer.PageWidth - pl.LeftPx - rightPx - 2;
        // The factor is only replaced when the table at the current factor overflows the room, so
        // fitting never enlarges.
        if (width > 0 && room > 0 && width * scale > room)
            scale = static_cast<float>(room / width);
        // The height test uses the factor that the width test may already have lowered, so the
        // smaller of the two factors wins.
        if (extras.Fit == PrintFit::Page) {
            double height = 0;
            if (topHeaders)
                for (int r = pl.FirstHeaderRow; r < FixedRows(); ++r)
                    height += RowHeight(r);
            for (int r = firstRow; r < endRow; ++r)
                height += RowHeight(r);
            height *= static_cast<double>(printer.DpiY) / screenDpiY;
            // The title band is taken off the vertical room as well as the margins.
            const double roomY = printer.PageHeight - pl.TopPx - bottomPx - pl.BandPx - 2;
            if (height > 0 && roomY > 0 && height * scale > roomY)
                scale = static_cast<float>(roomY / height);
        }
    }
    pl.PrintScale = scale;
    // For example, a 600 dpi printer, a 96 dpi screen and factor 0.64 give 4 printer pixels per
    // screen pixel.
    pl.ScaleX = printer.DpiX * static_cast<double>(scale) / screenDpiX;
    pl.ScaleY = printer.DpiY * static_cast<double>(scale) / screenDpiY;
    pl.PreviewX = static_cast<double>(previewWidth) / printer.PageWidth;
    pl.PreviewY = static_cast<double>(previewHeight) / printer.PageHeight;
    // The preview's width in screen inches divided by the page's width in inches; it scales the
    // heading font and the cell scale passed to kresl_oczko.
    pl.PreviewFont = (static_cast<double>(previewWidth) / screenDpiX) /
                     (static_cast<double>(printer.PageWidth) / printer.DpiX);

    // Column strips: a column that passes the right margin opens the next
    // one, which starts after the repeated headers when they repeat.
    std::vector<int> starts{firstCol};
    // The header columns come before the first data column of the first strip. Each step truncates
    // the running sum, exactly as the drawing in DrukujStrone does.
    int x = pl.LeftPx;
    if (leftHeaders)
        for (int c = pl.FirstHeaderCol; c < FixedCols(); ++c)
            x = Trunc(ColWidth(c) * pl.ScaleX + x);
    // Later strips start after the headers only when headers repeat on them; otherwise they start
    // at the left margin.
    const int stripLeft = extras.RepeatHeaders ? x : pl.LeftPx;
    for (int c = firstCol; c < endCol; ++c) {
        x = Trunc(ColWidth(c) * pl.ScaleX + x);
        // The column that crosses the right edge opens the next strip. x restarts at the strip's
        // left edge plus that column's width, with 1 pixel to spare.
        if (x > printer.PageWidth - rightPx) {
            x = Trunc(ColWidth(c) * pl.ScaleX + stripLeft + 1);
            starts.push_back(c);
        }
    }
    pl.ColPageCount = static_cast<int>(starts.size());
    // A sentinel end column is appended, so strip k covers columns from starts[k] up to but not
    // including starts[k + 1].
    starts.push_back(endCol);
    pl.ColPageStarts = std::move(starts);

    // The first row strip continues below a table already on the sheet when
    // its first row fits there.
    int y = pl.BandPx + pl.TopPx;
    // A non-zero sheetOffset continues on a sheet that already holds output. If the first row (the
    // header row when headers print) would cross the bottom margin, the table starts a new sheet
    // at the top instead.
    if (sheetOffset != 0) {
        y = sheetOffset + pl.BandPx;
        const int firstHeight = topHeaders ? RowHeight(pl.FirstHeaderRow) : RowHeight(firstRow);
        if (y > printer.PageHeight - bottomPx - Trunc(firstHeight * pl.ScaleY)) {
            pl.NewSheetNeeded = true;
            y = pl.BandPx + pl.TopPx;
        }
    }
    pl.FirstPageTop = y;

    int headerHeight = 0;
    if (topHeaders)
        for (int r = pl.FirstHeaderRow; r < FixedRows(); ++r)
            headerHeight = Trunc(RowHeight(r) * pl.ScaleY + headerHeight);
    y += headerHeight;
    // Row strips after the first start below the band and the top margin, and also below the
    // header rows when those repeat.
    const int stripTop = pl.BandPx + pl.TopPx + (extras.RepeatHeaders ? headerHeight : 0);
    starts = {firstRow};
    for (int r = firstRow; r < endRow; ++r) {
        y = Trunc(RowHeight(r) * pl.ScaleY + y);
        // The same splitting as for columns: the row that crosses the bottom margin opens the next
        // row strip.
        if (y > printer.PageHeight - bottomPx) {
            y = Trunc(RowHeight(r) * pl.ScaleY + stripTop + 1);
            starts.push_back(r);
        }
    }
    pl.RowPageCount = static_cast<int>(starts.size());
    starts.push_back(endRow);
    pl.RowPageStarts = std::move(starts);

    return PageCount(pl);
}

// Pages run down the row strips first. With 3 row strips, page 4 is column strip 1, row strip 1. A
// page out of range returns the default description, whose LastCol of -1 makes the range empty.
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
    // Only the first row strip starts at FirstPageTop, which may be lower when the table continues
    // on a sheet already in use; other strips start under the title band.
    d.Y0 = d.RowStrip == 0 ? pl.FirstPageTop : pl.TopPx + pl.BandPx;
    d.LeftHeaders = (d.ColStrip == 0 || pl.RepeatHeaders) && pl.PrintLeftHeaders;
    d.TopHeaders = (d.RowStrip == 0 || pl.RepeatHeaders) && pl.PrintTopHeaders;
    return d;
}

// Returns false and draws nothing for a page out of range. bottom receives the lowest pixel drawn,
// in preview pixels when preview is true.
bool TCellEdi::DrukujStrone(Canvas& canvas, int page, int& bottom, const std::string& title, bool preview,
                            bool repeatTitle)
{
    PrintLayout& pl = printLayout_;
    if (page < 0 || page >= PageCount(pl))
        return false;
    const PageDescription d = OpisStrony(page);

    // The title is used on page 0 or when repeatTitle is set. Other pages get their 1-based strip
    // numbers instead; page 4 of the example above gets " [x=2 : y=2]".
    const std::string heading = page == 0 || repeatTitle ? title
                                                         : " [x=" + std::to_string(d.ColStrip + 1) +
                                                               " : y=" + std::to_string(d.RowStrip + 1) + "]";
    // A preview maps printer pixels to preview pixels; real printing draws in printer pixels, so
    // the factors are 1.
    const double fx = preview ? pl.PreviewX : 1.0;
    const double fy = preview ? pl.PreviewY : 1.0;
    const double ff = preview ? pl.PreviewFont : 1.0;

    TFont font = font_;
    font.Size = Trunc(10 * ff);
    canvas.SetFont(font);

    // A real printout that needs a new sheet returns false with bottom 0 and draws nothing. The
    // flag is cleared here, so a second call for the same page draws it. A preview ignores the
    // flag.
    if (!preview && pl.NewSheetNeeded) {
        pl.NewSheetNeeded = false;
        bottom = 0;
        return false;
    }

    const int th = canvas.TextExtent(heading).Height;
    // Centres the heading in the band above the table. With Y0 500, a band of 236 and text 40
    // high, ty is 362, so the text's middle at 382 is the middle of the band.
    const int ty = d.Y0 - (th + pl.BandPx) / 2;
    canvas.TextOut({Trunc(d.X0 * fx), Trunc(ty * fy)}, heading);

    bottom = Trunc(d.Y0 * fy);
    const auto cellScale = static_cast<float>(pl.PrintScale * ff);
    TRect cell{0, bottom, 0, bottom};
    // Text keeps its millimetre off the borders; "....." may print empty.
    const PrintCellScope printCell(printInset_, printBlankDots_, std::max(1, Trunc(pl.TextInsetX * fx)),
                                   std::max(1, Trunc(pl.TextInsetY * fy)), pl.BlankPlaceholders);
    // With headers on, the walk starts at the first header row. Once it leaves the fixed rows, it
    // jumps to the strip's first row, so rows of earlier strips are skipped.
    for (int i = d.TopHeaders ? pl.FirstHeaderRow : d.FirstRow; i <= d.LastRow; ++i) {
        if (d.TopHeaders && i >= FixedRows() && i < d.FirstRow) {
            i = d.FirstRow;
            if (i > d.LastRow)
                break;
        }
        cell.Top = cell.Bottom;
        // Each edge is computed from the previous truncated edge, so adjacent cells share their
        // borders without gaps.
        cell.Bottom = Trunc(RowHeight(i) * pl.ScaleY * fy + cell.Top);
        bottom = std::max(bottom, cell.Bottom);
        cell.Left = cell.Right = Trunc(d.X0 * fx);
        for (int j = d.LeftHeaders ? pl.FirstHeaderCol : d.FirstCol; j <= d.LastCol; ++j) {
            if (d.LeftHeaders && j >= FixedCols() && j < d.FirstCol) {
                j = d.FirstCol;
                if (j > d.LastCol)
                    break;
            }
            cell.Left = cell.Right;
            cell.Right = Trunc(ColWidth(j) * pl.ScaleX * fx + cell.Left);
            // Paints the content of cell (j, i) into its rectangle, using the layout's colour mode
            // and the scale that includes the preview factor.
            kresl_oczko(canvas, true, j, i, cell, TGridDrawState{}, pl.ColourMode, cellScale);
            // The frame is drawn after the content, so the content cannot cover it.
            canvas.Line({cell.Left, cell.Top}, {cell.Right, cell.Top});
            canvas.Line({cell.Right, cell.Top}, {cell.Right, cell.Bottom});
            canvas.Line({cell.Right, cell.Bottom}, {cell.Left, cell.Bottom});
            canvas.Line({cell.Left, cell.Bottom}, {cell.Left, cell.Top});
        }
    }
    return true;
}

// Returns the number of columns that were widened. A column only grows, and never beyond maxWidth.
int TCellEdi::WidenColumnsToText(Canvas& measure, int maxWidth)
{
    const int screenDpi = Host() && Host()->ScreenDpiX() > 0 ? Host()->ScreenDpiX() : FallbackScreenDpi;
    // One millimetre in screen pixels plus 1: at 96 dpi this is Trunc(3.78 + 0.5) + 1 = 5.
    const int inset = Trunc(screenDpi * InchesPerMm + 0.5) + 1;
    const int firstCol = OnLeftInfo ? 0 : 1;
    const int firstRow = OnTopInfo ? 0 : 1;
    int widened = 0;
    for (int col = firstCol; col < ColCount(); ++col) {
        int needed = 0;
        for (int row = firstRow; row < RowCount(); ++row) {
            // The corner cell is not measured.
            if (col == 0 && row == 0)
                continue;
            TTekstOczka cell(col == 0 || row == 0 ? infoKolor_ : oczkoKolor_, defaultJust_, defaultJustVert_);
            RaiseContent(col, row, cell);
            measure.SetFont(col == 0 || row == 0 ? fontInfo_ : font_);
            const int subCols = std::max(cell.SubCols, 1);
            int widest = 0;
            for (std::size_t k = 0; k < cell.Cells.Size(); ++k)
                if (!cell.Cells[k].Text.empty())
                    widest = std::max(widest, measure.TextExtent(cell.Cells[k].Text).Width);
            if (widest > 0)
                needed = std::max(needed, (widest + 2 * inset) * subCols);
        }
        needed = std::min(needed, maxWidth);
        if (needed > ColWidth(col)) {
            SetColWidth(col, needed);
            ++widened;
        }
    }
    return widened;
}
