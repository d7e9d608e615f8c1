/*
 * Tests how TCellEdi turns keys and mouse input into its events. Navigation stays with the base
 * grid; other keys reach OnAkcja and typed characters reach OnAkcjaEdit. Paste shortcuts, the
 * context-menu keys, header and corner clicks, column dragging, mouse tracking with header
 * highlight and the selection iterator are covered too. Fixture links the grid and a RecordingHost
 * both ways and gives the host a RecordingCanvas, so cells repainted through the host end up as
 * ops on that canvas. Handlers log each event as one string, and whole logs are compared in order.
 */
#include "grid/cell_edi.h"
#include "recording_canvas.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Client pixel in the middle-ish of grid cell (col, row) of a default grid:
// header 50 x 14, data cells 100 x 14, one-pixel lines.
int XOf(int col) { return col == 0 ? 10 : 51 + (col - 1) * 101 + 10; }
// Rows start at 15, below a 14-pixel header and its line, and step by 15.
int YOf(int row) { return row == 0 ? 5 : 15 + (row - 1) * 15 + 5; }

// A grid on a host that logs every event as text.
struct Fixture {
    TCellEdi grid;
    RecordingHost host;
    RecordingCanvas canvas;
    std::vector<std::string> log;

    Fixture()
    {
        grid.SetHost(&host);
        // With the grid and canvas set, cells the grid asks the host to repaint are drawn onto
        // canvas, where the highlight is checked.
        host.grid = &grid;
        host.canvas = &canvas;
        grid.SetClientSize(800, 200);
    }
    void Log(const std::string& s) { log.push_back(s); }
    void LogActions()
    {
        // Each event is logged with its cell, key, button and the numeric shift value, so a whole
        // log compares as strings.
        grid.OnAkcja = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button, TShiftState shift) {
            Log("Akcja " + std::to_string(x) + "," + std::to_string(y) + " key " + std::to_string(key) + " button " +
                std::to_string(button) + " shift " + std::to_string(shift.Value()));
        };
        grid.OnAkcjaEdit = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button) {
            Log("Edit " + std::to_string(x) + "," + std::to_string(y) + " key " + std::to_string(key) + " button " +
                std::to_string(button));
        };
    }
    // KeyDown may change or zero the key; returning it shows whether the grid took it.
    std::uint16_t Key(std::uint16_t key, TShiftState shift = {})
    {
        grid.KeyDown(key, shift);
        return key;
    }
    // A full click, pressing and releasing at the same pixel of the cell.
    void Click(int col, int row, int button = mbLeft, TShiftState shift = {})
    {
        grid.MouseDown(button, shift, XOf(col), YOf(row));
        grid.MouseUp(button, shift, XOf(col), YOf(row));
    }
};

using Log = std::vector<std::string>;

} // namespace

TEST(CellEdiKeys, NavigationRaisesNoEventsAndOtherKeysReachOnAkcja)
{
    Fixture f;
    f.LogActions();
    // Navigation keys from PageUp to Down are handled by the base grid and raise no event.
    for (std::uint16_t key = VirtualKey::PageUp; key <= VirtualKey::Down; ++key)
        f.Key(key);
    EXPECT_TRUE(f.log.empty());
    // Puts the cursor back at (0, 0) after the navigation keys moved it.
    f.grid.UstawKursor(0, 0);

    EXPECT_EQ(f.Key('C', ssCtrl), 'C') << "Ctrl+C without a copy handler is an ordinary key";
    // Key 67 is C, and shift 4 is the value logged for ssCtrl.
    EXPECT_EQ(f.log, (Log{"Akcja 0,0 key 67 button 0 shift 4"}));

    f.host.clipboard.SetText(L"x\r\n");
    f.grid.OnClipboardToOczko = [&](TCellEdi&, int, int, std::string&, TClipStream*) { f.Log("paste"); };
    f.log.clear();
    f.Key('V', ssCtrl | ssAlt);
    EXPECT_EQ(f.log, (Log{"Akcja 0,0 key 86 button 0 shift 6"})) << "Alt+Ctrl+V is never a paste";

    f.log.clear();
    // Shift+Insert pastes when the clipboard has text: the key is zeroed, marked consumed, and
    // never reaches OnAkcja.
    EXPECT_EQ(f.Key(VirtualKey::Insert, ssShift), 0);
    EXPECT_TRUE(f.grid.KeyConsumed());
    EXPECT_EQ(f.log, (Log{"paste"}));

    f.host.clipboard.hasText = false;
    f.log.clear();
    f.Key('V', ssCtrl);
    // Without text on the clipboard, Ctrl+V is passed to OnAkcja like any other key.
    EXPECT_EQ(f.log, (Log{"Akcja 0,0 key 86 button 0 shift 4"})) << "nothing to paste";
}

