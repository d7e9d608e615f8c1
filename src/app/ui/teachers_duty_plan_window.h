#pragma once

#include "app/tables/teachers_duty_plan_table.h"
#include "app/ui/kordat_window.h"

class QToolButton;
class TCellEdiWidget;

// "Plan dyżurów nauczycieli" (Tffdplann): every teacher's area at every
// moment; a click on a duty moves the duty plan there.
class TeachersDutyPlanWindow final : public KordatWindow {
public:
    static constexpr int HelpContextNumber = 210;

    explicit TeachersDutyPlanWindow(AppContext& app, QWidget* parent = nullptr);

    void ShowTeachersDutyPlan(int teacher, int moment);

    TCellEdiWidget* GridWidget() const { return grid_; }

protected:
    void Build() override;
    void Reload() override;

private:
    TCellEdi& Grid();

    TeachersDutyPlanTable table_;
    TCellEdiWidget* grid_ = nullptr;
    QToolButton* print_ = nullptr;
};
