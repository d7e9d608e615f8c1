#pragma once

#include "app/tables/micro_plan_table.h"
#include "app/ui/table_view_window.h"

class QLabel;
class QToolButton;

// A micro plan (Tffddysp): one teacher's, room's or area's week under a
// heading, with "Drukuj", "Koniec" and "Zakaz dyżurowania". Five of them
// exist, one per kind; each fills its own ShowMicroPlan slot on the hub.
class MicroPlanWindow final : public TableViewWindow {
public:
    static constexpr int HelpContextNumber = 220;
    static constexpr int PanelHeight = 41;

    MicroPlanWindow(AppContext& app, MicroPlanKind kind, QWidget* parent = nullptr);

    // Fills the view for (mode, index, moment) and shows it.
    void ShowMicroPlan(int mode, int index, int moment);

    MicroPlanTable& Table() { return table_; }
    QLabel* Heading() const { return heading_; }
    QToolButton* BanButton() const { return ban_; }

protected:
    TableContent& Content() override { return table_; }
    bool AddPanelItems(QHBoxLayout& panel) override;
    void InstallEvents(TCellEdi& grid) override;
    bool EscapeCloses() const override { return true; }
    void Reload() override;
    void ShowChangedDuties() override;
    // A printout carries the heading of what the view shows.
    void Print() override;

private:
    const TeacherLoad* DutyPlanLoad() const;
    // On opening: the titles column and the window grow to show the whole
    // week, every title and the whole heading.
    void FitWeekAndHeading();
    void ShowHeading();

    MicroPlanTable table_;
    QLabel* heading_ = nullptr;
    QToolButton* ban_ = nullptr;
};
