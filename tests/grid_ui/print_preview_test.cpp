#include "support/dialog_driver.h"

#include "grid/cell_edi.h"
#include "grid/ui/arrow_spin_box.h"
#include "grid/ui/print_preview.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "model/safe_file.h"
#include "platform/qt/qt_printer.h"

#include "support/pdf_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <memory>
#include <string>

namespace {

// A table of `rows` rows and three columns; every cell names itself and the
// table, so a PDF read back tells the tables and pages apart.
void MakeTable(TCellEdi& grid, const std::string& name, int rows)
{
    grid.SetIlx(3);
    grid.SetIly(rows);
    grid.SetSzerInfo(60);
    grid.OnOczko = [name](TCellEdi&, int x, int y, TTekstOczka& cell) {
        cell.SetCellText(0, name + " " + std::to_string(y + 1) + "/" + std::to_string(x + 1));
    };
    grid.OnTopInfo = [](TCellEdi&, int poz, TTekstOczka& cell) { cell.SetCellText(0, "Rejon " + std::to_string(poz + 1)); };
}

// The preview on a PDF printer writing into the test's own folder.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallFontSubstitutions();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(QString::fromStdString(pdf));
        preview = std::make_unique<Tffdruk>(printer);
    }

    // Shows the preview of `grid` and runs `steps` while it is open.
    std::string Show(TCellEdi& grid, const std::string& title, std::function<void()> steps)
    {
        WhileShown(*preview, std::move(steps));
        return preview->ShowPreview(grid, title);
    }

    const std::string pdf = (TempFolder("preview") / "wydruk.pdf").string();
    QPrinter printer{QPrinter::HighResolution};
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{&dialogs};
    std::unique_ptr<Tffdruk> preview;
};

int CountInk(const QImage& image, QRgb ink)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF) ? 1 : 0;
    return n;
}

} // namespace

TEST(PrintPreviewWords, PageCountsTakeTheirWord)
{
    const std::pair<int, const char*> cases[] = {
        {1, " strona"}, {2, " strony"}, {3, " strony"}, {4, " strony"}, {0, " stron"}, {5, " stron"}, {22, " stron"}};
    for (const auto& [count, word] : cases)
        EXPECT_STREQ(Tffdruk::PageWord(count), word) << count;
}

