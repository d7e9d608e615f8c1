#include "app/ui/window_hub.h"
#include "grid/cell_edi.h"
#include "grid/ui/print_preview.h"
#include "grid/ui/table_dialogs.h"

#include "support/dialog_driver.h"
#include "support/pdf_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QCheckBox>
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
    ASSERT_TRUE(hub.Grids.ShowPreview);
    ASSERT_TRUE(hub.Grids.ShowForGrid);
    Tffdruk& preview = hub.GridDialogs().Preview();
    WhileShown(preview, [&] {
        preview.EjectAfterTable().setChecked(false);
        preview.Print();
    });
    hub.Grids.ShowPreview(grid, "Plan", nullptr);
    EXPECT_TRUE(preview.JobOpen());

    dialogs.PrinterSetups = {true};
    EXPECT_TRUE(hub.SetupPrinter(nullptr));
    EXPECT_FALSE(preview.JobOpen());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Plan")));
}
