/*
 * Tests kresl_oczko, which paints one grid cell onto a canvas: a flat fill or gradient, sub-cells
 * with texts and separating lines, the frame, default header texts, the corner marker, and colours
 * for print modes and selection. CellMarker's small marks are tested as well. RecordingCanvas logs
 * every drawing call as an op with its kind, rectangle, brush, pen, font and text format. Each
 * test paints, then picks the ops of one kind in call order and compares them with numbers worked
 * out from the cell size.
 */
#include "grid/cell_edi.h"
#include "grid/cell_marker.h"
#include "recording_canvas.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>

using Kind = RecordingCanvas::Kind;

namespace {

// A 100 x 15 pixel cell at the origin, the default rectangle for PaintCell.
constexpr TRect Cell{0, 0, 100, 15};

// Defaults to screen painting, colour mode AsOnScreen and scale 1, so each test names only what it
// changes.
void PaintCell(TCellEdi& grid, Canvas& canvas, int col, int row, TGridDrawState state = {}, bool druk = false,
               int colourMode = ColourModes::AsOnScreen, float scale = 1.0F, TRect rect = Cell)
{
    grid.kresl_oczko(canvas, druk, col, row, rect, state, colourMode, scale);
}

} // namespace

TEST(KreslOczko, GradientRunsFromDarkerToLighterWithinBytes)
{
    TCellEdi grid;
    // A change of 40 makes the background a gradient instead of a flat fill.
    grid.SetEkstraKolorZmiana(40);
    grid.OnOczko = [](TCellEdi&, int, int, TTekstOczka& ato) {
        ato.SetAllColors(MakeColor(208, 208, 255));
        ato.SetCellText(0, "x");
    };
    RecordingCanvas canvas;
    PaintCell(grid, canvas, 1, 1);
    const auto gradients = canvas.Of(Kind::Gradient);
    ASSERT_EQ(gradients.size(), 1U);
    // From subtracts half the change, 20, from each byte, and To adds 20, each clamped to 0..255.
    // That gives 208 - 20 = 188, 255 - 20 = 235, 208 + 20 = 228, and 255 + 20 held at 255.
    EXPECT_EQ(gradients[0].From, MakeColor(188, 188, 235));
    EXPECT_EQ(gradients[0].To, MakeColor(228, 228, 255));
    // The gradient flag follows SetEkstraKolorHorGrad, which is off by default.
    EXPECT_FALSE(gradients[0].Flag);
    EXPECT_EQ(gradients[0].Rect, Cell);
    // The gradient replaces the fill; no FillRect is drawn.
    EXPECT_TRUE(canvas.Of(Kind::FillRect).empty());
    ASSERT_EQ(canvas.Of(Kind::Text).size(), 1U);
    EXPECT_TRUE(canvas.Of(Kind::Text)[0].Flag) << "shaded text is transparent";

    grid.SetEkstraKolorHorGrad(true);
    grid.SetEkstraKolorZmiana(1); // d = 0: a flat gradient, still transparent text
    canvas.Clear();
    PaintCell(grid, canvas, 1, 1);
    ASSERT_EQ(canvas.Of(Kind::Gradient).size(), 1U);
    EXPECT_EQ(canvas.Of(Kind::Gradient)[0].From, MakeColor(208, 208, 255));
    EXPECT_EQ(canvas.Of(Kind::Gradient)[0].To, MakeColor(208, 208, 255));
    EXPECT_TRUE(canvas.Of(Kind::Gradient)[0].Flag);
    EXPECT_TRUE(canvas.Of(Kind::Text)[0].Flag);

    grid.SetEkstraKolorZmiana(0);
    canvas.Clear();
    PaintCell(grid, canvas, 1, 1);
    // A change of 0 turns shading off: the cell gets a flat FillRect in its colour, and the text
    // is drawn opaque.
    EXPECT_TRUE(canvas.Of(Kind::Gradient).empty());
    ASSERT_EQ(canvas.Of(Kind::FillRect).size(), 1U);
    EXPECT_EQ(canvas.Of(Kind::FillRect)[0].Brush, MakeColor(208, 208, 255));
    EXPECT_FALSE(canvas.Of(Kind::Text)[0].Flag);
}