TEST_F(PreviewTest, ShowsThePageCountAndPrinterAndKeepsTheTitleTheUserLeft)
{
    TCellEdi grid;
    MakeTable(grid, "A", 200);
    std::string shownCount;
    const std::string title = Show(grid, "Plan", [&] {
        shownCount = preview->PageCountLabel().text().toStdString();
        EXPECT_EQ(preview->PrinterName().text().left(3), QStringLiteral("PDF"));
        EXPECT_EQ(preview->Status().text(), QStringLiteral(" "));
        preview->ShowNextPage();
        EXPECT_EQ(preview->CurrentPage(), 1);
        preview->TitleEdit().setText(QStringLiteral("Plan dyżurów"));
        // Grab the dialog for people to look at.
        std::filesystem::create_directories(ArtifactsFolder() / "windows");
        preview->grab().save(QString::fromStdString((ArtifactsFolder() / "windows" / "print_preview.png").string()));
        QTest::keyClick(preview.get(), Qt::Key_Escape); // closes, prints nothing
    });
    EXPECT_EQ(shownCount, std::to_string(preview->PageCount()) + Tffdruk::PageWord(preview->PageCount()));
    EXPECT_GT(preview->PageCount(), 1);
    EXPECT_EQ(title, "Plan dy\xBFur\xF3w");
    EXPECT_FALSE(preview->JobOpen());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PreviewTest, EnterPrintsTheChosenRangeAndCloses)
{
    TCellEdi grid;
    MakeTable(grid, "A", 400);
    int pages = 0;
    Show(grid, "Zakres", [&] {
        pages = preview->PageCount();
        ASSERT_GE(pages, 5);
        // "Drukuj od" 2, "do strony" 3, by the spinners' arrows.
        preview->ToPage().setValue(3);
        preview->FromPage().stepBy(1);
        QTest::keyClick(preview.get(), Qt::Key_Return);
        EXPECT_FALSE(preview->isVisible());
    });
    // The last page was not printed, so the job ended although the eject box
    // was left checked anyway: printing pages 2 ... 3 of 5 ends the job.
    EXPECT_FALSE(preview->JobOpen());
    EXPECT_EQ(PdfPages(pdf), 2);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("[x=1 : y=2]")));
    EXPECT_TRUE(text.contains(QStringLiteral("[x=1 : y=3]")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zakres")));
}

TEST_F(PreviewTest, PrintingAPartOfTheRangeEndsTheJobEvenWithoutEject)
{
    TCellEdi grid;
    MakeTable(grid, "A", 400);
    Show(grid, "T", [&] {
        preview->EjectAfterTable().setChecked(false);
        preview->ToPage().setValue(3);
        preview->FromPage().setValue(2);
        preview->Print();
        EXPECT_FALSE(preview->JobOpen());
    });
    EXPECT_EQ(PdfPages(pdf), 2);
}

TEST_F(PreviewTest, TablesShareASheetWhenTheEjectBoxIsUnchecked)
{
    TCellEdi a;
    MakeTable(a, "A", 8);
    TCellEdi b;
    MakeTable(b, "B", 8);
    int aBottom = 0;
    Show(a, "Tabela A", [&] {
        preview->EjectAfterTable().setChecked(false);
        preview->Print();
        EXPECT_TRUE(preview->JobOpen());
        aBottom = preview->SheetOffset();
    });
    ASSERT_GT(aBottom, 0);
    const QRgb ink = ToQColor(Tffdruk::SheetInkColour).rgb();
    Show(b, "Tabela B", [&] {
        // A's page shows under B's first page in the sheet colour, and B
        // starts 10 mm below A's bottom.
        EXPECT_GT(CountInk(preview->PreviewImage(), ink), 100);
        const int band = static_cast<int>(printer.logicalDpiY() * 10 * 0.0393700787401574825);
        EXPECT_EQ(b.Layout().FirstPageTop, aBottom + band);
        EXPECT_FALSE(b.Layout().NewSheetNeeded);
        std::filesystem::create_directories(ArtifactsFolder() / "windows");
        preview->grab().save(
            QString::fromStdString((ArtifactsFolder() / "windows" / "print_preview_shared_sheet.png").string()));
        preview->EjectAfterTable().setChecked(true);
        preview->Print();
        EXPECT_FALSE(preview->JobOpen());
    });
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Tabela A")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tabela B")));
    std::filesystem::copy_file(pdf, ArtifactsFolder() / "preview_shared_sheet.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PreviewTest, ATableThatDoesNotFitBelowStartsANewSheetAtTheTopMargin)
{
    // A fills its one page: one row more would open a second page, so no
    // first row of another table fits below it.
    TCellEdi a;
    int rows = 20;
    for (;; ++rows) {
        MakeTable(a, "A", rows + 1);
        if (a.IniStrony(DescribePrinter(printer), 100, 100, 0, 1.0F, false, 0, 0, 0, 0, true, true, 0) > 1)
            break;
    }
    MakeTable(a, "A", rows);
    TCellEdi b;
    MakeTable(b, "B", 3);
    Show(a, "Tabela A", [&] {
        ASSERT_EQ(preview->PageCount(), 1);
        preview->EjectAfterTable().setChecked(false);
        preview->Print();
        EXPECT_TRUE(preview->JobOpen());
    });
    const QRgb ink = ToQColor(Tffdruk::SheetInkColour).rgb();
    Show(b, "Tabela B", [&] {
        const int band = static_cast<int>(printer.logicalDpiY() * 10 * 0.0393700787401574825);
        EXPECT_TRUE(b.Layout().NewSheetNeeded);
        EXPECT_EQ(b.Layout().FirstPageTop, band); // top margin 0 plus the band
        EXPECT_GT(CountInk(preview->PreviewImage(), ink), 100); // the preview still shows the sheet
        preview->EjectAfterTable().setChecked(true);
        preview->Print();
    });
    EXPECT_FALSE(preview->JobOpen());
    ASSERT_EQ(PdfPages(pdf), 2);
    const QStringList sheets = PdfText(pdf).split(QChar(u'\f'));
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("Tabela A")));
    EXPECT_FALSE(sheets[0].contains(QStringLiteral("Tabela B")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Tabela B")));
}

TEST_F(PreviewTest, NothingIsPrintedOverATableOnTheSharedSheet)
{
    TCellEdi a;
    MakeTable(a, "A", 5);
    TCellEdi b;
    MakeTable(b, "B", 400);
    // The same table printed twice with the sheet kept: the second copy goes
    // below the first.
    Show(a, "Tabela A", [&] {
        preview->EjectAfterTable().setChecked(false);
        preview->Print();
        const int first = preview->SheetOffset();
        preview->Print();
        EXPECT_GT(preview->SheetOffset(), first);
        EXPECT_TRUE(preview->JobOpen());
    });
    // A page of a later row strip would sit at the top margin, over A: it
    // goes to a sheet of its own.
    Show(b, "Tabela B", [&] {
        ASSERT_GE(preview->PageCount(), 3);
        preview->ToPage().setValue(2);
        preview->FromPage().setValue(2);
        preview->Print();
    });
    EXPECT_FALSE(preview->JobOpen());
    ASSERT_EQ(PdfPages(pdf), 2);
    const QStringList sheets = PdfText(pdf).split(QChar(u'\f'));
    EXPECT_EQ(sheets[0].count(QStringLiteral("Tabela A")), 2);
    EXPECT_FALSE(sheets[0].contains(QStringLiteral("B ")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("[x=1 : y=2]")));
}

TEST_F(PreviewTest, OptionsAbandonAnOpenJobAndRefitTheBoxToTheNewPage)
{
    TCellEdi grid;
    MakeTable(grid, "A", 5);
    dialogs.PrinterSetups = {true};
    dialogs.PrinterChoice = [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); };
    Show(grid, "A", [&] {
        EXPECT_LT(preview->SheetImage().width(), preview->SheetImage().height());
        preview->EjectAfterTable().setChecked(false);
        preview->Print();
        ASSERT_TRUE(preview->JobOpen());
        preview->SetupPrinter();
        EXPECT_FALSE(preview->JobOpen());
        EXPECT_EQ(preview->SheetOffset(), 0);
        EXPECT_EQ(preview->SheetImage().width(), Tffdruk::BoxSize);
        EXPECT_GT(preview->SheetImage().width(), preview->SheetImage().height());
    });
}

