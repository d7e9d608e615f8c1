#include "app/cli/cli.h"
#include "app/dokument.h"
#include "app/export/exported_table.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"

#include "export_cases.h"
#include "support/pdf_probe.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QImage>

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
        const std::string title = ExportedTable(doc, *FindExportTable(c.Name), c.Params).Title();
        const QString expected = QString::fromStdString(Cp1250ToUtf8(title)).trimmed();
        for (const char* format : {"pdf", "png"}) {
            const fs::path out = folder / (std::string(c.Name) + "." + format);
            fs::remove(out);
            std::vector<std::string> args = {"export", plan, "--table", c.Name, "-o", out.string()};
            args.insert(args.end(), c.Options.begin(), c.Options.end());
            std::ostringstream cout, cerr;
            ASSERT_EQ(RunKordatCli(args, cout, cerr), 0) << cerr.str();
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
        const QString area = QString::fromStdString(Cp1250ToUtf8(doc.Dyzurowanie.Rejony[a].Name)).trimmed();
        EXPECT_TRUE(text.contains(area)) << area.toStdString();
    }
}

} // namespace