TEST(KreslOczko, SubCellsTakeTheRemainderAndAreSeparatedByLines)
{
    TCellEdi grid;
    grid.SetEkstraKolorZmiana(0);
    grid.OnOczko = [](TCellEdi&, int, int, TTekstOczka& ato) {
        // Three columns by two rows of sub-cells, numbered row by row, so index 4 is the middle of
        // the bottom row.
        ato.SetSubCells(3, 2);
        ato.LineColor = 0x00FF00;
        ato.LineWidth = 2;
        for (int i = 0; i < 6; ++i) {
            ato.Cells[static_cast<std::size_t>(i)].Color = 0x100 + i;
            ato.SetCellText(i, std::string(1, static_cast<char>('a' + i)));
        }
        ato.Cells[5].Just = 2;
        ato.Cells[5].JustVert = 1;
    };
    RecordingCanvas canvas;
    PaintCell(grid, canvas, 1, 1);

    const auto fills = canvas.Of(Kind::FillRect);
    ASSERT_EQ(fills.size(), 6U);
    // Each column is 100 / 3 = 33 pixels wide and each row 15 / 2 = 7 high. The last column and
    // row take the remainder, 66..100 and 7..15.
    EXPECT_EQ(fills[0].Rect, (TRect{0, 0, 33, 7}));
    EXPECT_EQ(fills[1].Rect, (TRect{33, 0, 66, 7}));
    EXPECT_EQ(fills[2].Rect, (TRect{66, 0, 100, 7}));
    EXPECT_EQ(fills[5].Rect, (TRect{66, 7, 100, 15}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fills[static_cast<std::size_t>(i)].Brush, 0x100 + i);

    const auto texts = canvas.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 6U);
    EXPECT_EQ(texts[4].Text, "e");
    // Text sits one pixel inside its sub-cell: (33, 7, 66, 15) gives (34, 8, 65, 14).
    EXPECT_EQ(texts[4].Rect, (TRect{34, 8, 65, 14}));
    EXPECT_EQ(texts[0].Format, TextFormat::Left);
    // Just 2 aligns right, and JustVert 1 centres vertically, which also forces a single line.
    // Just 0 stays plain left.
    EXPECT_EQ(texts[5].Format, TextFormat::Right | TextFormat::VCenter | TextFormat::SingleLine);

    const auto lines = canvas.Of(Kind::Line);
    // Lines go only between sub-cells, not around them. The two vertical lines at x 33 and 66 span
    // the full height, followed by one horizontal line at y 7, all in LineColor and LineWidth.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].A, (TPoint{33, 0}));
    EXPECT_EQ(lines[0].B, (TPoint{33, 15}));
    EXPECT_EQ(lines[1].A, (TPoint{66, 0}));
    EXPECT_EQ(lines[2].A, (TPoint{0, 7}));
    EXPECT_EQ(lines[2].B, (TPoint{100, 7}));
    EXPECT_EQ(lines[0].Pen, 0x00FF00);
    EXPECT_EQ(lines[0].PenWidth, 2);
}

