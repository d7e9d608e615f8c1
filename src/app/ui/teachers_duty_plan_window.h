#pragma once

#include "app/tables/teachers_duty_plan_table.h"
#include "app/ui/table_view_window.h"

// "Plan dyżurów nauczycieli" (Tffdplann): every teacher's area at every
// moment; a click on a duty moves the duty plan there.
class TeachersDutyPlanWindow final : public TableViewWindow {
public:
    static constexpr int HelpContextNumber = 210;

    explicit TeachersDutyPlanWindow(AppContext& app, QWidget* parent = nullptr);

    void ShowTeachersDutyPlan(int teacher, int moment);

protected:
    // "Drukuj karty nauczycieli" and "Kalendarz dyżurów" (the teacher in the
    // cursor's column, or all of them).
    bool AddPanelItems(QHBoxLayout& panel) override;
    TableContent& Content() override { return table_; }
    void InstallEvents(TCellEdi& grid) override;

private:
    TeachersDutyPlanTable table_;
};