TEST(CellEdiKeys, DeleteGoesToOnAkcjaEditAsTilde)
{
    Fixture f;
    std::uint16_t answer = TCellEdi::DeleteAsChar;
    std::vector<std::uint16_t> seen;
    f.grid.OnAkcjaEdit = [&](TCellEdi&, int, int, std::uint16_t& key, int) {
        seen.push_back(key);
        key = answer;
    };
    // Delete reaches OnAkcjaEdit as character 126. Answering DeleteAsChar leaves the key as Delete
    // for the base grid, while answering 0 swallows it.
    EXPECT_EQ(f.Key(VirtualKey::Delete), VirtualKey::Delete);
    EXPECT_EQ(seen, std::vector<std::uint16_t>{126});
    answer = 0;
    EXPECT_EQ(f.Key(VirtualKey::Delete), 0);
}

TEST(CellEdiKeys, AKeyConsumedByOnAkcjaSkipsTheNextCharacter)
{
    Fixture f;
    f.grid.OnAkcja = [](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) {
        if (key == 'A')
            key = 0;
    };
    std::vector<std::uint16_t> typed;
    f.grid.OnAkcjaEdit = [&](TCellEdi&, int, int, std::uint16_t& key, int) { typed.push_back(key); };

    // OnAkcja zeroes A, so the character a that follows from the same key is dropped, and the
    // consumed mark is cleared.
    EXPECT_EQ(f.Key('A'), 0);
    wchar_t ch = L'a';
    f.grid.KeyPress(ch);
    EXPECT_TRUE(typed.empty());
    EXPECT_FALSE(f.grid.KeyConsumed());

    f.Key('B');
    ch = L'b';
    f.grid.KeyPress(ch);
    ch = L'\u0105'; // a with ogonek reaches the window as its Windows-1250 code
    f.grid.KeyPress(ch);
    // Characters reach OnAkcjaEdit in Windows-1250, so the second one arrives as 0xB9.
    EXPECT_EQ(typed, (std::vector<std::uint16_t>{'b', 0xB9}));
}

TEST(CellEdiKeys, AConsumedKeyThatTypesNothingDoesNotSwallowTheNextCharacter)
{
    Fixture f;
    f.grid.OnAkcja = [](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) {
        if (key == VirtualKey::Delete || key == VirtualKey::F5)
            key = 0;
    };
    std::vector<std::uint16_t> typed;
    f.grid.OnAkcjaEdit = [&](TCellEdi&, int, int, std::uint16_t& key, int) { typed.push_back(key); };
    f.Key(VirtualKey::Delete); // no character follows Delete
    f.Key('X');
    wchar_t ch = L'x';
    f.grid.KeyPress(ch);
    // Delete was consumed but typed nothing, so the x typed after X must still get through.
    EXPECT_EQ(typed, (std::vector<std::uint16_t>{'x'}));
}

