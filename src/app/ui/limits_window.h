#pragma once

#include "app/tables/limits_table.h"
#include "app/ui/table_window.h"

// "Limity dyżurów": every teacher's weekly lessons, his two duty limits beside
// the load he holds, and his banned moments; a column title sorts the rows.
class Tffdnaucz final : public TableWindow {
public:
    static constexpr int HelpContextId = 130;

    explicit Tffdnaucz(AppContext& app, QWidget* parent = nullptr);

    // Opens the window, or shows it again: the load recounted, the rows
    // recounted (teacher order again when the number of teachers changed),
    // the grid focused.
    void ShowLimits() { Open(); }

    const LimitsTable& Table() const { return table_; }

protected:
    TableContent& Content() override { return table_; }
    void Build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    LimitsTable table_;
};
