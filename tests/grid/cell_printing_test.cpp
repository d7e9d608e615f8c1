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
    EXPECT_EQ(headings[0].A, (TPoint{0, 236 - (10 + 236) / 2}));
    EXPECT_EQ(headings[0].Font.Size, 10);

    struct Case {
        int page;
        bool repeat;
        const char* heading;
    };
    for (const Case& c : {Case{1, false, " [x=1 : y=2]"}, Case{3, false, " [x=2 : y=2]"}, Case{3, true, "Plan"}}) {
        canvas.Clear();
        ASSERT_TRUE(grid.DrukujStrone(canvas, c.page, bottom, "Plan", false, c.repeat));
        EXPECT_EQ(canvas.Of(Kind::TextOut)[0].Text, c.heading);
    }

    bottom = 77;
    EXPECT_FALSE(grid.DrukujStrone(canvas, 6, bottom, "Plan", false, false));
    EXPECT_FALSE(grid.DrukujStrone(canvas, -1, bottom, "Plan", false, false));
    EXPECT_EQ(bottom, 77);
}

TEST(PrintedPage, SelectionWithBothHeadersPrintsOnlyThoseCells)
{
    TCellEdi grid = Table(8, 14);
    std::set<std::pair<int, int>> printed; // grid coordinates
    grid.OnOczko = [&](TCellEdi&, int x, int y, TTekstOczka& ato) {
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
    EXPECT_TRUE(grid.DrukujStrone(preview, 0, bottom, "T", true, false)) << "a preview draws regardless";
    EXPECT_TRUE(grid.Layout().NewSheetNeeded);
    EXPECT_EQ(preview.Of(Kind::TextOut)[0].Font.Size, static_cast<int>(10 * grid.Layout().PreviewFont));
    EXPECT_EQ(preview.Of(Kind::FillRect)[0].Rect.Top, static_cast<int>(236 * grid.Layout().PreviewY));

    RecordingCanvas printer(600);
    bottom = 700;
    EXPECT_FALSE(grid.DrukujStrone(printer, 0, bottom, "T", false, false));
    EXPECT_EQ(bottom, 0);
    EXPECT_TRUE(printer.ops.empty());
    EXPECT_FALSE(grid.Layout().NewSheetNeeded);
    EXPECT_TRUE(grid.DrukujStrone(printer, 0, bottom, "T", false, false));
    EXPECT_EQ(printer.Of(Kind::FillRect)[0].Rect.Top, 236);
}