TEST(CellEdiKeys, AKeyWithoutACodeReachesOnAkcjaAndIsNeverTakenAsConsumed)
{
    Fixture f;
    f.LogActions();
    f.grid.OnAkcja = [&](TCellEdi&, int, int, std::uint16_t& key, int, TShiftState) {
        f.Log("Akcja " + std::to_string(key));
        if (key == VirtualKey::Delete)
            key = 0;
    };
    f.Key(VirtualKey::Delete); // consumed, types nothing
    EXPECT_TRUE(f.grid.KeyConsumed());
    // Key 0 still goes to OnAkcja, but leaving it 0 is not taken as consumed, so the next
    // character reaches OnAkcjaEdit.
    EXPECT_EQ(f.Key(0), 0); // a key typing a character it has no code for
    EXPECT_FALSE(f.grid.KeyConsumed());
    wchar_t ch = L'\u00A7'; // section sign, 0xA7 in Windows-1250
    f.grid.KeyPress(ch);
    // 167 is 0xA7, the character's Windows-1250 code.
    EXPECT_EQ(f.log, (Log{"Akcja 46", "Akcja 0", "Edit 0,0 key 167 button 0"}));
}

TEST(CellEdiKeys, KeyPressTakesTheHandlersAnswer)
{
    Fixture f;
    f.grid.OnAkcjaEdit = [](TCellEdi&, int, int, std::uint16_t& key, int) {
        if (key == 'x')
            key = 0;
        else if (key == 'y')
            key = 0xA5; // A with ogonek in Windows-1250
    };
    wchar_t ch = L'x';
    f.grid.KeyPress(ch);
    // An answer of 0 clears the character, 0xA5 comes back converted to Unicode, and an unchanged
    // answer leaves the character as it was.
    EXPECT_EQ(ch, L'\0');
    ch = L'y';
    f.grid.KeyPress(ch);
    EXPECT_EQ(ch, L'\u0104');
    ch = L'z';
    f.grid.KeyPress(ch);
    EXPECT_EQ(ch, L'z');
}

TEST(CellEdiMouse, ClickOnTheCursorCellRaisesThreeEventsInOrder)
{
    Fixture f;
    f.LogActions();
    f.grid.OnMyszWOczkuAkcja = [&](TCellEdi&, int x, int y, int xm, int ym, int button) {
        f.Log("Mysz " + std::to_string(x) + "," + std::to_string(y) + " at " + std::to_string(xm) + "," +
              std::to_string(ym) + " button " + std::to_string(button));
    };
    f.grid.UstawKursor(1, 2);
    // Grid cell (2, 3) is data cell (1, 2). The press point inside the cell is 165 - 152 = 13
    // across and 48 - 45 = 3 down.
    f.grid.MouseDown(mbRight, {}, XOf(2) + 3, YOf(3) - 2);
    EXPECT_EQ(f.log, (Log{"Akcja 1,2 key 0 button 2 shift 0", "Edit 1,2 key 0 button 2", "Mysz 1,2 at 13,3 button 2"}));
    EXPECT_EQ(f.grid.Kurx(), 1);
    EXPECT_EQ(f.grid.Kury(), 2);

    f.log.clear();
    // A click on another cell just moves the cursor, raising none of the three events.
    f.Click(3, 3); // another cell: the base grid moves the cursor
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.grid.Kurx(), 2);
}

