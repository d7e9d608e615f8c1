#pragma once

#include "app/tables/moments_table.h"
#include "app/ui/table_window.h"

class TKolor;

// "Momenty dyżurowania": names, lengths, long-break marks and colours of the
// duty moments, one row per lesson slot of the week.
class Tffdmomenty final : public TableWindow {
public:
    static constexpr int HelpContextId = 110;

    explicit Tffdmomenty(AppContext& app, QWidget* parent = nullptr);

    // Opens the window on the current moments: rows recounted, every cell
    // repainted, the grid focused.
    void ShowMomentsWindow() { Open(); }

    // The colour box that colours the selected moments.
    TKolor* ColourPicker() const { return colours_; }

protected:
    TableContent& Content() override { return table_; }
    void Build() override;
    void changeEvent(QEvent* event) override;

private:
    MomentsTable table_;
    TKolor* colours_ = nullptr;
};
