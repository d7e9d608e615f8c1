/*
 * Tests the three widgets on screen through Qt's test tools. They cover sizes after resizing, the
 * colour handed out on a press, hover and disabled colours read back from grabbed pixels, clicks,
 * keyboard focus, and the accessible role and name. They also cover a panel folding and unfolding
 * on its own or in a layout. The colour, button and panel tests save a grab of the widget to the
 * artifacts folder.
 */
#include "widgets/tapanel.h"
#include "widgets/tkolor.h"
#include "widgets/tprzycisk.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Renders the widget into an image and reads one pixel back as a TColor, so a test compares what
// is painted rather than what a property says.
TColor GrabbedPixel(QWidget& w, int x, int y)
{
    const QImage image = w.grab().toImage();
    const QColor c = image.pixelColor(x, y);
    return MakeColor(c.red(), c.green(), c.blue());
}

} // namespace

TEST(TKolorWidget, IsCreatedWithA98PixelClientAndKeepsItAMultipleOfSeven)
{
    TKolor kolor;
    kolor.show();
    // The widget is 2 pixels wider than its client, which starts 98 wide: seven bands of 14
    // pixels.
    EXPECT_EQ(kolor.size(), QSize(100, 40));
    EXPECT_EQ(kolor.contentsRect().width(), 98);
    // A client 100 wide is cut to 98 and the widget shrinks to match.
    kolor.resize(102, 42); // a client area 100 pixels wide
    EXPECT_EQ(kolor.contentsRect().width(), 98);
    EXPECT_EQ(kolor.width(), 100);
}

TEST(TKolorWidget, PressHandsTheColourUnderTheMouseToOnAkcja)
{
    TKolor kolor;
    kolor.resize(100, 42); // client 98 × 40
    kolor.show();
    std::vector<TColor> picked;
    kolor.OnAkcja = [&picked](TKolor&, TColor c) { picked.push_back(c); };
    // Widget points are one pixel off client points on each axis, so (1, 1) is client (0, 0) and
    // (98, 11) is client (97, 10).
    QTest::mouseClick(&kolor, Qt::LeftButton, {}, QPoint(1, 1)); // client (0, 0)
    QTest::mouseClick(&kolor, Qt::LeftButton, {}, QPoint(98, 11)); // client (97, 10): blue
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0], MakeColor(20, 20, 20));
    EXPECT_EQ(picked[1], MakeColor(20, 20, 127));
    // What is painted is what is picked: the band's colour, silver at its start.
    EXPECT_EQ(GrabbedPixel(kolor, 1 + 20, 1 + 30), kolor.KolorAt(20, 30));
    // Client x = 14 is where band 1 begins, and it is painted silver instead of the band's colour.
    EXPECT_EQ(GrabbedPixel(kolor, 1 + 14, 1 + 30), clSilver);
    // The grab goes to the artifacts folder; the test checks nothing on it.
    kolor.grab().save(QString::fromStdString((ArtifactsFolder() / "tkolor.png").string()));
}

TEST(TPrzyciskWidget, HoverColoursWhileEnabledNormalColoursWhenDisabled)
{
    TPrzycisk button;
    button.resize(80, 30);
    button.show();
    // Pixels are grabbed only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QEvent leave(QEvent::Leave); // wherever the pointer was, it is outside now
    QApplication::sendEvent(&button, &leave);
    ASSERT_FALSE(button.Hot());
    // The background colour is read at (40, 4).
    EXPECT_EQ(GrabbedPixel(button, 40, 4), button.KolorTla1());
    QTest::mouseMove(&button, QPoint(40, 15));
    ASSERT_TRUE(button.Hot());
    EXPECT_EQ(GrabbedPixel(button, 40, 4), button.KolorTla2());
    // Disabling the button while the pointer is still over it brings back the normal colours, and
    // a new normal colour shows at once.
    button.setEnabled(false);
    EXPECT_EQ(GrabbedPixel(button, 40, 4), button.KolorTla1());
    button.SetKolorTla1(clRed);
    EXPECT_EQ(GrabbedPixel(button, 40, 4), clRed);
}

TEST(TPrzyciskWidget, ClickEndsTheHoverAndRaisesOnClick)
{
    TPrzycisk button;
    button.SetNapis("Zamknij");
    button.show();
    int clicks = 0;
    button.OnClick = [&clicks](TPrzycisk&) { ++clicks; };
    QTest::mouseMove(&button, QPoint(10, 10));
    // A press and a release at one point inside count as one click, and the click clears the hover
    // state.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Hot());
    // Released outside the button: no click.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks, 1);
    button.grab().save(QString::fromStdString((ArtifactsFolder() / "tprzycisk.png").string()));
}