TEST(CellEdiKeys, TheContextMenuKeyAndShiftF10AreARightClickOnTheCursorCell)
{
    Fixture f;
    f.LogActions();
    f.grid.OnMyszWOczkuAkcja = [&](TCellEdi&, int x, int y, int, int, int button) {
        f.Log("Mysz " + std::to_string(x) + "," + std::to_string(y) + " button " + std::to_string(button));
    };
    f.grid.UstawKursor(1, 2);
    const Log rightClick{"Akcja 1,2 key 0 button 2 shift 0", "Edit 1,2 key 0 button 2", "Mysz 1,2 button 2"};
    // Apps and Shift+F10 act as a right click on the cursor cell: they raise the same three events
    // and are consumed.
    EXPECT_EQ(f.Key(VirtualKey::Apps), 0);
    EXPECT_EQ(f.log, rightClick);
    EXPECT_TRUE(f.grid.KeyConsumed());
    f.log.clear();
    EXPECT_EQ(f.Key(VirtualKey::F10, TShiftState(ssShift)), 0);
    EXPECT_EQ(f.log, rightClick);
    EXPECT_EQ(f.grid.Kurx(), 1);
    EXPECT_EQ(f.grid.Kury(), 2);

    // F10 alone, and the keys with Ctrl or Alt, stay ordinary keys.
    f.log.clear();
    f.Key(VirtualKey::F10);
    f.Key(VirtualKey::Apps, TShiftState(ssCtrl));
    // 121 and 93 are the virtual key codes of F10 and Apps, passed on to OnAkcja unchanged.
    EXPECT_EQ(f.log, (Log{"Akcja 1,2 key 121 button 0 shift 0",
                          "Akcja 1,2 key 93 button 0 shift " + std::to_string(TShiftState(ssCtrl).Value())}));
}

TEST(CellEdiMouse, HeaderAndCornerClicks)
{
    Fixture f;
    // With no corner handler, a corner click selects every data cell, grid 1..5 both ways, and
    // repaints the whole grid.
    f.Click(0, 0);
    EXPECT_EQ(f.grid.Selection(), (TGridRect{1, 1, 5, 5})) << "the corner selects every data cell";
    EXPECT_GT(f.host.invalidatedAll, 0);

    // A row header click selects that row across all columns, and a column header click selects
    // the column down all rows.
    f.Click(0, 3);
    EXPECT_EQ(f.grid.Selection(), (TGridRect{1, 3, 5, 3}));
    f.Click(2, 0);
    EXPECT_EQ(f.grid.Selection(), (TGridRect{2, 1, 2, 5}));

    std::vector<std::string> log;
    f.grid.OnLeftTopAkcja = [&](TCellEdi&, int button, TShiftState) { log.push_back("corner " + std::to_string(button)); };
    f.grid.OnLeftInfoAkcja = [&](TCellEdi&, int poz, int button, TShiftState) {
        log.push_back("left " + std::to_string(poz) + " " + std::to_string(button));
    };
    f.grid.OnTopInfoAkcja = [&](TCellEdi&, int poz, int button, TShiftState) {
        log.push_back("top " + std::to_string(poz) + " " + std::to_string(button));
    };
    f.Click(0, 0, mbMiddle);
    f.Click(0, 4);
    f.Click(3, 0, mbRight);
    // Once handlers are set, header clicks go to them with data positions: grid row 4 as 3, and
    // grid column 3 as 2.
    EXPECT_EQ(log, (std::vector<std::string>{"corner 3", "left 3 1", "top 2 2"}));

    // A press on a column border in the header row sizes instead.
    f.grid.MouseDown(mbLeft, {}, 151, 5);
    // x 151 is the line after grid column 1 (51 + 100), so the press starts a resize and no header
    // handler runs.
    EXPECT_TRUE(f.grid.IsSizing());
    f.grid.MouseUp(mbLeft, {}, 151, 5);
    EXPECT_EQ(log.size(), 3U);
}

