/*
 * Checks the Qt-backed canvas by drawing through QtCanvas onto a white in-memory image, or onto a
 * PDF writer, and then reading pixels back with the probe helpers. In each fixture test all
 * drawing goes through the canvas first, and only then is Painted() called, which ends the painter
 * so the image holds every stroke before any pixel is read. Exact colours are expected where
 * drawing is crisp. Gradients use tolerances, and text uses ink bounding boxes, because glyph
 * rasterisation depends on the installed fonts. The last test checks that resolution and font
 * pixel size follow the paint device.
 */
#include "image_probe.h"

#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <string>

namespace {

// The canvas on a white image; painting ends when the fixture is read.
class CanvasOnImage : public ::testing::Test {
protected:
    // Members initialise in declaration order, and each one takes a reference to the one before
    // it. The image must therefore come before the painter, and the painter before the canvas.
    QImage image = WhiteImage(120, 80);
    QPainter painter{&image};
    QtCanvas canvas{painter};

    // Ending the painter flushes its drawing into the image, and after that the canvas no longer
    // paints. Each test calls this exactly once, after all of its drawing is done.
    const QImage& Painted()
    {
        painter.end();
        return image;
    }
};

// Gives a fixed face and a black colour so text measurements are made against one known font.
// Every call here uses the default size of 10.
TFont TestFont(int size = 10)
{
    TFont f;
    f.Name = "Arial";
    f.Size = size;
    f.Color = clBlack;
    return f;
}

} // namespace

// TRect right and bottom edges are exclusive, so {0, 0, 50, 14} covers x 0..49 and y 0..13, and
// pixel (0, 14) must stay white. The last argument false makes the colour vary from top to bottom,
// and true makes it vary from left to right.
TEST_F(CanvasOnImage, GradientRunsFromTheStartColourAtTopLeftToTheEndColourAtBottomRight)
{
    const TColor from = MakeColor(188, 188, 235);
    const TColor to = MakeColor(228, 228, 255);
    canvas.GradientFill(TRect{0, 0, 50, 14}, from, to, false);
    canvas.GradientFill(TRect{60, 0, 110, 14}, from, to, true);
    const QImage& img = Painted();
    // Vertical: every row is uniform, the first row the start, the last the end colour.
    EXPECT_TRUE(Near(PixelAt(img, 0, 0), from, 1));
    EXPECT_TRUE(Near(PixelAt(img, 49, 0), from, 1));
    EXPECT_TRUE(Near(PixelAt(img, 0, 13), to, 1));
    // Red and green run from 188 to 228, so a row about halfway down is near 208, well beyond the
    // tolerance of 5 from the start colour.
    EXPECT_FALSE(Near(PixelAt(img, 0, 7), from, 5));
    EXPECT_EQ(PixelAt(img, 0, 14), clWhite);
    // Horizontal: columns are uniform.
    EXPECT_TRUE(Near(PixelAt(img, 60, 13), from, 1));
    EXPECT_TRUE(Near(PixelAt(img, 109, 0), to, 1));
    EXPECT_EQ(PixelAt(img, 110, 0), clWhite);
}

// Both cases must produce exact colours, not tolerances. A one-pixel-high band {20, 0, 30, 1} has
// only its first row, which is the start colour, so the black end colour never appears.
TEST_F(CanvasOnImage, GradientOfOneColourOrOnePixelIsAFlatFill)
{
    const TColor c = MakeColor(10, 200, 30);
    canvas.GradientFill(TRect{0, 0, 10, 10}, c, c, false);
    canvas.GradientFill(TRect{20, 0, 30, 1}, c, clBlack, false);
    const QImage& img = Painted();
    EXPECT_EQ(PixelAt(img, 9, 9), c);
    EXPECT_EQ(PixelAt(img, 29, 0), c);
}

// Like LineTo on Windows, a line covers its start point but not its end point: x 10..19 are inked
// and x 20 is not. A width-1 pen leaves rows 9 and 11 untouched, so there is no antialiasing
// spill.
TEST_F(CanvasOnImage, LinesAreCrispAndLeaveOutTheirEndPoint)
{
    canvas.SetPenColor(clBlack);
    canvas.Line(TPoint{10, 10}, TPoint{20, 10});
    canvas.Line(TPoint{30, 10}, TPoint{30, 20});
    canvas.SetPenColor(clRed);
    canvas.SetPenWidth(2);
    canvas.Line(TPoint{40, 30}, TPoint{60, 30});
    const QImage& img = Painted();
    for (int x = 10; x < 20; ++x)
        EXPECT_EQ(PixelAt(img, x, 10), clBlack) << x;
    EXPECT_EQ(PixelAt(img, 20, 10), clWhite);
    EXPECT_EQ(PixelAt(img, 15, 9), clWhite);
    EXPECT_EQ(PixelAt(img, 15, 11), clWhite);
    EXPECT_EQ(PixelAt(img, 30, 19), clBlack);
    EXPECT_EQ(PixelAt(img, 30, 20), clWhite);
    // The probe area spans x 35..64 and y 25..34, which holds only the red line, so a pen width of
    // 2 must ink exactly two rows.
    EXPECT_EQ(InkBox(img, QRect(35, 25, 30, 10)).height(), 2);
    EXPECT_EQ(PixelAt(img, 50, 30), clRed);
}

