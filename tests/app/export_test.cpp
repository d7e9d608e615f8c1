/*
 * Checks the export command end to end, by comparing the files it writes with a table built in
 * process from the same plan. For each table in ExportCases, the test builds the same table with
 * ExportedTable and picks the first plain cell it shows. It then looks for that cell's text and
 * colour in the text, HTML and XLSX files the CLI writes. The fixture loads the sample plan before
 * each test and gives each test its own folder. XLSX files are checked by reading their XML
 * members through unzip, and text exports are parsed back the way a spreadsheet reads
 * tab-separated text.
 */
#include "app/cli/cli.h"
#include "app/dokument.h"
#include "app/export/exported_table.h"
#include "app/export/graphic_export.h"
#include "app/export/text_export.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"

#include "support/app_fixture.h"
#include "export_cases.h"
#include "support/test_paths.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CRLF line ends exactly as written; a file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One member of a zip file (an XLSX), read back with unzip.
std::string ZipMember(const fs::path& zip, const std::string& member)
{
    // The single quotes keep spaces in the paths whole, and stderr is discarded, so a missing
    // member reads as an empty string rather than as unzip's message.
    const std::string command = "unzip -p '" + zip.string() + "' '" + member + "' 2>/dev/null";
    // pclose runs when the pointer goes out of scope; a failed popen leaves it null, and the loop
    // below then reads nothing.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        text += buffer;
    return text;
}

// Only the three characters the test texts need are escaped, so a cell "A & B" is looked for as "A
// &amp; B" in sharedStrings.xml; quotes stay as they are.
std::string XmlEscaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// What a table shows in its first data cell with a text, and that cell's colour.
struct ShownCell {
    std::string Text; // Windows-1250
    // White is what a ShownCell carries when no cell qualified.
    TColor Colour = clWhite;
};
// Starts at row 1 and column 1, so the header row and column are skipped, and scans row by row. It
// takes the first cell whose text is non-empty, on one line and not ".....", the text an empty
// cell shows. The colour comes from the cell's first part. If no cell qualifies, the text is
// empty, which the caller asserts against.
ShownCell FirstShownCell(TCellEdi& grid)
{
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int col = 1; col < grid.ColCount(); ++col) {
            TTekstOczka cell(grid.OczkoKolor(), 0, 0);
            grid.RaiseContent(col, row, cell);
            std::string text = cell.GetCellText(0);
            // A cell holding a line break is passed over, so the text searched for in each export
            // is always a single line.
            if (!text.empty() && text.find_first_of("\r\n") == std::string::npos && text != ".....")
                return {text, cell.Cells[0].Color};
        }
    }
    return {};
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test writes into a folder named after itself, so no two tests share output files.
        folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        plan = (SampleDataFolder() / "Przyklad.krd").string();
        // ASSERT in SetUp ends the test before its body when the sample plan cannot be loaded.
        ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
    }

    // Arguments go in this order: command, plan, table, output, the case's options, then extra.
    // For example, a case with Options {"--teacher", "1"} written to a.txt runs `export <plan>
    // --table <name> -o a.txt --teacher 1`.
    CliRun Export(const ExportCase& c, const std::string& out, std::vector<std::string> extra = {})
    {
        std::vector<std::string> args = {"export", plan, "--table", c.Name, "-o", out};
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return Cli(args);
    }

    fs::path folder;
    std::string plan;
    TDokument doc;
};

} // namespace

