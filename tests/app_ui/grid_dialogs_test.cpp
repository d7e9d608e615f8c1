#include "app/dokument.h"
#include "app/tables/duty_plan_table.h"
#include "app/ui/window_hub.h"
#include "grid/cell_edi.h"
#include "grid/ui/print_preview.h"
#include "grid/ui/table_dialogs.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"

#include "shell_fixture.h"

#include "support/dialog_driver.h"
#include "support/pdf_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <QPageSize>
#include <QPrinter>

// The windows print through the hub's slots on the hub's printer; the
// printer set-up of the main window lets go of a sheet the preview keeps
// open for the next table, and what was printed on it stays in the PDF.
TEST(HubGridDialogs, TablesPrintOnTheHubsPrinterAndItsSetUpLetsGoOfAnOpenSheet)
{
    WindowHub hub;
    const std::string pdf = (TempFolder("hub-print") / "plan.pdf").string();
    QPrinter& printer = hub.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(pdf));
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(&dialogs);
    int made = 0;
    hub.GridDialogsMade = [&](TableDialogs&) { ++made; };

    TCellEdi grid;
    grid.SetIly(3);
    Tffdruk& preview = hub.GridDialogs().Preview();
    WhileShown(preview, [&] {
        preview.EjectAfterTable().setChecked(false);
        preview.Print();
    });
    hub.ShowPreview(grid, "Plan", nullptr);
    EXPECT_TRUE(preview.JobOpen());

    dialogs.PrinterSetups = {true};
    EXPECT_TRUE(hub.SetupPrinter(nullptr));
    EXPECT_FALSE(preview.JobOpen());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Plan")));
}

// The sample's duty plan as its window prints it: previewed, then printed
// in screen colours to a PDF that people look at (artifacts/).
TEST(HubGridDialogs, TheSamplesDutyPlanPreviewedAndPrinted)
{
    TDokument doc;
    ASSERT_TRUE(doc.Load((SampleDataFolder() / "Przyklad.krd").string(), DutyPlanFile, UnboundedDesktop()));
    TCellEdi& grid = doc.Okna[WindowId::DutyPlan].Grid;
    DutyPlanTable table(doc);
    table.Bind(grid);

    WindowHub hub;
    const std::string pdf = (ArtifactsFolder() / "duty_plan_printed.pdf").string();
    std::filesystem::remove(pdf);
    QPrinter& printer = hub.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(pdf));
    Tffdruk& preview = hub.GridDialogs().Preview();
    int pages = 0;
    WhileShown(preview, [&] {
        preview.ColouringButtons().button(1)->click(); // "Koloruj jak na ekranie"
        preview.MarginLeft().setValue(10);
        preview.MarginTop().setValue(10);
        pages = preview.PageCount();
        SaveWindowPicture(preview, "print_preview_duty_plan");
        QTest::keyClick(&preview, Qt::Key_Return);
    });
    hub.ShowPreview(grid, table.Title(), nullptr);
    ASSERT_GE(pages, 1);
    EXPECT_EQ(PdfPages(pdf), pages);
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("Plan dyżurów"));
    const QString text = PdfText(pdf);
    const QString area = QString::fromStdString(Cp1250ToUtf8(doc.Dyzurowanie.Rejony[0].Name)).trimmed();
    EXPECT_TRUE(text.contains(area)) << area.toStdString();
}