// Rectangle outlines the shape with the pen and fills it with the brush. FillRect, Ellipse and
// Polygon fill with the current brush. Every shape covers left to right minus one and top to
// bottom minus one.
TEST_F(CanvasOnImage, ShapesCoverLeftToRightMinusOne)
{
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clBlue);
    canvas.Rectangle(TRect{10, 10, 20, 20});
    canvas.SetBrushColor(clRed);
    canvas.FillRect(TRect{30, 10, 40, 20});
    canvas.Ellipse(TRect{50, 10, 70, 30});
    canvas.Polygon({TPoint{80, 10}, TPoint{100, 10}, TPoint{90, 30}});
    canvas.SetPixel(TPoint{5, 5}, clFuchsia);
    const QImage& img = Painted();
    // Both corners carry the black pen, and the pixel at (20, 20) just outside stays white.
    EXPECT_EQ(PixelAt(img, 10, 10), clBlack);
    EXPECT_EQ(PixelAt(img, 19, 19), clBlack);
    EXPECT_EQ(PixelAt(img, 20, 20), clWhite);
    EXPECT_EQ(PixelAt(img, 15, 15), clBlue);
    // QRect(30, 10, 10, 10) spans x 30..39 and y 10..19, so FillRect inks exactly its rect with
    // nothing beyond it.
    EXPECT_EQ(InkBox(img, QRect(25, 5, 20, 20)), QRect(30, 10, 10, 10));
    EXPECT_EQ(PixelAt(img, 60, 20), clRed);
    // The ellipse rect {50, 10, 70, 30} must keep its ink inside columns 50..69.
    const QRect ellipse = InkBox(img, QRect(45, 5, 30, 30));
    EXPECT_GE(ellipse.left(), 50);
    EXPECT_LE(ellipse.right(), 69);
    EXPECT_EQ(PixelAt(img, 90, 15), clRed);
    EXPECT_EQ(PixelAt(img, 5, 5), clFuchsia);
    EXPECT_EQ(PixelAt(img, 6, 5), clWhite);
}

// Each of the four 20-pixel bands gets the same text with a different format. Passing true for
// transparent means only glyph pixels count as ink. The small margins allow for side bearings and
// font metrics.
TEST_F(CanvasOnImage, TextSitsInItsRectAsTheFormatSays)
{
    canvas.SetFont(TestFont());
    const TRect left{0, 0, 120, 20};
    const TRect centre{0, 20, 120, 40};
    const TRect right{0, 40, 120, 60};
    const TRect bottom{0, 60, 120, 80};
    canvas.DrawText(left, "Ab", TextFormat::Left, true);
    canvas.DrawText(centre, "Ab", TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine, true);
    canvas.DrawText(right, "Ab", TextFormat::Right, true);
    canvas.DrawText(bottom, "Ab", TextFormat::Bottom | TextFormat::SingleLine, true);
    // The extent is measured with the same font. Its width must be within -2..+6 of the ink width,
    // and its height, which includes the space above and below the glyphs, must be at least the
    // ink height.
    const TSize extent = canvas.TextExtent("Ab");
    const QImage& img = Painted();

    const QRect l = InkBox(img, QRect(0, 0, 120, 20));
    const QRect c = InkBox(img, QRect(0, 20, 120, 20));
    const QRect r = InkBox(img, QRect(0, 40, 120, 20));
    const QRect b = InkBox(img, QRect(0, 60, 120, 20));
    ASSERT_FALSE(l.isEmpty());
    EXPECT_LE(l.left(), 2);
    EXPECT_NEAR(c.center().x(), 60, 2);
    EXPECT_GE(r.right(), 116);
    EXPECT_LE(l.top(), 4); // top-aligned
    EXPECT_NEAR(c.center().y(), 30, 3); // centred
    // The bottom band spans y 60..79, so bottom alignment has to bring the ink down to row 75 or
    // lower.
    EXPECT_GE(b.bottom(), 75); // on the bottom, descender space below the baseline
    EXPECT_GT(extent.Width, l.width() - 2);
    EXPECT_LT(extent.Width, l.width() + 6);
    EXPECT_GE(extent.Height, l.height());
}