TEST_F(ExportTest, EveryTableAsTextHtmlAndASpreadsheetThatShowsItsCells)
{
    for (const ExportCase& c : ExportCases()) {
        SCOPED_TRACE(c.Name);
        // The table is built from the fixture's document with the case's parameters, the same plan
        // the CLI reads, so its first shown cell is what every export of this case must contain.
        ExportedTable table(doc, *FindExportTable(c.Name), c.Params);
        const ShownCell shown = FirstShownCell(table.Grid());
        ASSERT_FALSE(shown.Text.empty());

        const fs::path txt = folder / (std::string(c.Name) + ".txt");
        // No --format is given, so the extension chooses the format, and the CLI's stdout names
        // it, here "(txt)".
        const CliRun run = Export(c, txt.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("(txt)"), std::string::npos);
        const std::string text = ReadBytes(txt);
        EXPECT_NE(text.find(Cp1250ToUtf8(shown.Text)), std::string::npos); // UTF-8 unless asked otherwise
        // The last line ends with CRLF as well, not only the breaks between rows.
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

        const fs::path html = folder / (std::string(c.Name) + ".html");
        ASSERT_EQ(Export(c, html.string()).status, 0);
        const std::string page = ReadBytes(html);
        // The HTML keeps the Windows-1250 bytes, so shown.Text is searched for unconverted, unlike
        // in the text file.
        EXPECT_NE(page.find("charset=windows-1250"), std::string::npos);
        EXPECT_NE(page.find("<title>" + table.Title()), std::string::npos);
        EXPECT_NE(page.find(shown.Text), std::string::npos);
        // A cell showing "....." must be written empty, so the filler never appears between two
        // tags.
        EXPECT_EQ(page.find(">.....<"), std::string::npos) << "empty cells empty";

        const fs::path xlsx = folder / (std::string(c.Name) + ".xlsx");
        // Shared strings are UTF-8 escaped for XML. For a number, only the shown text's leading
        // digits are sought inside a <v> element: "45" looks for <v>45</v>, and "12:30" for
        // <v>12</v>.
        ASSERT_EQ(Export(c, xlsx.string()).status, 0);
        // A text, or a number when it reads as one.
        EXPECT_TRUE(ZipMember(xlsx, "xl/sharedStrings.xml").find(XmlEscaped(Cp1250ToUtf8(shown.Text))) !=
                        std::string::npos ||
                    ZipMember(xlsx, "xl/worksheets/sheet1.xml")
                            .find("<v>" + shown.Text.substr(0, shown.Text.find_first_not_of("0123456789")) + "</v>") !=
                        std::string::npos)
            << shown.Text;
        // A fill is written as ARGB hex with alpha FF; red 255, green 128 and blue 0 give
        // rgb="FFFF8000", which is 15 characters and fits the buffer.
        char fill[32];
        std::snprintf(fill, sizeof fill, "rgb=\"FF%02X%02X%02X\"", RedOf(shown.Colour), GreenOf(shown.Colour),
                      BlueOf(shown.Colour));
        EXPECT_NE(ZipMember(xlsx, "xl/styles.xml").find(fill), std::string::npos) << fill;
    }
}