// Once the printer set-up has named a PDF file, a later print never writes
// over it unasked: the user names the file, a free name beside it proposed.
TEST_F(PreviewTest, APdfFromAnEarlierPrintIsNeverWrittenOverUnasked)
{
    TCellEdi grid;
    MakeTable(grid, "A", 5);
    Show(grid, "Pierwszy", [&] { preview->Print(); });
    ASSERT_EQ(PdfTitle(pdf), QStringLiteral("Pierwszy"));
    EXPECT_TRUE(dialogs.FileRequests.empty()) << "a new file is written without a question";

    const std::string second = (std::filesystem::path(pdf).parent_path() / "wydruk-2.pdf").string();
    dialogs.SaveFiles = {QString(), QString::fromStdString(second)};
    Show(grid, "Drugi", [&] {
        preview->Print(); // cancelled: nothing printed
        EXPECT_FALSE(preview->JobOpen());
        preview->Print();
    });
    ASSERT_EQ(dialogs.FileRequests.size(), 2u);
    EXPECT_EQ(dialogs.FileRequests[0].StartPath, QString::fromStdString(second)) << "a free name is proposed";
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("Pierwszy")) << "the earlier PDF is untouched";
    EXPECT_EQ(PdfTitle(second), QStringLiteral("Drugi"));
    EXPECT_EQ(printer.outputFileName(), QString::fromStdString(pdf)) << "the set-up's name stays for the next print";
}

