#pragma once

#include "app/tables/micro_plan_table.h"
#include "app/ui/kordat_window.h"

class QLabel;
class QToolButton;
class TCellEdiWidget;

// A micro plan (Tffddysp): one teacher's, room's or area's week under a
// heading, with "Drukuj", "Zakaz dyżurowania" and "Koniec". Five of them
// exist, one per kind; each fills its own ShowMicroPlan slot on the hub.
class MicroPlanWindow final : public KordatWindow {
public:
    static constexpr int HelpContextNumber = 220;

    MicroPlanWindow(AppContext& app, MicroPlanKind kind, QWidget* parent = nullptr);

    // Fills the view for (mode, index, moment) and shows it.
    void ShowMicroPlan(int mode, int index, int moment);

    MicroPlanTable& Table() { return table_; }
    TCellEdiWidget* GridWidget() const { return grid_; }
    QLabel* Heading() const { return heading_; }
    QToolButton* BanButton() const { return ban_; }

protected:
    void Build() override;
    void Reload() override;

private:
    TCellEdi& Grid();

    MicroPlanTable table_;
    TCellEdiWidget* grid_ = nullptr;
    QLabel* heading_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* ban_ = nullptr;
};