TEST_F(ExportTest, TheSpreadsheetTakesTheLayoutStoredInThePlan)
{
    // The duty plan's grid as the user left it: a wider moment column.
    TCellEdi& stored = doc.Okna[WindowId::DutyPlan].Grid;
    // The width is changed in the loaded document and then saved, so the exported sheet can only
    // get 175 pixels from the layout stored in the file.
    stored.SetColWidth(1, 175);
    const fs::path changed = folder / "plan.krd";
    ASSERT_TRUE(doc.SavePlanFile(changed.string()));
    const fs::path xlsx = folder / "plan.xlsx";
    // The title has non-ASCII letters and a dash, and it must come back whole as the sheet's name
    // in workbook.xml.
    const CliRun run = Cli({"export", changed.string(), "--table", "duty-plan", "-o", xlsx.string(), "--title",
                            "Dyżury — wrzesień"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string sheet = ZipMember(xlsx, "xl/worksheets/sheet1.xml");
    // The in-process table, built from the same changed document, tells which fixed and header
    // rows and columns the export starts from.
    ExportedTable table(doc, *FindExportTable("duty-plan"), {});
    TCellEdi& grid = table.Grid();
    // The header row and column are left out when the table has none; the
    // fixed rows and columns of the window stay frozen in the sheet.
    const int c0 = grid.OnLeftInfo ? 0 : 1;
    const int r0 = grid.OnTopInfo ? 0 : 1;
    // Example: 2 fixed columns and no left header column give xSplit="1"; with the header column
    // kept, they give xSplit="2".
    const std::string pane = "xSplit=\"" + std::to_string(grid.FixedCols() - c0) + "\" ySplit=\"" +
                             std::to_string(grid.FixedRows() - r0) + "\"";
    EXPECT_NE(sheet.find(pane), std::string::npos) << pane;
    // 175 pixels are 25 characters of the sheet's default font.
    const std::string column = "<col min=\"" + std::to_string(1 - c0 + 1) + "\" max=\"" + std::to_string(1 - c0 + 1) +
                               "\" width=\"25\"";
    // Grid column 1 lands in sheet column 1 - c0 + 1, counting from 1: column 2 when the header
    // column is kept, column 1 when it is dropped.
    EXPECT_NE(sheet.find(column), std::string::npos) << column;
    EXPECT_NE(ZipMember(xlsx, "xl/workbook.xml").find("name=\"Dyżury — wrzesień\""), std::string::npos);
    EXPECT_NE(ZipMember(xlsx, "xl/styles.xml").find("<b/>"), std::string::npos) << "bold header cells";
}

TEST_F(ExportTest, BadArgumentsAreToldInPolish)
{
    const std::string out = (folder / "t.txt").string();
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string Message;
    };
    // Each case runs as `export <plan>` followed by its Args, and status 2 marks a refused
    // argument. The two "duty-plann" cases check two parts of one message: the unknown name, and
    // the closest known one offered.
    const std::vector<Case> cases = {
        {{"--table", "duty-plann", "-o", out}, 2, "nieznana tabela „duty-plann”"},
        {{"--table", "duty-plann", "-o", out}, 2, "czy chodziło o duty-plan?"},
        {{"--table", "teacher-micro", "-o", out}, 2, "tabela teacher-micro wymaga --teacher"},
        {{"--table", "who", "--area", "1", "-o", out}, 2, "tabela who wymaga --moment"},
        {{"--table", "duty-plan", "--room", "1", "-o", out}, 2, "--room: tabela duty-plan nie przyjmuje tej opcji"},
        {{"--table", "teacher-micro", "--teacher", "x", "-o", out}, 2, "--teacher"},
        {{"--table", "teacher-micro", "--teacher", "400", "-o", out}, 2, "--teacher 400: poza tabelą"},
        {{"--table", "room-micro", "--room", "999", "-o", out}, 2, "sal"},
        {{"--table", "duty-plan", "-o", (folder / "t.doc").string()}, 2, "podaj --format"},
        {{"--table", "duty-plan", "--format", "odt", "-o", out}, 2, "--format odt: nieznany format"},
        {{"--table", "duty-plan", "-o", "PLAN"}, 2, ""},
        {{"--table", "duty-plan", "--fit", "all", "-o", out}, 2, "--fit all: nieznane dopasowanie"},
        {{"--table", "duty-plan", "--orientation", "wide", "-o", out}, 2, "--orientation wide"},
        {{"--table", "duty-plan", "--encoding", "latin2", "-o", out}, 2, "--encoding latin2"},
        {{"--table", "teacher-sheets", "--format", "xlsx", "-o", out}, 2, "pdf, html albo txt"},
        // Options that say nothing for the table are refused, not passed over.
        {{"--table", "teacher-sheets", "--title", "Dyżury", "-o", out}, 2, "--title: tabela teacher-sheets nie przyjmuje"},
        {{"--table", "teacher-sheets", "--fit", "page", "-o", out}, 2, "--fit: tabela teacher-sheets nie przyjmuje"},
        {{"--table", "teacher-sheets", "--encoding", "cp1250", "--format", "html", "-o", out}, 2,
         "--encoding: tabela teacher-sheets nie przyjmuje"},
        {{"--table", "calendar", "--teacher", "1", "--orientation", "landscape", "-o", out}, 2,
         "--orientation: tabela calendar nie przyjmuje"},
        {{"--table", "limits", "--from", "2025-09-01", "-o", out}, 2, "--from: tabela limits nie przyjmuje"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", plan};
        for (const std::string& a : c.Args)
            args.push_back(a == "PLAN" ? plan : a);
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, c.Status) << c.Message << "\n" << run.err;
        // find of an empty Message returns 0, so the case with "" passes on any stderr and checks
        // only the status.
        EXPECT_NE(run.err.find(c.Message), std::string::npos) << run.err;
        // This is checked after every case, so a refused run that still wrote t.txt is caught at
        // once.
        EXPECT_FALSE(fs::exists(out));
    }
    // The plan named as the output was refused and is intact.
    EXPECT_TRUE(TDokument().Load(plan, DutyPlanFile, UnboundedDesktop()));

    // A missing input plan is a different failure from a bad argument: status 1, not 2.
    const CliRun missing = Cli({"export", (folder / "brak.krd").string(), "--table", "moments", "-o", out});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nie ma takiego pliku"), std::string::npos) << missing.err;
}

TEST_F(ExportTest, PdfAndPngNeedTheGraphicBuild)
{
    // A build that draws PDF and PNG never gives this refusal, so the test has nothing to check
    // there.
    if (GraphicExportAvailable())
        GTEST_SKIP() << "this build draws PDF and PNG (tested in export_graphics_tests)";
    for (const char* format : {"pdf", "png"}) {
        const std::string out = (folder / (std::string("t.") + format)).string();
        // The format comes from the output's extension alone, as no --format is passed.
        const CliRun run = Cli({"export", plan, "--table", "moments", "-o", out});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string("format ") + format + " nie jest dostępny"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

namespace {

// Tab-separated text read as a spreadsheet reads it: quoted cells may hold
// tabs, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ReadTabText(const std::string& text)
{
    // Parsing starts with one row holding one empty cell. A tab opens a new cell, a newline opens
    // a new row, and a carriage return outside quotes is dropped.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& cell = rows.back().back();
        if (quoted) {
            // Inside quotes, a doubled quote gives one quote, and a single quote ends the quoting;
            // tabs, newlines and carriage returns are kept as text. For example, "a""b"<tab>c
            // gives the cells a"b and c.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"' && cell.empty()) {
            // A quote starts quoting only as the first character of a cell; any later quote is
            // kept as text.
            quoted = true;
        } else if (c == '\t') {
            rows.back().emplace_back();
        } else if (c == '\r') {
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else {
            cell += c;
        }
    }
    // The newline that ends the last line opens an empty row, which is dropped; a last line
    // without a newline keeps its row.
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

} // namespace

TEST(TextExport, QuotesAndLineBreaksReadBackIntoTheSameCells)
{
    const std::vector<std::vector<std::string>> cells = {
        {"Zielona", "sala \"B\"", "a\r\nb"},
        {"\"cały w cudzysłowie\"", "tab\there", "....."},
        {"", "ąę", "koniec\r"},
    };
    TCellEdi grid;
    grid.SetIlx(3);
    grid.SetIly(3);
    // The grid gets each cell's text from this handler, indexed by row y then column x, converted
    // to Windows-1250.
    grid.OnOczkoToClipboard = [&](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
        txt = Utf8ToCp1250(cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    };
    // Line breaks come back as "\n", whether the cell held "\r\n" or a lone "\r". The cell
    // starting with a quote keeps its quotes, so the export has to quote that cell and double its
    // quotes.
    const std::vector<std::vector<std::string>> expected = {
        {"Zielona", "sala \"B\"", "a\nb"},
        {"\"cały w cudzysłowie\"", "tab\there", ""}, // "....." is an empty cell
        {"", "ąę", "koniec\n"},
    };
    // The default output is UTF-8 and reads back directly; the Windows-1250 output must give the
    // same cells once converted.
    EXPECT_EQ(ReadTabText(TableText(grid)), expected);
    EXPECT_EQ(ReadTabText(Cp1250ToUtf8(TableText(grid, TextEncoding::Cp1250))), expected);
    // The Windows-1250 output holds these letters in that single-byte encoding, not as UTF-8.
    EXPECT_NE(TableText(grid, TextEncoding::Cp1250).find(Utf8ToCp1250("ąę")), std::string::npos);
}

TEST_F(ExportTest, SpreadsheetNumbersAreNumbersAndTheSheetPrintsLikeTheExport)
{
    // The moments' minutes are numbers a spreadsheet adds up.
    const fs::path xlsx = folder / "moments.xlsx";
    const CliRun run = Cli({"export", plan, "--table", "moments", "--fit", "page", "-o", xlsx.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string sheet = ZipMember(xlsx, "xl/worksheets/sheet1.xml");
    // A number cell has no type (a shared string has t="s") and holds its value.
    std::size_t numbers = 0;
    // Each cell is taken from its "<c r=" to the next "</c>". It counts as a number when it has a
    // <v> value and no t= attribute.
    for (std::size_t at = sheet.find("<c r="); at != std::string::npos; at = sheet.find("<c r=", at + 1)) {
        const std::string cell = sheet.substr(at, sheet.find("</c>", at) - at);
        if (cell.find(" t=") == std::string::npos && cell.find("<v>") != std::string::npos)
            ++numbers;
    }
    EXPECT_GT(numbers, 10U);
    EXPECT_NE(sheet.find("paperSize=\"9\""), std::string::npos) << "A4";
    EXPECT_NE(sheet.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos) << "one page";
    EXPECT_NE(sheet.find("<oddHeader>"), std::string::npos) << "the title on every page";
    EXPECT_NE(ZipMember(xlsx, "xl/workbook.xml").find("_xlnm.Print_Titles"), std::string::npos)
        << "header rows repeated";

    // "limit (use)" cells of the limits are two columns of numbers.
    const fs::path limits = folder / "limits.xlsx";
    ASSERT_EQ(Cli({"export", plan, "--table", "limits", "-o", limits.string()}).status, 0);
    const std::string limitsSheet = ZipMember(limits, "xl/worksheets/sheet1.xml");
    std::size_t limitNumbers = 0;
    for (std::size_t at = limitsSheet.find("<c r="); at != std::string::npos; at = limitsSheet.find("<c r=", at + 1)) {
        const std::string cell = limitsSheet.substr(at, limitsSheet.find("</c>", at) - at);
        if (cell.find(" t=") == std::string::npos && cell.find("<v>") != std::string::npos)
            ++limitNumbers;
    }
    // Four number cells per teacher is the least this sheet must hold.
    EXPECT_GE(limitNumbers, static_cast<std::size_t>(doc.Szkola.TeacherCount()) * 4);
    const std::string limitTexts = ZipMember(limits, "xl/sharedStrings.xml");
    // No shared string may begin with a digit, so no text that reads as a number stayed a string.
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_EQ(limitTexts.find(std::string("<t>") + digit), std::string::npos) << "no number left as text";

    // The duty plan has no numbers: its teachers stay texts.
    const fs::path plan2 = folder / "plan.xlsx";
    ASSERT_EQ(Cli({"export", plan, "--table", "duty-plan", "--orientation", "landscape", "-o", plan2.string()}).status,
              0);
    const std::string planSheet = ZipMember(plan2, "xl/worksheets/sheet1.xml");
    EXPECT_NE(planSheet.find("orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(planSheet.find("fitToHeight=\"0\""), std::string::npos) << "fitted to the width";
    // The filler of empty cells must not be written as text either.
    EXPECT_EQ(ZipMember(plan2, "xl/sharedStrings.xml").find("....."), std::string::npos);
}

// A title the spreadsheet library would read as an image's place in the page
// header ("&G", "&[Picture]") still heads every page: the library refuses
// such a header, and every page set-up call is checked.
TEST_F(ExportTest, TitlesThatLookLikeHeaderCodesStillHeadThePages)
{
    // These bytes are what the export puts between a doubled "&&" and a code letter or bracket, so
    // the library does not read them as a header code.
    const std::string joiner = "\xE2\x81\xA0";
    // Each expected header starts with "&amp;C", the centre-section code. Every "&" of the title
    // is doubled and XML-escaped, and only "&G" and "&[Picture]" get the joiner; the lowercase
    // "&g" gets none.
    const std::pair<std::string, std::string> cases[] = {
        {"Rejon &G", "&amp;CRejon &amp;&amp;" + joiner + "G</oddHeader>"},
        {"Plan &[Picture]", "&amp;CPlan &amp;&amp;" + joiner + "[Picture]</oddHeader>"},
        {"A & B &g", "&amp;CA &amp;&amp; B &amp;&amp;g</oddHeader>"},
    };
    for (const auto& [title, header] : cases) {
        SCOPED_TRACE(title);
        // Each case overwrites the same file, and its header is read right after it is written.
        const fs::path xlsx = folder / "naglowek.xlsx";
        const CliRun run = Cli({"export", plan, "--table", "duty-plan", "--title", title, "-o", xlsx.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string sheet = ZipMember(xlsx, "xl/worksheets/sheet1.xml");
        EXPECT_NE(sheet.find("<oddHeader>" + header), std::string::npos) << sheet.substr(sheet.find("<headerFooter"), 200);
    }
}
