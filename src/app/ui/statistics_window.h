#pragma once

#include "app/tables/statistics_table.h"
#include "app/ui/table_view_window.h"

// "Statystyka obciążeń nauczycieli" (Tffdstat): every teacher's duties and
// minutes, as figures and bars.
class StatisticsWindow final : public TableViewWindow {
public:
    static constexpr int HelpContextNumber = 230;

    explicit StatisticsWindow(AppContext& app, QWidget* parent = nullptr);

    void ShowLoadStatistics(int teacher);

    StatisticsTable& Table() { return table_; }

protected:
    TableContent& Content() override { return table_; }
    void Reload() override;
    void ShowChangedDuties() override;

private:
    StatisticsTable table_;
};