// Keyboard users reach it with Tab and press it with Space; screen readers
// hear a button named by its caption, an ampersand included.
TEST(TPrzyciskWidget, IsAFocusableButtonNamedByItsCaption)
{
    QWidget window;
    auto* button = new TPrzycisk(&window);
    button->SetNapis("Zapisz & zamknij");
    window.show();
    // Keyboard focus needs an active window, so the test waits for activation before setting
    // focus.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int clicks = 0;
    button->OnClick = [&clicks](TPrzycisk&) { ++clicks; };
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Zapisz & zamknij"));
}

TEST(TAPanelWidget, TopPanelFoldsTo18PixelsAndUnfoldsToItsFormerHeight)
{
    QWidget window;
    auto* panel = new TAPanel(&window);
    auto* child = new QLabel(QStringLiteral("treść"), panel);
    // Aligned to the top, the panel folds its height, and unfolding brings back the 60 it had.
    panel->SetAlign(alTop);
    panel->resize(200, 60);
    window.show();
    int minis = 0;
    int maxis = 0;
    panel->OnAMini = [&minis](TAPanel&) { ++minis; };
    panel->OnAMaxi = [&maxis](TAPanel&) { ++maxis; };

    const TPoint h = panel->Handle(); // bottom left when unfolded
    // 60 - 5 - 8 = 47: the handle's top-left corner sits 5 pixels in from the bottom-left corner.
    EXPECT_EQ(h, (TPoint{5, 47}));
    // A press at the middle of the handle folds the panel, hides its child and raises OnAMini
    // once; the width is left as it was.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(h.X + 4, h.Y + 4));
    EXPECT_TRUE(panel->Folded());
    EXPECT_EQ(panel->height(), 18);
    EXPECT_EQ(panel->width(), 200);
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(minis, 1);

    const TPoint folded = panel->Handle();
    EXPECT_EQ(folded, (TPoint{5, 5}));
    // A press on the handle's top-left corner is still on the handle; unfolding shows the child
    // again and raises OnAMaxi.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(folded.X, folded.Y));
    EXPECT_FALSE(panel->Folded());
    EXPECT_EQ(panel->height(), 60);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(maxis, 1);

    // A press beside the handle does nothing unless the whole panel is active.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_FALSE(panel->Folded());
    panel->SetAktywneCalePole(true);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_TRUE(panel->Folded());
}

TEST(TAPanelWidget, VerticalPanelInALayoutFoldsItsWidth)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* panel = new TAPanel;
    panel->SetAlign(alLeft);
    layout->addWidget(panel);
    layout->addWidget(new QLabel(QStringLiteral("reszta")));
    window.resize(300, 100);
    window.show();
    // Toggle folds or unfolds without a mouse press; activating the layout applies the new width
    // before it is read.
    panel->Toggle();
    layout->activate();
    EXPECT_EQ(panel->width(), 18);
    panel->Toggle();
    layout->activate();
    // Unfolded, the layout gives the panel more width than the folded 18.
    EXPECT_GT(panel->width(), 18);
}

TEST(TAPanelWidget, HandleTakesTheHoverColoursAndGradientFillsThePanel)
{
    TAPanel panel;
    panel.resize(100, 50);
    panel.SetColor(clWhite);
    panel.SetAKolorGrad(clBlack);
    panel.show();
    const TPoint h = panel.Handle();
    // The handle shows AKolorTla1 until the pointer is over it, AKolorTla2 while it is, and
    // AKolorTla1 again after the pointer moves away.
    EXPECT_EQ(GrabbedPixel(panel, h.X + 4, h.Y + 4), panel.AKolorTla1());
    QTest::mouseMove(&panel, QPoint(h.X + 4, h.Y + 4));
    EXPECT_EQ(GrabbedPixel(panel, h.X + 4, h.Y + 4), panel.AKolorTla2());
    QTest::mouseMove(&panel, QPoint(50, 10));
    EXPECT_EQ(GrabbedPixel(panel, h.X + 4, h.Y + 4), panel.AKolorTla1());
    // Top to bottom from Color to AKolorGrad.
    EXPECT_EQ(GrabbedPixel(panel, 50, 0), clWhite);
    EXPECT_EQ(GrabbedPixel(panel, 50, 49), clBlack);
    panel.grab().save(QString::fromStdString((ArtifactsFolder() / "tapanel.png").string()));
}
