#pragma once

#include "app/tables/areas_table.h"
#include "app/ui/table_window.h"

class QStatusBar;
class TKolor;

// "Rejony dyżurów": the duty areas with their names, colours and rooms. Adding
// or removing an area adds or removes its column of the duty plan; the rooms
// are chosen in the room picker, reached through the hub.
class Tffdrejon final : public TableWindow {
public:
    static constexpr int HelpContextId = 120;

    explicit Tffdrejon(AppContext& app, QWidget* parent = nullptr);

    // Opens the window on the current areas: rows recounted, every cell
    // repainted, the grid focused.
    void ShowAreasWindow() { Open(); }

    // The colour box that colours the selected areas.
    TKolor* ColourPicker() const { return colours_; }
    // The line that names the rooms of the area under the cursor.
    QStatusBar* StatusBar() const { return status_; }

protected:
    TableContent& Content() override { return table_; }
    void Build() override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AreasTable table_;
    TKolor* colours_ = nullptr;
    QStatusBar* status_ = nullptr;
};
