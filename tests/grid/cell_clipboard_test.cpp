/*
 * Tests copying grid cells to the clipboard as tab- and CRLF-separated text and pasting such text
 * back cell by cell from the cursor. It also covers the binary clipboard stream, writing a range
 * to a text file and rendering the grid as an HTML table. Sheet supplies cell texts through
 * OnOczkoToClipboard and records each OnClipboardToOczko call. Copy and paste are therefore
 * checked only through those two events and the host's recorded clipboard. Tests that need no host
 * build a bare TCellEdi and set their own handlers.
 */
#include "grid/cell_edi.h"
#include "recording_host.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A grid whose cells hold texts, answered through the clipboard event, and
// that records every pasted cell.
struct Sheet {
    TCellEdi grid;
    RecordingHost host;
    // Texts keyed by data cell (x, y); a cell with no entry copies as an empty text.
    std::map<std::pair<int, int>, std::string> texts;
    // One entry per OnClipboardToOczko call, in delivery order, holding the target data cell and
    // its text.
    std::vector<std::tuple<int, int, std::string>> pasted;

    Sheet()
    {
        // Copy and paste go through this host's clipboard, which the tests fill and inspect
        // directly.
        grid.SetHost(&host);
        grid.SetClientSize(800, 300);
        // Ten data rows, so pastes starting at row 5 still have rows below them.
        grid.SetIly(10);
        grid.OnOczkoToClipboard = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
            const auto it = texts.find({x, y});
            // Unknown cells answer an empty string instead of leaving txt as it was.
            txt = it == texts.end() ? std::string() : it->second;
        };
        grid.OnClipboardToOczko = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
            pasted.emplace_back(x, y, txt);
        };
    }
    // Selects data cells x1..x2, y1..y2 (inclusive).
    void Select(int x1, int y1, int x2, int y2) { grid.SetSelection({x1 + 1, y1 + 1, x2 + 1, y2 + 1}); }
    void PasteText(const std::wstring& text)
    {
        // The text is placed on the host clipboard first, because ze_schowka reads from there and
        // pastes at the cursor.
        host.clipboard.SetText(text);
        grid.ze_schowka();
    }
};

using Pasted = std::vector<std::tuple<int, int, std::string>>;

// Binary mode keeps the exact bytes, including CR LF pairs and high Windows-1250 bytes, with no
// newline translation.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(CellEdiCopy, SelectionAsSpreadsheetText)
{
    Sheet s;
    s.texts = {{{1, 1}, "A"}, {{2, 1}, "B"}, {{1, 2}, "C"}, {{2, 2}, "D"}};
    // Select adds one to each coordinate for the header row and column, so this selects the data
    // cells (1,1) to (2,2).
    s.Select(1, 1, 2, 2);
    s.grid.do_schowka();
    // Cells in a row are joined by tabs, and every row ends with CRLF, the last one included.
    EXPECT_EQ(s.host.clipboard.text, L"A\tB\r\nC\tD\r\n");

    s.texts = {{{0, 0}, "x\r\ny"}, {{1, 0}, "p\rq"}, {{2, 0}, "\xB3\xF3"}}; // l-stroke, o-acute
    s.Select(0, 0, 2, 0);
    s.grid.do_schowka();
    // In spreadsheet style, a text holding a line break is quoted, and its CR LF or lone CR
    // becomes one LF. The other texts are converted from Windows-1250 to Unicode.
    EXPECT_EQ(s.host.clipboard.text, L"\"x\ny\"\t\"p\nq\"\t\u0142\u00F3\r\n");
    s.grid.SetSchowekExcelStyl(false);
    // With the style off, nothing is quoted, but line breaks still become single LFs. The result
    // is narrow text over the selection made above.
    EXPECT_EQ(s.grid.oczka_to_txt(true), "x\ny\tp\nq\t\xB3\xF3\r\n");
}

TEST(CellEdiCopy, TextOfARangeClampsItsEnd)
{
    Sheet s;
    s.grid.SetIlx(2);
    s.grid.SetIly(2);
    s.texts = {{{0, 0}, "a"}, {{1, 0}, "b"}, {{0, 1}, "c"}, {{1, 1}, "d"}};
    // An end of 99 is cut back to the last row, so the whole 2 x 2 grid comes out.
    EXPECT_EQ(s.grid.oczka_to_txt(false, 0, 0, 0, 99), "a\tb\r\nc\td\r\n");
    // Ends count one past the last cell, so 1, 1, 2, 2 takes data cell (1, 1) alone.
    EXPECT_EQ(s.grid.oczka_to_txt(false, 1, 1, 2, 2), "d\r\n");
    // Start column 2 equals Ilx, so no column is left. Rows 0 and 1 still each end with CRLF.
    EXPECT_EQ(s.grid.oczka_to_txt(false, 2, 0, 2, 2), "\r\n\r\n") << "rows without cells";
}

