/*
 * Drives a shown TCellEdiWidget with Qt key, mouse and wheel events and checks what reaches the
 * grid's handlers, the clipboard, the scroll bars and the cursor. Most tests use the
 * GridWidgetTest fixture, which supplies an already painted grid of 6 × 40 data cells. Its
 * handlers push readable lines built with Str into `log`, so one comparison checks both the calls
 * and their order. Cursor-change reports arrive only when the viewport paints, which is why tests
 * call PaintNow before reading the log. Two free-standing tests cover the widget inside a dialog
 * and a widget hosting a grid that lives outside it.
 */
#include "grid_fixture.h"

#include "model/cp1250.h"

#include <QApplication>
#include <QImage>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <tuple>

using Log = std::vector<std::string>;

namespace {

std::string Str(int v) { return std::to_string(v); }

} // namespace

TEST_F(GridWidgetTest, ArrowsMoveTheCursorAndReportEachMoveOnce)
{
    grid.OnZmianaKomorki = [this](TCellEdi&, int ox, int oy) { log.push_back("zmiana " + Str(ox) + "," + Str(oy)); };
    QTest::keyClick(&widget, Qt::Key_Right);
    PaintNow();
    // Painting twice checks that one move is reported once, not once per paint.
    PaintNow();
    EXPECT_EQ(grid.Kurx(), 1);
    // The handler receives the old position, 0,0.
    EXPECT_EQ(log, (Log{"zmiana 0,0"}));
    QTest::keyClick(&widget, Qt::Key_Down);
    PaintNow();
    EXPECT_EQ(grid.Kury(), 1);
    // The second report carries 1,0, the position the cursor held before the Down key.
    EXPECT_EQ(log, (Log{"zmiana 0,0", "zmiana 1,0"}));
}

TEST_F(GridWidgetTest, TypedKeysRaiseKeyDownThenTheCharacter)
{
    grid.OnAkcja = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button, TShiftState shift) {
        log.push_back("akcja " + Str(key) + " " + Str(button) + (shift.Contains(ssCtrl) ? " ctrl" : ""));
    };
    grid.OnAkcjaEdit = [this](TCellEdi&, int, int, std::uint16_t& key, int button) {
        log.push_back("edit " + Str(key) + " " + Str(button));
    };
    QTest::keyClick(&widget, Qt::Key_A, Qt::NoModifier);
    // A key press first gives OnAkcja the key code (65 for A), then gives OnAkcjaEdit the
    // character code (97), both with button 0.
    EXPECT_EQ(log, (Log{"akcja 65 0", "edit 97 0"}));

    // A Polish letter typed with AltGr: the base letter's code, then the
    // character's Windows-1250 code (ą is 0xB9).
    log.clear();
    // Ctrl plus Alt is how AltGr arrives here, so OnAkcja logs ctrl.
    QKeyEvent ogonek(QEvent::KeyPress, 0x1a1, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("ą"));
    QApplication::sendEvent(&widget, &ogonek);
    EXPECT_EQ(log, (Log{"akcja 65 0 ctrl", "edit 185 0"}));

    // Delete reaches OnAkcjaEdit as 126 and types nothing.
    log.clear();
    QTest::keyClick(&widget, Qt::Key_Delete);
    // Delete's key code 46 reaches OnAkcja first.
    EXPECT_EQ(log, (Log{"akcja 46 0", "edit 126 0"}));
}

TEST_F(GridWidgetTest, KeyConsumedByOnAkcjaTypesNoCharacter)
{
    grid.OnAkcja = [this](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) {
        log.push_back("akcja " + Str(key));
        // Zeroing the key marks it consumed, so no OnAkcjaEdit call follows.
        key = 0;
    };
    grid.OnAkcjaEdit = [this](TCellEdi&, int, int, std::uint16_t& key, int) { log.push_back("edit " + Str(key)); };
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_FALSE(grid.KeyConsumed()); // cleared by the character that followed B
    QTest::keyClick(&widget, Qt::Key_Delete);
    // Neither key reaches OnAkcjaEdit; the log holds only the two OnAkcja lines.
    EXPECT_EQ(log, (Log{"akcja 66", "akcja 46"}));
}