TEST(KreslOczko, FrameSidesInOrderAndStateRestored)
{
    TCellEdi grid;
    TTekstOczka frame;
    // Only the frame fields are copied, so each case just edits frame and repaints.
    grid.OnOczko = [&](TCellEdi&, int, int, TTekstOczka& ato) {
        ato.BorderWidth = frame.BorderWidth;
        ato.BorderColor = frame.BorderColor;
        ato.BorderSides = frame.BorderSides;
    };
    RecordingCanvas canvas;
    canvas.SetPenColor(0x111111);
    canvas.SetBrushColor(0x222222);
    canvas.SetPenWidth(3);

    frame.BorderWidth = 2;
    frame.BorderColor = 0xFF0000;
    // BorderSides is a set of bits; 15 draws all four sides, clockwise from the top.
    frame.BorderSides = 15;
    PaintCell(grid, canvas, 1, 1);
    const auto lines = canvas.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 4U);
    const TPoint tl{0, 0}, tr{100, 0}, br{100, 15}, bl{0, 15};
    EXPECT_EQ(std::make_pair(lines[0].A, lines[0].B), std::make_pair(tl, tr));
    EXPECT_EQ(std::make_pair(lines[1].A, lines[1].B), std::make_pair(tr, br));
    EXPECT_EQ(std::make_pair(lines[2].A, lines[2].B), std::make_pair(br, bl));
    EXPECT_EQ(std::make_pair(lines[3].A, lines[3].B), std::make_pair(bl, tl));
    for (const auto& line : lines) {
        EXPECT_EQ(line.Pen, 0xFF0000);
        EXPECT_EQ(line.PenWidth, 2);
    }
    // The pen colour, brush and pen width set before painting are restored afterwards.
    EXPECT_EQ(canvas.PenColor(), 0x111111);
    EXPECT_EQ(canvas.BrushColor(), 0x222222);
    EXPECT_EQ(canvas.PenWidth(), 3);

    // 4 alone is the bottom side, drawn from bottom-right to bottom-left.
    frame.BorderSides = 4;
    canvas.Clear();
    PaintCell(grid, canvas, 1, 1);
    ASSERT_EQ(canvas.Of(Kind::Line).size(), 1U);
    EXPECT_EQ(canvas.Of(Kind::Line)[0].A, br);

    frame.BorderWidth = 0; // sides without a width draw nothing
    canvas.Clear();
    PaintCell(grid, canvas, 1, 1);
    EXPECT_TRUE(canvas.Of(Kind::Line).empty());
}

TEST(KreslOczko, DefaultHeaderTextsAndEmptyDataCells)
{
    TCellEdi grid;
    grid.SetIlx(60);
    grid.SetEkstraKolorZmiana(0);
    RecordingCanvas canvas;
    struct Case {
        int col;
        const char* text;
    };
    // Column headers letter the grid column from 1: columns 1 to 26 are a space and A to Z, 27
    // starts AA, and 53 is BA.
    for (const Case& c : {Case{1, " A"}, Case{26, " Z"}, Case{27, "AA"}, Case{53, "BA"}}) {
        canvas.Clear();
        PaintCell(grid, canvas, c.col, 0);
        ASSERT_EQ(canvas.Texts().size(), 1U);
        EXPECT_EQ(canvas.Texts()[0], c.text);
        EXPECT_EQ(canvas.Of(Kind::Text)[0].Format, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
        // Header cells are filled with InfoKolor, with their text centred on one line.
        EXPECT_EQ(canvas.Of(Kind::FillRect)[0].Brush, grid.InfoKolor());
    }
    canvas.Clear();
    PaintCell(grid, canvas, 0, 3);
    // A row header shows its grid row number in the FontInfo font.
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"3"});
    EXPECT_EQ(canvas.Font(), grid.FontInfo());

    canvas.Clear();
    PaintCell(grid, canvas, 2, 2);
    // A data cell with no OnOczko handler paints only its OczkoKolor background and no text.
    EXPECT_TRUE(canvas.Texts().empty());
    ASSERT_EQ(canvas.Of(Kind::FillRect).size(), 1U);
    EXPECT_EQ(canvas.Of(Kind::FillRect)[0].Brush, grid.OczkoKolor());

    std::vector<int> asked;
    grid.OnTopInfo = [&](TCellEdi&, int poz, TTekstOczka& ato) {
        asked.push_back(poz);
        ato.SetCellText(0, "Pon");
    };
    canvas.Clear();
    PaintCell(grid, canvas, 4, 0);
    // OnTopInfo receives the data column, one less than grid column 4.
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"Pon"});
    EXPECT_EQ(canvas.Of(Kind::Text)[0].Format, TextFormat::Left) << "a handled header keeps the default alignment";
}