TEST(CellEdiPaste, DeliversCellsFromTheCursor)
{
    Sheet s;
    // Pasting starts at the cursor, data cell (2, 5).
    s.grid.UstawKursor(2, 5);
    s.PasteText(L"1\t2\r\n3\t4\r\n");
    // A tab moves one column right; a CRLF goes one row down and back to the cursor column.
    EXPECT_EQ(s.pasted, (Pasted{{2, 5, "1"}, {3, 5, "2"}, {2, 6, "3"}, {3, 6, "4"}}));
    // Counting the header row and column, data cell (3, 6) is grid cell (4, 7).
    EXPECT_EQ(s.host.invalidated.back(), s.grid.CellRect(4, 7)) << "each delivered cell is refreshed";

    s.pasted.clear();
    s.PasteText(L"1\t2");
    EXPECT_EQ(s.pasted, (Pasted{{2, 5, "1"}})) << "text after the last line feed is not delivered";

    s.pasted.clear();
    s.PasteText(L"\"a\r\nb\"\t\u0142\t\r\n");
    // Quotes keep the CRLF inside one cell, and the Unicode character arrives in Windows-1250. The
    // empty field after the last tab is not delivered.
    EXPECT_EQ(s.pasted, (Pasted{{2, 5, "a\r\nb"}, {3, 5, "\xB3"}}));

    s.pasted.clear();
    s.grid.SetSchowekExcelStyl(false);
    s.PasteText(L"\"a\r\nb\"\r\n");
    // With the style off, quotes are not special, so the CRLF inside them splits the text into two
    // rows. The quote marks do not reach the handler.
    EXPECT_EQ(s.pasted, (Pasted{{2, 5, "a"}, {2, 6, "b"}}));
}

TEST(CellEdiPaste, BoundIsOnTheOffsetsNotTheTarget)
{
    Sheet s;
    s.grid.SetIlx(3);
    s.grid.SetIly(2);
    s.grid.UstawKursor(2, 1);
    // Ilx 3 and Ily 2 limit the column and row offsets within the pasted text, not the target
    // cells. Columns 2 to 4 are delivered although column 4 is past Ilx, while the third line, at
    // row offset 2, is dropped.
    s.PasteText(L"a\tb\tc\td\r\ne\tf\tg\th\r\ni\r\n");
    EXPECT_EQ(s.pasted, (Pasted{{2, 1, "a"}, {3, 1, "b"}, {4, 1, "c"}, {2, 2, "e"}, {3, 2, "f"}, {4, 2, "g"}}));
}

TEST(CellEdiPaste, BinaryClipboardCarriesTheWindowsData)
{
    TCellEdi grid;
    grid.SetIlx(10);
    grid.SetIly(10);
    // The file flag switches copy and paste to the binary TClipStream, which is passed to both
    // events in place of text.
    grid.SetSchowekFile(true);
    grid.OnOczkoToClipboard = [](TCellEdi&, int x, int y, std::string& txt, TClipStream* schowek) {
        // A non-null stream means binary mode. The handler then writes one byte, 10 * x + y, per
        // cell.
        if (schowek)
            schowek->WriteByte(static_cast<std::uint8_t>(10 * x + y));
        else
            txt = "t";
    };
    std::vector<std::tuple<int, int, int>> pasted;
    grid.OnClipboardToOczko = [&](TCellEdi&, int x, int y, std::string&, TClipStream* schowek) {
        std::uint8_t data = 0;
        ASSERT_NE(schowek, nullptr);
        ASSERT_TRUE(schowek->ReadByte(data));
        pasted.emplace_back(x, y, data);
    };
    grid.SetSelection({3, 2, 4, 2}); // data cells (2, 1) and (3, 1)
    grid.do_schowka();
    // Each record is eight bytes of offset from the selection's top-left cell, then the handler's
    // byte. (2,1) gives all zeros and 21; (3,1), one column to the right, starts with 1 and ends
    // with 31.
    const std::vector<std::uint8_t> expected{0, 0, 0, 0, 0, 0, 0, 0, 21, 1, 0, 0, 0, 0, 0, 0, 0, 31};
    EXPECT_EQ(grid.ClipStream().Bytes(), expected);

    // other starts as a copy of grid, stream included, and is checked below against its own later
    // copy.
    TCellEdi other = grid;
    grid.SetSelection({6, 8, 6, 8}); // top-left on data cell (5, 7)
    grid.ze_schowka();
    // Offsets are added to the top-left target cell, so the records land on (5, 7) and (6, 7).
    EXPECT_EQ(pasted, (std::vector<std::tuple<int, int, int>>{{5, 7, 21}, {6, 7, 31}}));

    // Another grid reads its own stream: after its own copy, its own data.
    pasted.clear();
    other.SetSelection({2, 2, 2, 2});
    other.do_schowka();
    other.ze_schowka();
    // Grid cell (2, 2) is data cell (1, 1), whose byte is 10 + 1 = 11.
    EXPECT_EQ(pasted, (std::vector<std::tuple<int, int, int>>{{1, 1, 11}}));
}

