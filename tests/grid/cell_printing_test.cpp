/*
 * Checks printing of a TCellEdi. IniStrony splits the table into page strips and stores the result
 * in Layout(). OpisStrony and DrukujStrone read that layout, so IniStrony must run first.
 * DrukujStrone draws one page on a RecordingCanvas, which logs each fill, line and text with its
 * rectangle, font and brush. PrintExtras adds fitting to the page, repeated titles, hidden grid
 * labels and blank placeholders. WidenColumnsToText sizes columns from measured text.
 */
#include "grid/cell_edi.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using Kind = RecordingCanvas::Kind;

namespace {

// At 600 dpi on a 96-dpi screen one screen pixel is 6.25 printer pixels: a
// data column (100) is 625 wide, the header column (50) 312, a row (14) 87.5.
PrinterInfo Printer(int width, int height)
{
    PrinterInfo p;
    p.DpiX = 600;
    p.DpiY = 600;
    p.PageWidth = width;
    p.PageHeight = height;
    return p;
}

// Whole table, no margins, both headers, black and white.
int Paginate(TCellEdi& grid, const PrinterInfo& printer, int sheetOffset = 0, bool selectionOnly = false)
{
    // The last argument 0 selects black and white, while 1 gives ColourMode 1 in
    // MarginsInMillimetres.
    return grid.IniStrony(printer, 400, 400, sheetOffset, 1.0F, selectionOnly, 0, 0, 0, 0, true, true, 0);
}

TCellEdi Table(int ilx, int ily)
{
    TCellEdi grid;
    grid.SetIlx(ilx);
    grid.SetIly(ily);
    return grid;
}

} // namespace