TEST(KreslOczko, CornerMarkerOnlyOnScreenWithACornerHandler)
{
    TCellEdi grid;
    grid.SetEkstraKolorZmiana(0);
    RecordingCanvas canvas;
    const TRect corner{0, 0, 50, 14};
    PaintCell(grid, canvas, 0, 0, {}, false, 1, 1.0F, corner);
    // Without an OnLeftTopAkcja handler, the corner draws no marker.
    EXPECT_TRUE(canvas.Of(Kind::Rectangle).empty());

    grid.OnLeftTopAkcja = [](TCellEdi&, int, TShiftState) {};
    canvas.Clear();
    PaintCell(grid, canvas, 0, 0, {}, false, 1, 1.0F, corner);
    const auto squares = canvas.Of(Kind::Rectangle);
    ASSERT_EQ(squares.size(), 3U);
    // u = 50 / 7 = 7, v = 14 / 3 = 4
    EXPECT_EQ(squares[0].Rect, (TRect{6, 3, 15, 9}));
    // The expected squares are each 9 x 6 and start 14 pixels apart, which is 2u, all over the
    // same rows 3..9.
    EXPECT_EQ(squares[1].Rect, (TRect{20, 3, 29, 9}));
    EXPECT_EQ(squares[2].Rect, (TRect{34, 3, 43, 9}));
    // The three squares are filled red, green and blue, with a one-pixel white outline.
    EXPECT_EQ(squares[0].Brush, clRed);
    EXPECT_EQ(squares[1].Brush, 0x008000);
    EXPECT_EQ(squares[2].Brush, clBlue);
    EXPECT_EQ(squares[0].Pen, clWhite);
    EXPECT_EQ(squares[0].PenWidth, 1);
}

TEST(KreslOczko, PrintingKeepsContentAndFrameButNoScreenExtras)
{
    TCellEdi grid;
    int content = 0;
    int graphics = 0;
    grid.OnOczko = [&](TCellEdi&, int, int, TTekstOczka& ato) {
        ++content;
        ato.BorderSides = 1;
        ato.SetCellText(0, "t");
    };
    std::vector<int> lastGraphics;
    // OnGrafOczko lets the window draw over the cell, and the canvas is reachable through
    // PaintCanvas only during the call.
    grid.OnGrafOczko = [&](TCellEdi& sender, int x, int y, int x0, int y0) {
        ++graphics;
        lastGraphics = {x, y, x0, y0};
        EXPECT_NE(sender.PaintCanvas(), nullptr);
    };
    grid.OnLeftTopAkcja = [](TCellEdi&, int, TShiftState) {};

    RecordingCanvas screen;
    PaintCell(grid, screen, 1, 1);
    EXPECT_EQ(graphics, 1);
    EXPECT_EQ(screen.Of(Kind::Gradient).size(), 1U);
    PaintCell(grid, screen, 0, 0, {}, false, 1, 1.0F, {3, 4, 53, 18});
    // For the corner, x and y are -1, followed by the top-left of the painted rectangle.
    EXPECT_EQ(lastGraphics, (std::vector<int>{-1, -1, 3, 4}));
    // PaintCanvas is cleared again once painting ends.
    EXPECT_EQ(grid.PaintCanvas(), nullptr);
    ASSERT_EQ(graphics, 2);

    RecordingCanvas printer;
    // Printing still paints content and frame, but not OnGrafOczko, the gradient or the corner
    // marker.
    PaintCell(grid, printer, 1, 1, {}, true);
    PaintCell(grid, printer, 0, 0, {}, true);
    EXPECT_EQ(content, 2);
    EXPECT_EQ(graphics, 2);
    EXPECT_TRUE(printer.Of(Kind::Gradient).empty());
    // Flat fills replace the gradient, one for each printed cell.
    EXPECT_EQ(printer.Of(Kind::FillRect).size(), 2U);
    EXPECT_TRUE(printer.Of(Kind::Rectangle).empty());
    // The single line is the frame side set by BorderSides 1.
    EXPECT_EQ(printer.Of(Kind::Line).size(), 1U);
}