TEST_F(PreviewTest, WithoutAFileNameThePdfIsNamedWhenPrinting)
{
    printer.setOutputFileName(QString());
    const std::string chosen = (TempFolder("preview-named") / "plan.pdf").string();
    dialogs.SaveFiles = {QString(), QString::fromStdString(chosen)};
    TCellEdi grid;
    MakeTable(grid, "A", 5);
    Show(grid, "Plan", [&] {
        preview->Print(); // cancelled: nothing printed, no job
        EXPECT_FALSE(preview->JobOpen());
        preview->Print();
    });
    EXPECT_EQ(PdfPages(chosen), 1);
    EXPECT_EQ(PdfTitle(chosen), QStringLiteral("Plan"));
    // The next print asks again rather than writing over the file.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

TEST_F(PreviewTest, FitOrientationAndRepeatedHeadersChangeThePagesAtOnce)
{
    TCellEdi grid;
    MakeTable(grid, "B", 300);
    Show(grid, "Plan", [&] {
        EXPECT_FALSE(preview->GridLabels().isChecked()) << "a printed table has no use for A, B, 1, 2";
        EXPECT_FALSE(preview->RepeatHeaders().isChecked()) << "the old layout stays the default";
        const int asStored = preview->PageCount();
        ASSERT_GT(asStored, 3);
        preview->Fit().setCurrentIndex(2); // the whole table on one page
        EXPECT_EQ(preview->PageCount(), 1);
        EXPECT_EQ(preview->PageCountLabel().text(), QStringLiteral("1 strona"));
        preview->Fit().setCurrentIndex(0);
        EXPECT_EQ(preview->PageCount(), asStored);
        // Landscape: a wider, lower box and more pages of rows.
        preview->Orientation().setCurrentIndex(1);
        EXPECT_GT(preview->SheetImage().width(), preview->SheetImage().height());
        EXPECT_GT(preview->PageCount(), asStored);
        preview->RepeatHeaders().setChecked(true);
        preview->ShowNextPage();
        std::filesystem::create_directories(ArtifactsFolder() / "windows");
        preview->grab().save(
            QString::fromStdString((ArtifactsFolder() / "windows" / "print_preview_landscape.png").string()));
        QTest::keyClick(preview.get(), Qt::Key_Return);
    });
    // Page 2 has the column titles too; no page has the grid's row numbers
    // (the left header column is the grid's own and is left out).
    const QStringList pages = PdfText(pdf).split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Rejon 1")));
    for (const QString& page : pages)
        EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*\\d+\\s+B "))));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// A PDF cut short (here by the file-size limit) is never left in place of
// the old file: the print fails, says why, and the old file stays.
TEST_F(PreviewTest, APdfCutShortLeavesTheOldFileAndSaysWhy)
{
    IgnoreFileSizeLimitSignal();
    const std::string old = "stary plik";
    {
        std::ofstream out(pdf, std::ios::binary);
        out << old;
    }
    // The file exists: the user is asked and chooses to write over it.
    dialogs.SaveFiles = {QString::fromStdString(pdf)};
    TCellEdi grid;
    MakeTable(grid, "A", 60);
    Show(grid, "A", [&] {
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit tight = saved;
        tight.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        preview->Print();
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(preview->JobOpen());
        EXPECT_TRUE(preview->Status().text().contains(QStringLiteral("limit rozmiaru pliku")))
            << preview->Status().text().toStdString();
    });
    std::ifstream in(pdf, std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(now, old);
    EXPECT_EQ(printer.outputFileName(), QString::fromStdString(pdf));
}