TEST(CellEdiMouse, DraggingAColumnHeaderReportsTheMove)
{
    Fixture f;
    TGridOptions options = f.grid.Options();
    // goColMoving lets a press on a column header start a drag.
    f.grid.SetOptions(options << goColMoving);
    std::vector<std::pair<int, int>> moved;
    f.grid.OnPrzeniesionoCol = [&](TCellEdi&, int from, int to) { moved.emplace_back(from, to); };

    f.grid.MouseDown(mbLeft, {}, XOf(3), YOf(0));
    // DragCol holds the grid column being dragged, and the host cursor shows a drag.
    EXPECT_EQ(f.grid.DragCol(), 3);
    EXPECT_EQ(f.host.cursor, ScreenCursor::Drag);
    f.grid.MouseUp(mbLeft, {}, XOf(5), YOf(0));
    // Dropping on grid column 5 reports data columns 2 to 4, resets DragCol to -1 and restores the
    // cursor.
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(f.grid.DragCol(), -1);
    EXPECT_EQ(f.host.cursor, ScreenCursor::Default);
    EXPECT_GT(f.host.processed, 0);

    f.grid.MouseDown(mbLeft, {}, XOf(3), YOf(0));
    f.grid.MouseUp(mbLeft, {}, XOf(5), YOf(2)); // dropped off the header row
    // A drop off the header row reports no move but still ends the drag.
    EXPECT_EQ(moved.size(), 1U);
    EXPECT_EQ(f.grid.DragCol(), -1);
}

TEST(CellEdiMouse, MovesReportCellChangesAndLightHeaders)
{
    Fixture f;
    f.grid.SetEkstraKolorZmiana(0);
    f.grid.MouseMove({}, XOf(2), YOf(3));
    EXPECT_EQ(f.grid.MouseCol(), 2);
    // MouseCol and MouseRow hold the grid cell under the pointer.
    EXPECT_EQ(f.grid.MouseRow(), 3);
    // Both header cells were painted at once in the highlight colour.
    ASSERT_EQ(f.host.repainted.size(), 2U);
    // The column header of column 2 and the row header of row 3 are repainted at once through the
    // host.
    EXPECT_EQ(f.host.repainted[0], f.grid.CellRect(2, 0));
    EXPECT_EQ(f.host.repainted[1], f.grid.CellRect(0, 3));
    const auto fills = f.canvas.Of(RecordingCanvas::Kind::FillRect);
    int lit = 0;
    for (const auto& fill : fills)
        lit += fill.Brush == f.grid.TurboMyszRuchKolor() ? 1 : 0;
    EXPECT_EQ(lit, 2);

    std::vector<std::vector<int>> moves;
    f.grid.OnMyszRuszona = [&](TCellEdi&, int x, int y, int x0, int y0) { moves.push_back({x, y, x0, y0}); };
    f.host.Reset();
    f.grid.MouseMove({}, XOf(2), YOf(4));
    // OnMyszRuszona receives the new data cell and the previous one: grid (2, 4) is (1, 3), coming
    // from (1, 2).
    EXPECT_EQ(moves, (std::vector<std::vector<int>>{{1, 3, 1, 2}}));
    // Only the row changed, so only the row header is invalidated.
    EXPECT_EQ(f.host.invalidated, std::vector<TRect>{f.grid.CellRect(0, 3)}) << "the left header goes back to normal";
    f.grid.MouseMove({}, XOf(2) + 5, YOf(4));
    // A move within the same cell raises nothing.
    EXPECT_EQ(moves.size(), 1U);

    f.grid.SetTurboMyszRuch(false);
    f.host.Reset();
    f.grid.MouseMove({}, XOf(3), YOf(4));
    // With the highlight off, a move repaints no header.
    EXPECT_TRUE(f.host.repainted.empty());
}