TEST(CellEdiTextFile, WritesTheRangeAsWindows1250)
{
    Sheet s;
    const auto folder = TempFolder("grid-txt");
    s.texts = {{{0, 0}, "\xA5"}, {{1, 0}, "b"}, {{0, 1}, "c"}};
    const auto path = folder / "t.txt";
    ASSERT_TRUE(s.grid.to_txt_file(path.string(), 0, 0, 2, 2));
    // Ends are exclusive, so 0, 0, 2, 2 writes columns 0 and 1 of rows 0 and 1. The empty cell
    // becomes an empty field, and byte 0xA5 is written unchanged.
    EXPECT_EQ(ReadFile(path), "\xA5\tb\r\nc\t\r\n");

    // A missing folder and an empty name both make the write return false.
    EXPECT_FALSE(s.grid.to_txt_file((folder / "no" / "such" / "t.txt").string(), 0, 0, 1, 1));
    EXPECT_FALSE(s.grid.to_txt_file("", 0, 0, 1, 1));
    TCellEdi silent;
    // A grid with no handlers set returns false and creates no file.
    EXPECT_FALSE(silent.to_txt_file((folder / "u.txt").string(), 0, 0, 1, 1));
    EXPECT_FALSE(std::filesystem::exists(folder / "u.txt"));

    // F5: the window names the file and narrows the range.
    std::vector<int> offered;
    s.grid.OnToTxtFile = [&](TCellEdi&, std::string& file, int& x1, int& y1, int& x2, int& y2) {
        offered = {x1, y1, x2, y2};
        file = (folder / "f5.txt").string();
        x1 = 1;
        y2 = 1;
    };
    // F5 asks OnToTxtFile for a file name and range, writes the file and zeroes the key.
    std::uint16_t key = VirtualKey::F5;
    s.grid.KeyDown(key, {});
    EXPECT_EQ(key, 0);
    // The offered range is the whole grid, with ends one past the last cell: Ilx 5 by Ily 10.
    EXPECT_EQ(offered, (std::vector<int>{0, 0, 5, 10}));
    // x1 = 1 and y2 = 1 leave columns 1 to 4 of row 0: b and three empty fields.
    EXPECT_EQ(ReadFile(folder / "f5.txt"), "b\t\t\t\r\n");
}

TEST(CellEdiHtml, TableWithMakerMarkEscapingAndColours)
{
    TCellEdi grid;
    grid.SetIlx(2);
    grid.SetIly(1);
    grid.OnOczko = [](TCellEdi&, int x, int, TTekstOczka& ato) {
        if (x == 1) {
            ato.SetSubCells(2, 1);
            ato.SetCellText(0, "<b>\"R&D\"</b>");
            ato.SetAllColors(MakeColor(0x40, 0x80, 0xFF));
        }
    };
    std::string html = "<p>";
    // The result is appended to what html already holds. Here the table has rules=all, a
    // cellspacing of 2 and cell colours, but no header cells.
    grid.to_html(html, true, 2, true, false);
    // Cell text is HTML-escaped, the empty second sub-cell shows as <br>..., and MakeColor(0x40,
    // 0x80, 0xFF) is written #4080FF.
    EXPECT_EQ(html, "<p><table cellspacing=\"2\" rules=all>\r\n"
                    "<tr><td bgcolor=#FFFFFF>Merin</td>"
                    "<td bgcolor=#4080FF>&lt;b&gt;&quot;R&amp;D&quot;&lt;/b&gt;<br>...</td></tr>\r\n"
                    "</table>\r\n");

    grid.OnLeftInfo = [](TCellEdi&, int poz, TTekstOczka& ato) { ato.SetCellText(0, "w" + std::to_string(poz)); };
    grid.OnTopInfo = [](TCellEdi&, int poz, TTekstOczka& ato) { ato.SetCellText(0, "k" + std::to_string(poz)); };
    html.clear();
    // With header cells on, the corner and the OnTopInfo and OnLeftInfo texts become th cells.
    // With colours off, bgcolor is dropped, and an empty data cell shows as ....
    grid.to_html(html, false, 0, false, true);
    EXPECT_EQ(html, "<table cellspacing=\"0\" rules=none>\r\n"
                    "<tr><th><a href=\"https://kordat.example/\">Merin</a></th><th>k0</th><th>k1</th></tr>\r\n"
                    "<tr><th>w0</th><td>...</td><td>&lt;b&gt;&quot;R&amp;D&quot;&lt;/b&gt;<br>...</td></tr>\r\n"
                    "</table>\r\n");
}
