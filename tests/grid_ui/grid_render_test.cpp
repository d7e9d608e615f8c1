/*
 * Renders a sample duty table to screen images, an image preview page and PDFs, then checks
 * pixels, page counts and text positions, saving every output in the artifacts folder.
 * MakeSampleTable sets the sizes and handlers. Its OnOczko fills cell text, sub-cells, colours and
 * borders, and OnGrafOczko draws ban signs, bars and a triangle through CellMarker on the canvas
 * being painted. PdfPageCount reads the page count from the PDF's page tree, and the pdf_probe
 * helpers supply text, title and page images. Most tests call InstallFontSubstitutions before
 * drawing text.
 */
#include "grid/cell_marker.h"
#include "grid/ui/cell_edi_widget.h"
#include "grid/ui/grid_printing.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"

#include "support/pdf_probe.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <string>

namespace {

// Windows-1250 texts of the sample table.
const std::array<const char*, 5> Areas = {"Korytarz I p.", "Korytarz II p.", "Boisko", "Sto\xB3\xF3wka", "Szatnia"};
// Picked by (x + 2y) mod 6 in OnOczko.
const std::array<const char*, 6> Teachers = {"Kowalska A.", "Nowak J.", "\x8Cwi\xEAtek M.", "\xAF\xF3\xB3kiewicz E.",
                                             "Wi\x9Cniewski P.", "D\xB9" "browska K."};

// A duty plan as its window shows it: moments by areas, some cells split
// into two sub-cells, a framed row, a ban sign, bars and the corner marker.
void MakeSampleTable(TCellEdi& grid, int rows)
{
    grid.SetIlx(static_cast<int>(Areas.size()));
    grid.SetIly(rows);
    // The left header is 70 wide, data columns are 110 by default, and grid row 2 is 30 high.
    grid.SetSzerInfo(70);
    grid.SetDefaultSzerIo(110);
    grid.SetWysIo(2, 30);
    grid.OnTopInfo = [](TCellEdi&, int poz, TTekstOczka& cell) {
        // Positions outside the five areas get no text but still get Just 1.
        if (poz >= 0 && poz < static_cast<int>(Areas.size()))
            cell.SetCellText(0, Areas[static_cast<std::size_t>(poz)]);
        cell.Cells[0].Just = 1;
    };
    grid.OnLeftInfo = [](TCellEdi&, int poz, TTekstOczka& cell) {
        cell.SetCellText(0, "pn " + std::to_string(poz + 1) + ". przerwa");
    };
    grid.OnOczko = [](TCellEdi&, int x, int y, TTekstOczka& cell) {
        // Cell 1,2 gets two lines split by CR LF.
        if (x == 1 && y == 2) {
            cell.SetCellText(0, "Dwie linie:\r\nNowak J.");
            return;
        }
        if (x == 2 && y == 3)
            return; // banned: the sign is drawn by OnGrafOczko
        // In column 3, rows 1, 5, 9 and so on are split into two sub-cells, the second tinted and
        // set to Just 2.
        if (x == 3 && y % 4 == 1) {
            cell.SetSubCells(2, 1);
            cell.Cells[1].Color = 0xC0FFC0;
            cell.SetCellText(0, "L");
            cell.SetCellText(1, "P");
            cell.Cells[1].Just = 2;
        } else {
            // Worked examples: x 1, y 0 gives index 1, and x 0, y 4 gives 8 mod 6 = 2.
            cell.SetCellText(0, Teachers[static_cast<std::size_t>((x + 2 * y) % 6)]);
        }
        // Row 5 gets one colour across all its sub-cells, and row 6 gets a border of width 2 on
        // BorderSides 1.
        if (y == 5)
            cell.SetAllColors(0xA0F0F0);
        if (y == 6) {
            cell.BorderWidth = 2;
            cell.BorderColor = 0xFF0000;
            cell.BorderSides = 1;
        }
    };
    grid.OnGrafOczko = [](TCellEdi& sender, int x, int y, int x0, int y0) {
        Canvas* canvas = sender.PaintCanvas();
        // Nothing is drawn without a paint canvas or for negative positions.
        if (!canvas || x < 0 || y < 0)
            return;
        // CellMarker receives the cell's top-left corner together with that cell's own width and
        // height.
        CellMarker marker(*canvas, x0, y0, sender.SzerIo(x), sender.WysIo(y));
        if (x == 2 && y == 3)
            marker.BanSign(1, 1, 5);
        if (x == 4)
            marker.Bars(y, 0x00C000);
        if (x == 0 && y == 4)
            marker.Triangle(2, 0, false, clRed);
    };
    grid.OnLeftTopAkcja = [](TCellEdi&, int, TShiftState) {};
}

std::string ArtifactPath(const char* name) { return (ArtifactsFolder() / name).string(); }

// Returns −1 when the file will not open or no page-tree Count is found. The bytes are read as
// Latin-1 so each one stays a single character for the regular expression.
int PdfPageCount(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/Type\\s*/Pages\\s*/Kids\\s*\\[[^\\]]*\\]\\s*/Count\\s*(\\d+)"))
            .match(QString::fromLatin1(pdf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(GridRendering, SampleTableShadedAndFlat)
{
    InstallFontSubstitutions();
    TCellEdiWidget widget;
    TCellEdi& grid = widget.Grid();
    MakeSampleTable(grid, 14);
    widget.resize(660, 300);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Selects grid cells 2..3 by 4..5 so that selection drawing appears in the artifact.
    grid.SetSelection(TGridRect{2, 4, 3, 5});

    const QImage shaded = widget.viewport()->grab().toImage();
    ASSERT_TRUE(shaded.save(QString::fromStdString(ArtifactPath("grid_shaded.png"))));
    // A data cell is shaded from darker at its top to lighter at its bottom.
    const TRect cell = grid.CellRect(1, 8);
    const QColor top = shaded.pixelColor(cell.Left + 2, cell.Top + 1);
    const QColor bottom = shaded.pixelColor(cell.Left + 2, cell.Bottom - 1);
    // A lower red value at the top marks the darker end of the shading.
    EXPECT_LT(top.red(), bottom.red());

    // With shading at 0, the cell's top and bottom pixels both equal OczkoKolor.
    grid.SetEkstraKolorZmiana(0);
    const QImage flat = widget.viewport()->grab().toImage();
    ASSERT_TRUE(flat.save(QString::fromStdString(ArtifactPath("grid_flat.png"))));
    EXPECT_EQ(flat.pixelColor(cell.Left + 2, cell.Top + 1), ToQColor(grid.OczkoKolor()));
    EXPECT_EQ(flat.pixelColor(cell.Left + 2, cell.Bottom - 1), ToQColor(grid.OczkoKolor()));
    // The corner marker's red square.
    const TRect corner = grid.CellRect(0, 0);
    // The square starts a seventh of the corner's width and a third of its height inside it; with
    // the left header 70 wide, u is 10. The pixel checked lies one further in.
    const int u = corner.Width() / 7;
    const int v = corner.Height() / 3;
    EXPECT_EQ(flat.pixelColor(corner.Left + u + 1, corner.Top + v + 1), QColor(Qt::red));
}

TEST(GridRendering, PreviewPageOnAnImage)
{
    InstallFontSubstitutions();
    TCellEdi grid;
    MakeSampleTable(grid, 14);
    const PrinterInfo a4{600, 600, 4724, 6780};
    QImage page(400, 574, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Lays out pages for the 400 × 574 image with margins of 10; the 14 rows must fit a single
    // page.
    ASSERT_EQ(grid.IniStrony(a4, page.width(), page.height(), 0, 1.0F, false, 10, 10, 10, 10, true, true, 1), 1);
    QPainter painter(&page);
    QtCanvas canvas(painter);
    int bottom = 0;
    // Prints page 0 under the Windows-1250 title; `bottom` receives how far down the drawing
    // reached.
    ASSERT_TRUE(grid.DrukujStrone(canvas, 0, bottom, "Plan dy\xBFur\xF3w", true, false));
    painter.end();
    EXPECT_GT(bottom, 0);
    ASSERT_TRUE(page.save(QString::fromStdString(ArtifactPath("grid_preview.png"))));
}

TEST(GridPrinting, LongTableIsPaginatedIntoAPdf)
{
    InstallFontSubstitutions();
    TCellEdi grid;
    MakeSampleTable(grid, 150);
    GridPrintOptions options;
    options.Title = "Plan dy\xBFur\xF3w";
    options.MarginLeft = options.MarginRight = options.MarginTop = options.MarginBottom = 10;
    const std::string path = ArtifactPath("grid_pages.pdf");
    ASSERT_TRUE(PrintGridToPdf(grid, path, options));
    // The expected total is column pages times row pages, taken from the layout that
    // PrintGridToPdf computed.
    const int pages = grid.Layout().ColPageCount * grid.Layout().RowPageCount;
    EXPECT_GT(pages, 1);
    EXPECT_EQ(PdfPageCount(path), pages);
}

TEST(GridPrinting, TablesShareASheetWhileTheyFit)
{
    TCellEdi small;
    MakeSampleTable(small, 5);
    TCellEdi tall;
    MakeSampleTable(tall, 60);
    const std::string path = ArtifactPath("grid_shared_sheet.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    GridPrintOptions options;
    options.Title = "Dy\xBFury";
    {
        GridPrintJob job(printer);
        ASSERT_TRUE(job.Ok());
        // PrintTable returns how many pages it used; a table of 5 rows takes one.
        EXPECT_EQ(job.PrintTable(small, options), 1);
        // SheetOffset marks where the next table would start on the current sheet.
        const int afterFirst = job.SheetOffset();
        EXPECT_EQ(job.PrintTable(small, options), 1);
        EXPECT_GT(job.SheetOffset(), afterFirst); // the second table sits below the first
        // A table whose first row still fits continues on the sheet; its
        // later pages follow on new sheets.
        const int tallPages = job.PrintTable(tall, options);
        EXPECT_GE(tallPages, 1);
        EXPECT_TRUE(job.End());
        // The tall table's first page is the shared sheet, so the whole file has exactly tallPages
        // pages.
        EXPECT_EQ(PdfPageCount(path), tallPages);
    }
    // Each table on the first sheet carries its heading above it.
    const QString firstSheet = PdfText(path).section(QChar(u'\f'), 0, 0);
    // The two small tables and the start of the tall one each carry the heading.
    EXPECT_EQ(firstSheet.count(QStringLiteral("Dyżury")), 3);
}

// A PDF page is laid out with other metrics than the screen measures, so a
// text that seems to fit its cell may still be wider on paper: printed text
// is clipped to its cell whatever the measure says.
TEST(GridPrinting, PrintedCellTextStaysInsideItsCell)
{
    InstallFontSubstitutions();
    TCellEdi grid;
    grid.SetIly(3);
    const std::string texts[3] = {"pn 1. przerwa", "Wt 2. przerwa d\xB3uga", "WWWWWWWWWWWW"};
    grid.OnLeftInfo = [&](TCellEdi&, int poz, TTekstOczka& cell) {
        if (poz >= 0 && poz < 3)
            cell.SetCellText(0, texts[poz]);
    };
    constexpr int Dpi = 300;
    const std::string path = ArtifactPath("grid_clipped_text.pdf");
    std::vector<TRect> cells;
    {
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(Dpi);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QtCanvas canvas(painter);
        TFont font = grid.FontInfo();
        font.Size = 8;
        grid.SetFontInfo(font);
        for (int row = 1; row <= 3; ++row) {
            // The first two cells are as wide as their texts measure (the
            // inner box, shrunk by a pixel, just holds them); the third is
            // half as wide as its text.
            canvas.SetFont(grid.FontInfo());
            const int measured = canvas.TextExtent(texts[row - 1]).Width;
            // Worked example: a text measuring 120 gets a cell 122 wide in rows 1 and 2, and a
            // cell 60 wide in row 3.
            const int width = row < 3 ? measured + 2 : measured / 2;
            const TRect rect{100, 100 + row * 100, 100 + width, 160 + row * 100};
            // Draws grid column 0, whose text comes from OnLeftInfo, straight into the given
            // rectangle, in black and white at scale 1.0.
            grid.kresl_oczko(canvas, true, 0, row, rect, TGridDrawState{}, ColourModes::BlackWhite, 1.0F);
            cells.push_back(rect);
        }
    }
    // Rasterised at the same 300 dpi, so the page's pixels line up with the rectangles.
    const QImage page = PdfPageImage(path, 1, Dpi);
    ASSERT_FALSE(page.isNull());
    for (const TRect& r : cells) {
        int inside = 0;
        int outside = 0;
        // Scans within a 2-pixel inset and up to 200 pixels past the right edge; any dark pixel
        // beyond Right counts as outside.
        for (int y = r.Top + 2; y < r.Bottom - 2; ++y) {
            for (int x = r.Left + 2; x < r.Right + 200; ++x) {
                if (qGray(page.pixel(x, y)) < 128)
                    ++(x < r.Right ? inside : outside);
            }
        }
        EXPECT_GT(inside, 0) << r.Top;
        EXPECT_EQ(outside, 0) << r.Top;
    }
}

TEST(GridPrinting, APdfIsTitledWithTheTable)
{
    TCellEdi grid;
    GridPrintOptions options;
    options.Title = "Plan dy\xBFur\xF3w";
    const std::string path = ArtifactPath("grid_titled.pdf");
    ASSERT_TRUE(PrintGridToPdf(grid, path, options));
    // The PDF's title is the options title converted to Unicode.
    EXPECT_EQ(PdfTitle(path), QStringLiteral("Plan dyżurów"));
}