TEST(CellEdiMouse, HeaderHighlightFollowsTheSwitchAndComesBackAfterLeaving)
{
    Fixture f;
    f.grid.SetEkstraKolorZmiana(0);
    auto litFills = [&] {
        int lit = 0;
        for (const auto& fill : f.canvas.Of(RecordingCanvas::Kind::FillRect))
            lit += fill.Brush == f.grid.TurboMyszRuchKolor() ? 1 : 0;
        return lit;
    };
    f.grid.MouseMove({}, XOf(2), YOf(3));
    ASSERT_EQ(litFills(), 2);

    // Leaving the grid puts the highlight out; coming back into the same
    // column and row lights them again.
    f.grid.MouseLeave();
    f.canvas.ops.clear();
    f.host.Reset();
    f.grid.MouseMove({}, XOf(2), YOf(3));
    EXPECT_EQ(f.host.repainted, (std::vector<TRect>{f.grid.CellRect(2, 0), f.grid.CellRect(0, 3)}));
    EXPECT_EQ(litFills(), 2);

    // Switching the highlight off (the appearance dialog, a stored layout)
    // repaints the lit headers in their own colour.
    f.host.Reset();
    f.grid.SetTurboMyszRuch(false);
    // Switching off invalidates both lit headers, and a later Paint fills neither with the
    // highlight colour.
    EXPECT_EQ(f.host.invalidated, (std::vector<TRect>{f.grid.CellRect(2, 0), f.grid.CellRect(0, 3)}));
    f.canvas.ops.clear();
    f.grid.Paint(f.canvas, {0, 0, 800, 200});
    EXPECT_EQ(litFills(), 0);
}

TEST(CellEdiSelection, IteratorModes)
{
    TCellEdi grid;
    grid.SetIly(10);
    // Grid cells (2,5) to (3,6) are data cells (1,4) to (2,5).
    grid.SetSelection({2, 5, 3, 6});
    using Cells = std::vector<std::pair<int, int>>;
    auto run = [&](int mode) {
        Cells cells;
        grid.ini_sel_iterator(mode);
        int x = 0;
        int y = 0;
        while (grid.sel_iterator(x, y))
            cells.emplace_back(x, y);
        EXPECT_FALSE(grid.sel_iterator(x, y));
        return cells;
    };
    // Mode 0 walks every selected cell, column by column. Mode 1 gives each column at the first
    // row, mode 2 each row at the first column, and mode 7 gives nothing. Once a walk ends,
    // further calls return false.
    EXPECT_EQ(run(0), (Cells{{1, 4}, {1, 5}, {2, 4}, {2, 5}}));
    EXPECT_EQ(run(1), (Cells{{1, 4}, {2, 4}}));
    EXPECT_EQ(run(2), (Cells{{1, 4}, {1, 5}}));
    EXPECT_EQ(run(7), Cells{});
}

TEST(CellEdiKeys, AltEnterAndCtrlEnterAreTheCornerAndTheColumnTitle)
{
    Fixture f;
    f.LogActions();
    f.grid.UstawKursor(2, 1);
    // Without handlers the keys go on to the window as before.
    EXPECT_EQ(f.Key(VirtualKey::Return, TShiftState(ssCtrl)), VirtualKey::Return);
    EXPECT_EQ(f.log.size(), 1U);

    f.log.clear();
    f.grid.OnLeftTopAkcja = [&](TCellEdi&, int button, TShiftState) { f.Log("corner " + std::to_string(button)); };
    f.grid.OnTopInfoAkcja = [&](TCellEdi&, int poz, int button, TShiftState) {
        f.Log("top " + std::to_string(poz) + " " + std::to_string(button));
    };
    // Alt+Enter calls OnLeftTopAkcja, and Ctrl+Enter calls OnTopInfoAkcja for the cursor's column,
    // 2, both with button 0 and both consumed.
    EXPECT_EQ(f.Key(VirtualKey::Return, TShiftState(ssAlt)), 0);
    EXPECT_EQ(f.Key(VirtualKey::Return, TShiftState(ssCtrl)), 0);
    EXPECT_TRUE(f.grid.KeyConsumed());
    // Enter alone (and with both) stays the window's.
    f.Key(VirtualKey::Return);
    f.Key(VirtualKey::Return, TShiftState(ssCtrl) << ssAlt);
    EXPECT_EQ(f.log, (Log{"corner 0", "top 2 0", "Akcja 2,1 key 13 button 0 shift 0",
                          "Akcja 2,1 key 13 button 0 shift " + std::to_string((TShiftState(ssCtrl) << ssAlt).Value())}));
}
