#include "app/ui/teachers_duty_plan_window.h"

#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"
#include "grid/cell_edi.h"

TeachersDutyPlanWindow::TeachersDutyPlanWindow(AppContext& app, QWidget* parent)
    : TableViewWindow(app, HelpContextNumber, WindowId::TeachersDutyPlan, QStringLiteral("Zamknij"),
                      AppearanceScope{true, false, false, false}, 40, parent),
      table_(app.Doc)
{
    setWindowTitle(ToQString(table_.Title()));
    resize(427, 273);
    app_.Hub.Duty.ShowTeachersDutyPlan = [this](int teacher, int moment) { ShowTeachersDutyPlan(teacher, moment); };
}

void TeachersDutyPlanWindow::InstallEvents(TCellEdi& grid)
{
    grid.OnAkcja = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button, TShiftState) {
        if (const auto target = table_.Action(x, y, key, button))
            CallSlot(app_.Hub.Duty.MoveDutyPlanCursor, target->Area, target->Moment);
    };
}

void TeachersDutyPlanWindow::ShowTeachersDutyPlan(int teacher, int moment)
{
    EnsureBuilt();
    table_.Show(Grid(), teacher, moment);
    ShowView();
}