TEST_F(GridWidgetTest, ACharacterWithoutAKeyCodeIsNotSwallowedAfterAConsumedKey)
{
    grid.OnAkcja = [this](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) {
        log.push_back("akcja " + Str(key));
        if (key == VirtualKey::Delete)
            key = 0;
    };
    grid.OnAkcjaEdit = [this](TCellEdi&, int, int, std::uint16_t& key, int) { log.push_back("edit " + Str(key)); };
    // Each case holds a Qt key, its text, and the character code expected at OnAkcjaEdit.
    for (const auto& [qtKey, text, code] : {std::tuple{int{Qt::Key_section}, QStringLiteral("§"), 0xA7},
                                            std::tuple{0x20AC, QStringLiteral("€"), 0x80}}) {
        log.clear();
        QTest::keyClick(&widget, Qt::Key_Delete); // consumed, types nothing
        QKeyEvent typed(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&widget, &typed);
        // After the consumed Delete, the character still produces an OnAkcja call with code 0 and
        // then its own code, so the consumed state does not swallow it.
        EXPECT_EQ(log, (Log{"akcja 46", "akcja 0", "edit " + Str(code)})) << text.toStdString();
    }
}

TEST_F(GridWidgetTest, ClickOnTheCursorCellIsAnActionAndDoesNotMoveTheCursor)
{
    grid.OnAkcja = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button, TShiftState) {
        log.push_back("akcja " + Str(x) + "," + Str(y) + " key " + Str(key) + " button " + Str(button));
    };
    grid.OnAkcjaEdit = [this](TCellEdi&, int, int, std::uint16_t& key, int button) {
        log.push_back("edit key " + Str(key) + " button " + Str(button));
    };
    grid.OnMyszWOczkuAkcja = [this](TCellEdi&, int x, int y, int xm, int ym, int button) {
        log.push_back("mysz " + Str(x) + "," + Str(y) + " at " + Str(xm) + "," + Str(ym) + " button " + Str(button));
    };
    // InCell takes grid coordinates with the headers at 0, while the handlers receive data
    // coordinates, so grid cell 1,1 is reported as 0,0, clicked 7,3 inside it.
    QTest::mouseClick(View(), Qt::RightButton, {}, InCell(1, 1, 7, 3));
    // The calls come in this order: OnAkcja, OnAkcjaEdit, then OnMyszWOczkuAkcja with the offset
    // inside the cell, each with button 2 for this right click.
    EXPECT_EQ(log, (Log{"akcja 0,0 key 0 button 2", "edit key 0 button 2", "mysz 0,0 at 7,3 button 2"}));
    EXPECT_EQ(grid.Kurx(), 0);
    EXPECT_EQ(grid.Kury(), 0);

    // A left click elsewhere moves the cursor, reported when painted.
    log.clear();
    grid.OnZmianaKomorki = [this](TCellEdi&, int ox, int oy) { log.push_back("zmiana " + Str(ox) + "," + Str(oy)); };
    // Grid cell 3,2 is data cell 2,1, which Kurx and Kury then report.
    QTest::mouseClick(View(), Qt::LeftButton, {}, InCell(3, 2));
    PaintNow();
    EXPECT_EQ(grid.Kurx(), 2);
    EXPECT_EQ(grid.Kury(), 1);
    EXPECT_EQ(log, (Log{"zmiana 0,0"}));
}

