/*
 * Fills the statistics table of a table view window and refreshes it when duties change, when the
 * plan reloads, or when the hub asks for one teacher's load.
 */
#include "app/ui/statistics_window.h"

#include "app/ui/window_hub.h"
#include "grid/cell_edi.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

StatisticsWindow::StatisticsWindow(AppContext& app, QWidget* parent)
    : TableViewWindow(app, HelpContextNumber, WindowId::Statistics, QStringLiteral("Koniec"),
                      AppearanceScope{true, false, false, false}, 40, parent),
      table_(app.Doc)
{
    setWindowTitle(ToQString(table_.Title()));
    resize(427, 273);
    // Routes the hub's request for a teacher's load to this window.
    app_.Hub.Duty.ShowLoadStatistics = [this](int teacher) { ShowLoadStatistics(teacher); };
}

void StatisticsWindow::ShowChangedDuties()
{
    // Refills the table for the grid's Kurx, then repaints the viewport so the new figures show.
    table_.Show(Grid(), Grid().Kurx());
    GridWidget()->viewport()->update();
}

void StatisticsWindow::Reload()
{
    TableViewWindow::Reload();
    table_.Show(Grid(), -1); // the load of the plan now open
}

void StatisticsWindow::ShowLoadStatistics(int teacher)
{
    EnsureBuilt();
    table_.Show(Grid(), teacher);
    ShowView();
}
