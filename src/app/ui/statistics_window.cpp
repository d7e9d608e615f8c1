#include "app/ui/statistics_window.h"

#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"

StatisticsWindow::StatisticsWindow(AppContext& app, QWidget* parent)
    : TableViewWindow(app, HelpContextNumber, WindowId::Statistics, QStringLiteral("Koniec"),
                      AppearanceScope{true, false, false, false}, 40, parent),
      table_(app.Doc)
{
    setWindowTitle(ToQString(table_.Title()));
    resize(427, 273);
    app_.Hub.Duty.ShowLoadStatistics = [this](int teacher) { ShowLoadStatistics(teacher); };
}

void StatisticsWindow::ShowLoadStatistics(int teacher)
{
    EnsureBuilt();
    table_.Show(Grid(), teacher);
    ShowView();
}