// Without SingleLine, the CR LF splits the text onto two lines, so the ink is taller than one
// line. With SingleLine, both x glyphs sit on one line, so the ink is shorter than a line height,
// because x has no ascender or descender.
TEST_F(CanvasOnImage, MultiLineTextBreaksOnlyAtLineBreaks)
{
    canvas.SetFont(TestFont());
    canvas.DrawText(TRect{0, 0, 60, 60}, "x\r\nx", TextFormat::Left, true);
    canvas.DrawText(TRect{60, 0, 120, 60}, "x\r\nx", TextFormat::Left | TextFormat::SingleLine, true);
    const int lineHeight = canvas.TextExtent("x").Height;
    const QImage& img = Painted();
    EXPECT_GT(InkBox(img, QRect(0, 0, 60, 60)).height(), lineHeight);
    EXPECT_LT(InkBox(img, QRect(60, 0, 60, 60)).height(), lineHeight);
}

// Passing false for transparent fills the text's background with the brush colour. That is why the
// whole left band counts as ink against white, and why the corner at (1, 1) is aqua.
TEST_F(CanvasOnImage, OpaqueTextIsBackedByTheBrushTransparentIsNot)
{
    canvas.SetFont(TestFont());
    canvas.SetBrushColor(clAqua);
    canvas.DrawText(TRect{0, 0, 60, 20}, "Ab", TextFormat::Left, false);
    canvas.DrawText(TRect{60, 0, 120, 20}, "Ab", TextFormat::Left, true);
    const QImage& img = Painted();
    EXPECT_TRUE(InkBox(img, QRect(0, 0, 60, 20), clWhite).isValid());
    // Behind the opaque text: brush; behind the transparent text: the white image.
    EXPECT_EQ(PixelAt(img, 1, 1), clAqua);
    // No aqua pixel may appear anywhere in the right band, where the text was drawn transparent.
    int aqua = 0;
    for (int x = 60; x < 120; ++x)
        for (int y = 0; y < 20; ++y)
            aqua += PixelAt(img, x, y) == clAqua;
    EXPECT_EQ(aqua, 0);
}

// TextOut treats its point as the top-left of the text. The ink must start 0..2 pixels to its
// right and 0..5 pixels below it. A strongly red pixel is accepted in place of an exact colour,
// because glyph edges are antialiased.
TEST_F(CanvasOnImage, TextIsDrawnInTheFontColourAndTextOutStartsAtItsPoint)
{
    TFont red = TestFont();
    red.Color = clRed;
    canvas.SetFont(red);
    canvas.TextOut(TPoint{40, 30}, "H");
    const QImage& img = Painted();
    const QRect ink = InkBox(img, QRect(0, 0, 120, 80));
    ASSERT_TRUE(ink.isValid());
    EXPECT_GE(ink.left(), 40);
    EXPECT_LE(ink.left(), 42);
    EXPECT_GE(ink.top(), 30);
    EXPECT_LE(ink.top(), 35);
    bool anyRed = false;
    for (int x = ink.left(); x <= ink.right(); ++x)
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            anyRed |= RedOf(PixelAt(img, x, y)) > 200 && GreenOf(PixelAt(img, x, y)) < 120;
    EXPECT_TRUE(anyRed);
}

// An image paints at 96 dpi on both axes. A PDF writer set to 600 dpi must report 600 on both
// axes.
TEST(QtCanvasDevices, ResolutionComesFromThePaintDevice)
{
    QImage image = WhiteImage(10, 10);
    QPainter onImage(&image);
    EXPECT_EQ(QtCanvas(onImage).DpiX(), 96);
    onImage.end();

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    QPainter onPdf(&writer);
    QtCanvas pdfCanvas(onPdf);
    EXPECT_EQ(pdfCanvas.DpiX(), 600);
    EXPECT_EQ(pdfCanvas.DpiY(), 600);
    // An 8-point font is 67 pixels high at 600 dpi, 11 on a 96 dpi screen.
    TFont font;
    font.Size = 8;
    pdfCanvas.SetFont(font);
    const int high = pdfCanvas.TextExtent("X").Height;
    // 8 points at 600 dpi is 8 × 600 / 72 ≈ 66.7 pixels, so anything above 60 shows that the
    // device resolution was used.
    EXPECT_GT(high, 60);
    pdfCanvas.TextOut(TPoint{100, 100}, "Za\xBF\xF3\xB3\xE6"); // "Zażółć" in Windows-1250
    // Ending the painter completes the PDF in the buffer, so the header check must come after it.
    onPdf.end();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
}