TEST(Pagination, PagesRunDownFirst)
{
    TCellEdi grid = Table(6, 10);
    // Two data columns per strip across 1600 pixels, rows 1-5 and 6-10 in 800.
    ASSERT_EQ(Paginate(grid, Printer(1600, 800)), 6);
    const PrintLayout& pl = grid.Layout();
    EXPECT_EQ(pl.ColPageStarts, (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(pl.RowPageStarts, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(pl.BandPx, 236);
    EXPECT_DOUBLE_EQ(pl.ScaleX, 6.25);

    // Pages run down first, so page 1 is the second row strip of the first column strip. Only the
    // first column strip gets left headers and only the first row strip gets top headers.
    const PageDescription p1 = grid.OpisStrony(1);
    EXPECT_EQ(std::make_pair(p1.ColStrip, p1.RowStrip), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(p1.FirstCol, p1.LastCol), std::make_pair(1, 2));
    EXPECT_EQ(std::make_pair(p1.FirstRow, p1.LastRow), std::make_pair(6, 10));
    EXPECT_EQ(p1.Y0, 236);
    EXPECT_TRUE(p1.LeftHeaders);
    EXPECT_FALSE(p1.TopHeaders);

    const PageDescription p2 = grid.OpisStrony(2);
    EXPECT_EQ(std::make_pair(p2.ColStrip, p2.RowStrip), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(p2.FirstCol, p2.LastCol), std::make_pair(3, 4));
    EXPECT_FALSE(p2.LeftHeaders);
    EXPECT_TRUE(p2.TopHeaders);

    // A default PrinterInfo gives zero pages and leaves nothing to print.
    EXPECT_EQ(grid.IniStrony(PrinterInfo{}, 400, 400, 0, 1.0F, false, 0, 0, 0, 0, true, true, 0), 0)
        << "no printer, no pages";
}

TEST(Pagination, MarginsInMillimetres)
{
    TCellEdi grid = Table(2, 2);
    grid.IniStrony(Printer(4000, 6000), 400, 600, 0, 2.0F, false, 10, 5, 10, 0, true, true, 1);
    const PrintLayout& pl = grid.Layout();
    EXPECT_EQ(pl.LeftPx, 236); // 10 x 600 x 0.0393700787 = 236.2
    EXPECT_EQ(pl.TopPx, 236);
    EXPECT_EQ(pl.FirstPageTop, 472);
    // A print scale of 2.0 doubles the 6.25 screen-to-printer factor. PreviewX is the 400-pixel
    // preview width over the 4000-pixel page.
    EXPECT_DOUBLE_EQ(pl.ScaleX, 12.5);
    EXPECT_DOUBLE_EQ(pl.PreviewX, 0.1);
    EXPECT_DOUBLE_EQ(pl.PreviewFont, (400.0 / 96) / (4000.0 / 600));
    EXPECT_EQ(pl.ColourMode, 1);
}

TEST(PrintedPage, HeadingsAndRange)
{
    TCellEdi grid = Table(6, 10);
    ASSERT_EQ(Paginate(grid, Printer(1600, 800)), 6);
    RecordingCanvas canvas(600);
    int bottom = 0;
    ASSERT_TRUE(grid.DrukujStrone(canvas, 0, bottom, "Plan", false, false));
    const auto headings = canvas.Of(Kind::TextOut);
    ASSERT_EQ(headings.size(), 1U);
    EXPECT_EQ(headings[0].Text, "Plan");
    // With a 10-point heading, the y is 236 − (10 + 236) / 2 = 113 in integer arithmetic.
    EXPECT_EQ(headings[0].A, (TPoint{0, 236 - (10 + 236) / 2}));
    EXPECT_EQ(headings[0].Font.Size, 10);

    struct Case {
        int page;
        bool repeat;
        const char* heading;
    };
    // Pages after the first append 1-based strip numbers: page 3 is column strip 1, row strip 1,
    // giving "x=2 : y=2". With the repeat flag set, every page carries the title instead.
    for (const Case& c : {Case{1, false, " [x=1 : y=2]"}, Case{3, false, " [x=2 : y=2]"}, Case{3, true, "Plan"}}) {
        canvas.Clear();
        ASSERT_TRUE(grid.DrukujStrone(canvas, c.page, bottom, "Plan", false, c.repeat));
        EXPECT_EQ(canvas.Of(Kind::TextOut)[0].Text, c.heading);
    }

    bottom = 77;
    // Page 6 is past the last and -1 is below the first. Both fail and leave bottom unchanged.
    EXPECT_FALSE(grid.DrukujStrone(canvas, 6, bottom, "Plan", false, false));
    EXPECT_FALSE(grid.DrukujStrone(canvas, -1, bottom, "Plan", false, false));
    EXPECT_EQ(bottom, 77);
}

TEST(PrintedPage, SelectionWithBothHeadersPrintsOnlyThoseCells)
{
    TCellEdi grid = Table(8, 14);
    std::set<std::pair<int, int>> printed; // grid coordinates
    grid.OnOczko = [&](TCellEdi&, int x, int y, TTekstOczka& ato) {
        // OnOczko receives data coordinates, and one is added to compare them with grid cells and
        // header positions.
        printed.insert({x + 1, y + 1});
        ato.SetAllColors(0x00FF00);
        ato.SetCellText(0, "t");
    };
    grid.OnTopInfo = [&](TCellEdi&, int poz, TTekstOczka&) { printed.insert({poz + 1, 0}); };
    grid.OnLeftInfo = [&](TCellEdi&, int poz, TTekstOczka&) { printed.insert({0, poz + 1}); };
    grid.SetSelection({4, 10, 6, 12});
    ASSERT_EQ(Paginate(grid, Printer(5000, 7000), 0, true), 1);

    RecordingCanvas canvas(600);
    int bottom = 0;
    ASSERT_TRUE(grid.DrukujStrone(canvas, 0, bottom, "", false, false));
    const std::set<std::pair<int, int>> expected{{4, 0},  {5, 0},  {6, 0},  {0, 10}, {0, 11}, {0, 12}, {4, 10},
                                                 {5, 10}, {6, 10}, {4, 11}, {5, 11}, {6, 11}, {4, 12}, {5, 12},
                                                 {6, 12}};
    EXPECT_EQ(printed, expected);

    // Black and white: every cell on white, texts black, each cell outlined.
    const auto fills = canvas.Of(Kind::FillRect);
    // 16 fills come from 9 selected cells, 3 column headers, 3 row headers and the corner. Black
    // and white mode replaces the green set by OnOczko.
    ASSERT_EQ(fills.size(), 16U);
    for (const auto& fill : fills)
        EXPECT_EQ(fill.Brush, clWhite);
    for (const auto& text : canvas.Of(Kind::Text))
        EXPECT_EQ(text.Font.Color, clBlack);
    EXPECT_EQ(canvas.Of(Kind::Line).size(), 16U * 4);
    EXPECT_EQ(fills[0].Rect, (TRect{0, 236, 312, 323})) << "the corner first";
    EXPECT_EQ(fills[1].Rect, (TRect{312, 236, 937, 323}));
    EXPECT_EQ(bottom, 584) << "the table's lowest edge: 236 + 4 rows of 87.5, truncated row by row";
}

TEST(PrintedPage, ANewSheetWhenTheFirstRowDoesNotFitBelowTheLastTable)
{
    TCellEdi grid = Table(2, 2);
    // The first row (the header, 87 pixels) must end above 1200.
    ASSERT_EQ(Paginate(grid, Printer(4000, 1200), 600), 1);
    EXPECT_FALSE(grid.Layout().NewSheetNeeded);
    EXPECT_EQ(grid.Layout().FirstPageTop, 836);

    ASSERT_EQ(Paginate(grid, Printer(4000, 1200), 1050), 1);
    EXPECT_TRUE(grid.Layout().NewSheetNeeded);
    EXPECT_EQ(grid.Layout().FirstPageTop, 236);

    RecordingCanvas preview(96);
    int bottom = 700;
    // A preview ignores the flag, draws everything scaled by PreviewFont and PreviewY, and keeps
    // the flag set.
    EXPECT_TRUE(grid.DrukujStrone(preview, 0, bottom, "T", true, false)) << "a preview draws regardless";
    EXPECT_TRUE(grid.Layout().NewSheetNeeded);
    EXPECT_EQ(preview.Of(Kind::TextOut)[0].Font.Size, static_cast<int>(10 * grid.Layout().PreviewFont));
    EXPECT_EQ(preview.Of(Kind::FillRect)[0].Rect.Top, static_cast<int>(236 * grid.Layout().PreviewY));

    RecordingCanvas printer(600);
    bottom = 700;
    // On the printer the first call only consumes the flag: it returns false, zeroes bottom and
    // draws nothing. The next call prints at the top of the new sheet.
    EXPECT_FALSE(grid.DrukujStrone(printer, 0, bottom, "T", false, false));
    EXPECT_EQ(bottom, 0);
    EXPECT_TRUE(printer.ops.empty());
    EXPECT_FALSE(grid.Layout().NewSheetNeeded);
    EXPECT_TRUE(grid.DrukujStrone(printer, 0, bottom, "T", false, false));
    EXPECT_EQ(printer.Of(Kind::FillRect)[0].Rect.Top, 236);
}

namespace {

// A duty-plan-like table: data row 0 and column 0 hold the titles (fixed),
// the grid's own row 0 and column 0 only its labels; empty cells read ".....".
TCellEdi TitledTable(int ilx, int ily)
{
    TCellEdi grid = Table(ilx, ily);
    // Two fixed columns and rows hold the grid's labels and the titles. Cell (0,0) gets no text,
    // and cells with odd x + y show the placeholder.
    grid.SetFixedCols(2);
    grid.SetFixedRows(2);
    grid.OnOczko = [](TCellEdi&, int x, int y, TTekstOczka& ato) {
        if (x == 0 && y == 0)
            return;
        ato.SetCellText(0, x == 0   ? "M" + std::to_string(y)
                           : y == 0 ? "R" + std::to_string(x)
                           : (x + y) % 2 ? "....."
                                         : "T");
    };
    return grid;
}

PrintExtras WallReady(PrintFit fit)
{
    // Repeated titles, hidden grid labels and blank placeholders are used by every wall-ready
    // case. Only the fit varies.
    PrintExtras extras;
    extras.Fit = fit;
    extras.RepeatHeaders = true;
    extras.GridLabels = false;
    extras.BlankPlaceholders = true;
    return extras;
}

int PaginateWith(TCellEdi& grid, const PrinterInfo& printer, const PrintExtras& extras)
{
    return grid.IniStrony(printer, 400, 400, 0, 1.0F, false, 0, 0, 0, 0, true, true, 1, extras);
}

} // namespace

TEST(WallReadyPrint, TitlesOnEveryPageAndNoGridLabels)
{
    // 10 areas of 625 printer pixels do not fit 2400 across, 80 moments not 1200 down.
    struct Case {
        PrintFit fit;
        int colStrips;
        int pages; // 0: more than one row strip
    };
    // Without fitting, the repeated title column (625) plus two areas (1250) fits 2400 and three
    // do not, so 10 areas make 5 strips. Width fit gives one strip, and page fit gives one page.
    for (const Case& c : {Case{PrintFit::None, 5, 0}, Case{PrintFit::Width, 1, 0}, Case{PrintFit::Page, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        TCellEdi grid = TitledTable(11, 81);
        const int pages = PaginateWith(grid, Printer(2400, 1200), WallReady(c.fit));
        EXPECT_EQ(grid.Layout().ColPageCount, c.colStrips);
        if (c.pages > 0)
            EXPECT_EQ(pages, c.pages);
        else
            EXPECT_GT(grid.Layout().RowPageCount, 1);
        EXPECT_LE(grid.Layout().PrintScale, 1.0F) << "fitting never enlarges";
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE(page);
            RecordingCanvas canvas(600);
            int bottom = 0;
            ASSERT_TRUE(grid.DrukujStrone(canvas, page, bottom, "Plan", false, true));
            bool areaTitle = false;
            bool momentTitle = false;
            for (const std::string& text : canvas.Texts()) {
                areaTitle = areaTitle || text[0] == 'R';
                momentTitle = momentTitle || text[0] == 'M';
                EXPECT_NE(text, ".....");
                // The grid's labels are " A", " B" ... and "1", "2" ...
                EXPECT_FALSE(text[0] == ' ' || (text[0] >= '0' && text[0] <= '9')) << text;
            }
            EXPECT_TRUE(areaTitle && momentTitle);
            // Every row fits on the page below the repeated titles.
            EXPECT_LE(bottom, 1200);
        }
    }
}

TEST(WallReadyPrint, TextKeepsAMillimetreFromTheBorders)
{
    TCellEdi grid = TitledTable(3, 3);
    ASSERT_EQ(PaginateWith(grid, Printer(5000, 7000), WallReady(PrintFit::None)), 1);
    RecordingCanvas canvas(600);
    int bottom = 0;
    ASSERT_TRUE(grid.DrukujStrone(canvas, 0, bottom, "", false, false));
    const auto fills = canvas.Of(Kind::FillRect);
    const auto texts = canvas.Of(Kind::Text);
    ASSERT_FALSE(texts.empty());
    for (const auto& text : texts) {
        // 1 mm at 600 dpi is 23.6 pixels: 24 from every side of its cell.
        bool inside = false;
        for (const auto& fill : fills)
            inside = inside || (text.Rect.Left == fill.Rect.Left + 24 && text.Rect.Right == fill.Rect.Right - 24 &&
                                text.Rect.Top == fill.Rect.Top + 24 && text.Rect.Bottom == fill.Rect.Bottom - 24);
        EXPECT_TRUE(inside) << text.Text;
    }
    // The screen keeps its one pixel.
    RecordingCanvas screen(96);
    // A screen draw of the same cell pads by one pixel, so the 100 × 20 rect becomes 1..99 ×
    // 1..19.
    grid.kresl_oczko(screen, false, 2, 2, {0, 0, 100, 20}, TGridDrawState{}, 1, 1.0F);
    ASSERT_EQ(screen.Of(Kind::Text).size(), 1U);
    EXPECT_EQ(screen.Of(Kind::Text)[0].Rect, (TRect{1, 1, 99, 19}));
}

TEST(WallReadyPrint, ColumnsWidenToTheirLongestTextWithinTheLimit)
{
    TCellEdi grid = Table(3, 2);
    grid.OnOczko = [](TCellEdi&, int x, int, TTekstOczka& ato) {
        ato.SetCellText(0, x == 0 ? std::string(30, 'x') : x == 1 ? std::string(200, 'y') : "z");
    };
    RecordingCanvas measure(96);
    // The return value counts widened columns: 1 and 2, not 3. The recording canvas measures 6
    // pixels per character here, and the padding is 5 pixels per side at 96 dpi.
    EXPECT_EQ(grid.WidenColumnsToText(measure, 500), 2);
    EXPECT_EQ(grid.ColWidth(1), 30 * 6 + 2 * 5) << "the text and a millimetre and a pixel each side";
    EXPECT_EQ(grid.ColWidth(2), 500) << "no wider than the page allows";
    EXPECT_EQ(grid.ColWidth(3), 100) << "never narrower";
}