TEST(KreslOczko, ColourModesAndFontScale)
{
    TCellEdi grid;
    TColor cellColour = 0;
    grid.OnOczko = [&](TCellEdi&, int, int, TTekstOczka& ato) {
        ato.SetAllColors(cellColour);
        ato.SetCellText(0, "t");
    };
    struct Case {
        int mode;
        TColor cell;
        TColor font;
        TColor brush;
    };
    const TFont base = grid.Font();
    // BlackWhite prints black on white; AsOnScreen keeps the font and cell colours. FontOnly uses
    // the cell colour for the text on white, except that the default OczkoKolor gives black.
    // Highlight and Drag fill with the mouse colours.
    for (const Case& c : {Case{ColourModes::BlackWhite, 0x00FF00, clBlack, clWhite},
                          Case{ColourModes::AsOnScreen, 0x00FF00, base.Color, 0x00FF00},
                          Case{ColourModes::FontOnly, grid.OczkoKolor(), clBlack, clWhite},
                          Case{ColourModes::FontOnly, 0x00FF00, 0x00FF00, clWhite},
                          Case{ColourModes::Highlight, 0x00FF00, base.Color, grid.TurboMyszRuchKolor()},
                          Case{ColourModes::Drag, 0x00FF00, base.Color, grid.TurboMyszDragKolor()}}) {
        SCOPED_TRACE(c.mode);
        cellColour = c.cell;
        RecordingCanvas canvas;
        PaintCell(grid, canvas, 1, 1, {}, true, c.mode);
        ASSERT_EQ(canvas.Of(Kind::Text).size(), 1U);
        EXPECT_EQ(canvas.Of(Kind::Text)[0].Font.Color, c.font);
        EXPECT_EQ(canvas.Of(Kind::FillRect)[0].Brush, c.brush);
    }

    TFont small = grid.Font();
    small.Size = 8;
    grid.SetFont(small);
    RecordingCanvas canvas;
    // Font size is multiplied by the scale: 8 x 0.2 = 1.6 comes out as 2, and 8 x 1.5 as 12.
    PaintCell(grid, canvas, 1, 1, {}, true, 1, 0.2F);
    EXPECT_EQ(canvas.Of(Kind::Text)[0].Font.Size, 2);
    canvas.Clear();
    PaintCell(grid, canvas, 1, 1, {}, true, 1, 1.5F);
    EXPECT_EQ(canvas.Of(Kind::Text)[0].Font.Size, 12);
}

