/*
 * Exports every table of the sample plan through RunKordatCli to PDF and PNG and inspects the
 * results. It checks document titles, area names, header texts repeated on every page of the fit
 * modes, and one page per teacher sheet. TitlesOf reads the header texts from an ExportedTable's
 * grid, and HasAny checks that a page's extracted text shows at least one of them. Some files are
 * kept under the artifacts folder to be looked at by hand.
 */
#include "app/cli/cli.h"
#include "app/dokument.h"
#include "app/export/exported_table.h"
#include "app/export/teacher_sheet.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"

#include "export_cases.h"
#include "support/pdf_probe.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <sstream>

namespace fs = std::filesystem;

namespace {

// The sample's tables drawn as the printer draws them, to PDF (A4 pages)
// and PNG (the whole table on one image); the files are kept under
// artifacts/export/ for people to look at.
TEST(ExportGraphics, EveryTableOfTheSampleToPdfAndPng)
{
    const std::string plan = (SampleDataFolder() / "Przyklad.krd").string();
    TDokument doc;
    ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
    const fs::path folder = ArtifactsFolder() / "export";
    fs::create_directories(folder);
    for (const ExportCase& c : ExportCases()) {
        SCOPED_TRACE(c.Name);
        // The expected title comes from the same table and parameters the command line uses. It is
        // converted to UTF-8 and trimmed so it compares with the text extracted from the PDF.
        const std::string title = ExportedTable(doc, *FindExportTable(c.Name), c.Params).Title();
        const QString expected = QString::fromStdString(Cp1250ToUtf8(title)).trimmed();
        for (const char* format : {"pdf", "png"}) {
            const fs::path out = folder / (std::string(c.Name) + "." + format);
            // Removing the old file first means a stale export from an earlier run cannot make the
            // checks pass.
            fs::remove(out);
            // No --format is given, so the output's extension decides what is drawn.
            std::vector<std::string> args = {"export", plan, "--table", c.Name, "-o", out.string()};
            args.insert(args.end(), c.Options.begin(), c.Options.end());
            std::ostringstream cout, cerr;
            ASSERT_EQ(RunKordatCli(args, cout, cerr), 0) << cerr.str();
            // A PNG is only checked to be readable and of a plausible size, at least 101 by 51
            // pixels.
            if (std::string(format) == "png") {
                const QImage image(QString::fromStdString(out.string()));
                ASSERT_FALSE(image.isNull());
                EXPECT_GT(image.width(), 100);
                EXPECT_GT(image.height(), 50);
            } else {
                EXPECT_GE(PdfPages(out.string()), 1);
                // The document and its first page carry the window's title.
                EXPECT_EQ(PdfTitle(out.string()), expected);
                EXPECT_TRUE(PdfText(out.string()).contains(expected)) << expected.toStdString();
            }
        }
    }
}

TEST(ExportGraphics, APdfOfTheDutyPlanShowsEveryArea)
{
    const std::string plan = (SampleDataFolder() / "Przyklad.krd").string();
    TDokument doc;
    ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
    const fs::path out = TempFolder("export-pdf") / "plan.pdf";
    std::ostringstream cout, cerr;
    ASSERT_EQ(RunKordatCli({"export", plan, "--table", "duty-plan", "--format", "pdf", "--title", "Dyżury", "-o",
                            out.string()},
                           cout, cerr),
              0)
        << cerr.str();
    EXPECT_EQ(PdfTitle(out.string()), QStringLiteral("Dyżury"));
    const QString text = PdfText(out.string());
    // Every area title of the duty plan is on the paper.
    for (std::size_t a = 0; a < doc.Dyzurowanie.Rejony.Size(); ++a) {
        // Names are stored in Windows-1250 and converted and trimmed to match the extracted text.
        const QString area = QString::fromStdString(Cp1250ToUtf8(doc.Dyzurowanie.Rejony[a].Name)).trimmed();
        EXPECT_TRUE(text.contains(area)) << area.toStdString();
    }
}

// The titles a page must carry: the texts of the header rows (across) and
// of the header columns (down), the grid's own labels left out.
struct Titles {
    std::vector<QString> Across;
    std::vector<QString> Down;
};
// Reads each fixed cell through RaiseContent and keeps texts longer than one character, skipping
// the "....." filler.
Titles TitlesOf(TCellEdi& grid)
{
    Titles titles;
    const auto text = [&](int col, int row) {
        TTekstOczka cell;
        grid.RaiseContent(col, row, cell);
        return QString::fromStdString(Cp1250ToUtf8(cell.GetCellText(0))).trimmed();
    };
    // Row 0 holds the grid's own labels unless OnTopInfo is set; in the same way, column 0 is
    // skipped unless OnLeftInfo is set.
    for (int row = grid.OnTopInfo ? 0 : 1; row < grid.FixedRows(); ++row)
        for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
            if (const QString t = text(col, row); t.size() > 1 && t != QStringLiteral("....."))
                titles.Across.push_back(t);
    for (int col = grid.OnLeftInfo ? 0 : 1; col < grid.FixedCols(); ++col)
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            if (const QString t = text(col, row); t.size() > 1 && t != QStringLiteral("....."))
                titles.Down.push_back(t);
    return titles;
}

bool HasAny(const QString& page, const std::vector<QString>& texts)
{
    for (const QString& t : texts)
        if (page.contains(t))
            return true;
    // A table with no headers in one direction passes that check.
    return texts.empty();
}

TEST(ExportGraphics, WallReadyPagesCarryTheirTitlesOnEveryPage)
{
    const std::string plan = (SampleDataFolder() / "Przyklad.krd").string();
    TDokument doc;
    ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
    const fs::path folder = ArtifactsFolder() / "export" / "pages";
    fs::create_directories(folder);
    struct Case {
        const char* table;
        const char* fit;
    };
    // Covers each of the three tables under the fit modes tried, including "page", which must fit
    // on one sheet.
    for (const Case& c : {Case{"duty-plan", "width"}, Case{"duty-plan", "none"}, Case{"teachers-plan", "none"},
                          Case{"teachers-plan", "width"}, Case{"teachers-plan", "page"}, Case{"statistics", "none"},
                          Case{"statistics", "width"}, Case{"statistics", "page"}}) {
        SCOPED_TRACE(std::string(c.table) + " --fit " + c.fit);
        const fs::path out = folder / (std::string(c.table) + "-" + c.fit + ".pdf");
        std::ostringstream cout, cerr;
        ASSERT_EQ(RunKordatCli({"export", plan, "--table", c.table, "--fit", c.fit, "-o", out.string()}, cout, cerr),
                  0)
            << cerr.str();
        ExportedTable table(doc, *FindExportTable(c.table), {});
        const Titles titles = TitlesOf(table.Grid());
        const QString title = QString::fromStdString(Cp1250ToUtf8(table.Title())).trimmed();
        const int pages = PdfPages(out.string());
        if (std::string(c.fit) == "page")
            EXPECT_EQ(pages, 1);
        // The extracted text separates pages with form feeds, so splitting it must give exactly
        // one piece per page.
        const QStringList texts = PdfText(out.string()).split(QChar(u'\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(texts.size(), pages);
        for (int p = 0; p < pages; ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_TRUE(texts[p].contains(title));
            // Each page must repeat at least one header from each direction so it can be read on
            // its own.
            EXPECT_TRUE(HasAny(texts[p], titles.Across));
            EXPECT_TRUE(HasAny(texts[p], titles.Down));
            // No grid letters or numbers of their own: no word " B " or " C ".
            const QStringList words = texts[p].split(QRegularExpression(QStringLiteral("\\s+")));
            // A lone B or C would be a spreadsheet-style column letter leaking out of the grid.
            EXPECT_FALSE(words.contains(QStringLiteral("B")) || words.contains(QStringLiteral("C")));
            EXPECT_FALSE(texts[p].contains(QStringLiteral(".....")));
        }
        if (std::string(c.table) == "duty-plan" && std::string(c.fit) == "width") {
            // The defaults: one landscape A4 page with every area and moment.
            EXPECT_EQ(pages, 1);
            // The page is drawn at low resolution because only its proportions are used: wider
            // than tall means landscape.
            const QImage page = PdfPageImage(out.string(), 1, 30);
            EXPECT_GT(page.width(), page.height());
            for (const QString& t : titles.Across)
                EXPECT_TRUE(texts[0].contains(t)) << t.toStdString();
            for (const QString& t : titles.Down)
                EXPECT_TRUE(texts[0].contains(t)) << t.toStdString();
        }
    }
}

TEST(ExportGraphics, TeacherSheetsOnePagePerTeacher)
{
    const std::string plan = (SampleDataFolder() / "Przyklad.krd").string();
    TDokument doc;
    ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
    const fs::path out = ArtifactsFolder() / "export" / "teacher-sheets.pdf";
    fs::create_directories(out.parent_path());
    std::ostringstream cout, cerr;
    ASSERT_EQ(RunKordatCli({"export", plan, "--table", "teacher-sheets", "-o", out.string()}, cout, cerr), 0)
        << cerr.str();
    const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc);
    // Each teacher's sheet gets exactly one page, including sheets with no duties.
    ASSERT_EQ(PdfPages(out.string()), static_cast<int>(sheets.size()));
    const QStringList pages = PdfText(out.string()).split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), static_cast<int>(sheets.size()));
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QString page = pages[static_cast<int>(i)];
        EXPECT_TRUE(page.contains(QString::fromStdString(Cp1250ToUtf8(sheets[i].Name)))) << i;
        for (const SheetDuty& d : sheets[i].Duties)
            EXPECT_TRUE(page.contains(QString::fromStdString(Cp1250ToUtf8(d.AreaName)).trimmed())) << i;
        // Count is compared with the sheet's own total, which appears after "Razem: " on the page.
        EXPECT_TRUE(page.contains(QStringLiteral("Razem: ") + QString::number(sheets[i].Count))) << i;
    }
}

} // namespace