TEST_F(GridWidgetTest, CopyPutsTabsAndLineEndsOnTheClipboardAndPasteDeliversCells)
{
    grid.OnOczkoToClipboard = [](TCellEdi&, int x, int y, std::string& txt, TClipStream* stream) {
        // Text is filled only when no stream is given; cell 0,0 gives Windows-1250 text and every
        // other cell gives its x,y.
        if (!stream)
            txt = x == 0 && y == 0 ? std::string("\xBF\xF3\xB3w") : Str(x) + "," + Str(y); // "żółw"
    };
    grid.OnClipboardToOczko = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
        log.push_back(Str(x) + "," + Str(y) + "=" + Cp1250ToUtf8(txt));
    };
    // Grid cells 1..2 by 1..2 are data cells 0..1 by 0..1.
    grid.SetSelection(TGridRect{1, 1, 2, 2});
    QTest::keyClick(&widget, Qt::Key_C, Qt::ControlModifier);
    // Cells are joined by tabs, every row ends with CR LF including the last, and the text arrives
    // as Unicode.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("żółw\t1,0\r\n0,1\t1,1\r\n"));

    QApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\tą\r\n"));
    // Paste starts at the cursor, so the cells land at 2..3 by 5..6; the final line end adds no
    // empty row.
    grid.UstawKursor(2, 5);
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    // OnClipboardToOczko receives Windows-1250 text, converted back for the log.
    EXPECT_EQ(log, (Log{"2,5=1", "3,5=2", "2,6=3", "3,6=ą"}));

    // Ctrl+Insert copies and Shift+Insert pastes the same way.
    log.clear();
    // Cleared so the next check proves that this copy wrote the clipboard.
    QApplication::clipboard()->clear();
    // A single grid cell, which is data cell 1,1.
    grid.SetSelection(TGridRect{2, 2, 2, 2});
    QTest::keyClick(&widget, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,1\r\n"));
    QTest::keyClick(&widget, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(log, (Log{"1,1=1,1"}));
}

TEST_F(GridWidgetTest, ScrollingKeepsTheFixedRowAndColumnInPlace)
{
    // The grid must be taller and wider than the widget for the scroll positions below to be
    // reachable.
    ASSERT_GT(widget.verticalScrollBar()->maximum(), 10);
    ASSERT_GT(widget.horizontalScrollBar()->maximum(), 1);
    widget.verticalScrollBar()->setValue(10);
    widget.horizontalScrollBar()->setValue(2);
    EXPECT_EQ(grid.TopRow(), 10);
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(grid.CellRect(2, 0).Top, 0); // the top header stays on top
    EXPECT_EQ(grid.CellRect(0, 10).Left, 0); // the left header stays on the left
    // Row 10 starts right below the header row.
    EXPECT_EQ(grid.CellRect(0, 10).Top, grid.CellRect(2, 0).Bottom + 1);
    EXPECT_EQ(grid.CellRect(1, 1).Width(), 0); // scrolled out

    std::vector<int> leftPainted;
    grid.OnLeftInfo = [&leftPainted](TCellEdi&, int poz, TTekstOczka&) { leftPainted.push_back(poz); };
    PaintNow();
    ASSERT_FALSE(leftPainted.empty());
    // Painting starts at left header position 9 for top row 10, because header handlers count data
    // rows from 0.
    EXPECT_EQ(leftPainted.front(), 9);

    // Moving the cursor out of view scrolls, and the scroll bar follows.
    grid.UstawKursor(0, 0);
    QTest::keyClick(&widget, Qt::Key_PageDown);
    // Two page-downs from the top carry the cursor out of view, so TopRow rises and the scroll bar
    // value follows it.
    QTest::keyClick(&widget, Qt::Key_PageDown);
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_EQ(widget.verticalScrollBar()->value(), grid.TopRow());
}

TEST_F(GridWidgetTest, WheelScrollsRowsAndWithShiftColumns)
{
    const QPointF at(InCell(2, 2));
    // A wheel delta of −120 is one notch down.
    QWheelEvent down(at, View()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &down);
    // TopRow starts at 1, the first row after the header, so one notch gives 1 + WheelLines.
    EXPECT_EQ(grid.TopRow(), 1 + TCellEdiWidget::WheelLines);
    EXPECT_EQ(grid.Kury(), 0); // the cursor stays
    // The same notch with Shift held scrolls columns instead of rows.
    QWheelEvent right(at, View()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &right);
    EXPECT_GT(grid.LeftCol(), 1);
}

TEST_F(GridWidgetTest, DraggingAHeaderBorderResizesTheColumnWithTheSizingPointer)
{
    const TRect first = grid.CellRect(1, 0);
    // A point on the right edge of header cell 1,0.
    const QPoint border(first.Right, first.Top + 5);
    QTest::mouseMove(View(), border);
    EXPECT_EQ(View()->cursor().shape(), Qt::SplitHCursor);
    QTest::mouseMove(View(), InCell(2, 3));
    // Away from any border the pointer returns to the arrow.
    EXPECT_EQ(View()->cursor().shape(), Qt::ArrowCursor);

    const int before = grid.SzerIo(0);
    QTest::mousePress(View(), Qt::LeftButton, {}, border);
    // A move 30 pixels to the right while the left button is held.
    QMouseEvent drag(QEvent::MouseMove, QPointF(border + QPoint(30, 0)), View()->mapToGlobal(QPointF(border + QPoint(30, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View(), &drag);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, border + QPoint(30, 0));
    // The column grows by the 30 pixels dragged.
    EXPECT_EQ(grid.SzerIo(0), before + 30);
}

TEST_F(GridWidgetTest, RefreshOfAHiddenGridDoesNothing)
{
    int refreshes = 0;
    grid.OnOdswiezenie = [&refreshes](TCellEdi&, int, int) { ++refreshes; };
    // A shown grid refreshes once; once the widget is hidden, OdswiezAll calls the handler no
    // more.
    grid.OdswiezAll();
    EXPECT_EQ(refreshes, 1);
    widget.hide();
    grid.OdswiezAll();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GridWidgetTest, HeadersOfTheCellUnderTheMouseAreHighlighted)
{
    // Shading is turned off so the header pixels are flat colours.
    grid.SetEkstraKolorZmiana(0);
    QTest::mouseMove(View(), InCell(3, 4));
    const QImage image = View()->grab().toImage();
    const TRect top = grid.CellRect(3, 0);
    const TRect left = grid.CellRect(0, 4);
    const TRect other = grid.CellRect(2, 0);
    const QColor highlight(0xF0, 0x90, 0xFF); // TurboMyszRuchKolor 0xFF90F0
    EXPECT_EQ(image.pixelColor(top.Left + 1, top.Top + 1), highlight);
    EXPECT_EQ(image.pixelColor(left.Left + 1, left.Top + 1), highlight);
    // Headers of other columns keep their normal colour.
    EXPECT_NE(image.pixelColor(other.Left + 1, other.Top + 1), highlight);
}

TEST(GridWidgetInDialog, EscapeNotConsumedByTheTableClosesTheDialog)
{
    QDialog dialog;
    // Owned by the dialog as its Qt parent.
    auto* grid = new TCellEdiWidget(&dialog);
    std::vector<std::uint16_t> keys;
    grid->Grid().OnAkcja = [&keys](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) { keys.push_back(key); };
    dialog.show();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Escape);
    // 27 is Escape's key code. OnAkcja leaves it unconsumed, so it closes the dialog.
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{27}));
    EXPECT_FALSE(dialog.isVisible());

    // A handler that consumes Escape keeps the dialog open.
    dialog.show();
    grid->setFocus();
    // Zeroing the key consumes Escape.
    grid->Grid().OnAkcja = [](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) { key = 0; };
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(GridWidgetHosting, AGridKeptElsewhereIsHostedAndFollowsAReplacement)
{
    // As a window hosts the grid of its state in the plan document, and a
    // loaded plan replaces that grid's state as a whole.
    TCellEdi kept;
    kept.SetIlx(2);
    kept.SetIly(3);
    {
        // Built on the outside grid, the widget uses that grid and sets itself as its host.
        TCellEdiWidget widget(kept);
        widget.resize(300, 200);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        EXPECT_EQ(&widget.Grid(), &kept);
        EXPECT_TRUE(kept.Host() != nullptr);
        EXPECT_EQ(widget.verticalScrollBar()->maximum(), kept.MaxTopRow());

        TCellEdi loaded = kept; // a copy, as a load reads into one
        loaded.SetIly(200);
        // The assignment replaces the whole state; GridReplaced makes the widget read the new
        // size, so the scroll maximum grows to match.
        kept = loaded;
        widget.GridReplaced();
        EXPECT_GT(kept.MaxTopRow(), 100);
        EXPECT_EQ(widget.verticalScrollBar()->maximum(), kept.MaxTopRow());
        QTest::keyClick(&widget, Qt::Key_Down);
        EXPECT_EQ(kept.Kury(), 1);
    }
    EXPECT_EQ(kept.Host(), nullptr); // the grid outlives its widget
}