TEST(KreslOczko, SelectedCellsUseCursorColoursAndReportTheMove)
{
    TCellEdi grid;
    grid.SetClientSize(800, 200);
    grid.SetEkstraKolorZmiana(0);
    std::vector<std::string> events;
    grid.OnZmianaKomorki = [&](TCellEdi&, int x, int y) {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    grid.OnOczko = [&](TCellEdi&, int x, int y, TTekstOczka& ato) {
        events.push_back("cell " + std::to_string(x) + "," + std::to_string(y));
        ato.SetCellText(0, std::to_string(x) + "," + std::to_string(y));
    };
    std::uint16_t right = VirtualKey::Right;
    grid.KeyDown(right, {});
    EXPECT_TRUE(events.empty()) << "a move by the base grid is reported when painted";

    RecordingCanvas canvas;
    // Painting the 5 x 5 data cells calls OnOczko 25 times, and the pending move adds a 26th
    // event.
    grid.Paint(canvas, {0, 0, 800, 200});
    ASSERT_EQ(events.size(), 26U);
    EXPECT_EQ(events[0], "cell 0,0");
    // The move event falls between cells (0,0) and (1,0), just before the new cursor cell is
    // painted.
    EXPECT_EQ(events[1], "move 0,0");
    EXPECT_EQ(events[2], "cell 1,0");
    auto textOf = [&](const std::string& text) {
        for (const auto& op : canvas.Of(Kind::Text))
            if (op.Text == text)
                return op;
        ADD_FAILURE() << text;
        return RecordingCanvas::Op{};
    };
    // The cursor cell uses KursorKolor and FontKursor; other cells keep OczkoKolor and Font.
    EXPECT_EQ(textOf("1,0").Brush, grid.KursorKolor());
    EXPECT_EQ(textOf("1,0").Font, grid.FontKursor());
    EXPECT_EQ(textOf("0,0").Brush, grid.OczkoKolor());
    EXPECT_EQ(textOf("0,0").Font, grid.Font());

    events.clear();
    grid.Paint(canvas, {0, 0, 800, 200});
    EXPECT_EQ(events.size(), 25U) << "reported once";

    std::uint16_t down = VirtualKey::Down;
    // Shift+Down extends a block from (1,0) down to (1,1), moving the cursor end.
    grid.KeyDown(down, ssShift);
    canvas.Clear();
    events.clear();
    grid.Paint(canvas, {0, 0, 800, 200});
    // The cursor cell is the moving end of the block: its move is reported,
    // so the windows follow the cell the commands act on.
    EXPECT_EQ(events.size(), 26U);
    // (The event names the cell the cursor left.)
    EXPECT_NE(std::find(events.begin(), events.end(), "move 1,0"), events.end()) << ::testing::PrintToString(events);
    // After the report, LastKury equals the cursor's current row, 1.
    EXPECT_EQ(grid.LastKury(), 1);
    events.clear();
    grid.Paint(canvas, {0, 0, 800, 200});
    EXPECT_EQ(events.size(), 25U) << "reported once";
    // Block cells other than the cursor cell take ZaznaczKolor.
    EXPECT_EQ(textOf("1,0").Brush, grid.ZaznaczKolor());
    EXPECT_EQ(textOf("1,1").Brush, grid.KursorKolor());
}

TEST(CellMarker, MarksArePlacedByAlignmentCodes)
{
    RecordingCanvas canvas;
    canvas.SetPenColor(0x333333);
    // The marks are placed within the rectangle at (100, 50), 60 wide and 40 high.
    CellMarker marker(canvas, 100, 50, 60, 40);

    marker.Triangle(0, 2, true, clRed); // x = 100 + 8, y = 50 + 40 - 8 + 3
    ASSERT_EQ(canvas.Of(Kind::Polygon).size(), 1U);
    // The triangle is 14 wide, with its base at y 85 and its apex 7 pixels above, centred on x
    // 108, and filled with the given colour.
    EXPECT_EQ(canvas.Of(Kind::Polygon)[0].Points, (std::vector<TPoint>{{101, 85}, {115, 85}, {108, 78}}));
    EXPECT_EQ(canvas.Of(Kind::Polygon)[0].Brush, clRed);

    marker.BanSign(1, 1, 5); // centre (130, 70)
    ASSERT_EQ(canvas.Of(Kind::Ellipse).size(), 1U);
    EXPECT_EQ(canvas.Of(Kind::Ellipse)[0].Rect, (TRect{125, 65, 135, 75}));
    EXPECT_EQ(canvas.Of(Kind::Ellipse)[0].Brush, clRed);
    // A white bar across the red disc completes the sign; the pen colour is restored afterwards.
    EXPECT_EQ(canvas.Of(Kind::Rectangle)[0].Rect, (TRect{126, 67, 134, 73}));
    EXPECT_EQ(canvas.Of(Kind::Rectangle)[0].Brush, clWhite);
    EXPECT_EQ(canvas.PenColor(), 0x333333);

    canvas.Clear();
    marker.Bars(25, clBlue); // at most 20 bars of 40 / 20 = 2 pixels
    const auto bars = canvas.Of(Kind::FillRect);
    ASSERT_EQ(bars.size(), 20U);
    // Bars stack upward from the bottom edge, each 2 pixels high and inset 6 pixels from both
    // sides.
    EXPECT_EQ(bars[0].Rect, (TRect{106, 88, 154, 90}));
    EXPECT_EQ(bars[1].Rect, (TRect{106, 86, 154, 88}));
    // Bars also draws lines with an aqua pen.
    EXPECT_EQ(canvas.Of(Kind::Line)[0].Pen, clAqua);
}
