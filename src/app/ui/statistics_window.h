#pragma once

#include "app/tables/statistics_table.h"
#include "app/ui/kordat_window.h"

class QToolButton;
class TCellEdiWidget;

// "Statystyka obciążeń nauczycieli" (Tffdstat): every teacher's duties and
// minutes, as figures and bars.
class StatisticsWindow final : public KordatWindow {
public:
    static constexpr int HelpContextNumber = 230;

    explicit StatisticsWindow(AppContext& app, QWidget* parent = nullptr);

    void ShowLoadStatistics(int teacher);

    StatisticsTable& Table() { return table_; }
    TCellEdiWidget* GridWidget() const { return grid_; }

protected:
    void Build() override;
    void Reload() override;

private:
    TCellEdi& Grid();

    StatisticsTable table_;
    TCellEdiWidget* grid_ = nullptr;
    QToolButton* print_ = nullptr;
};
