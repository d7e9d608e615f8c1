#pragma once

#include "app/tables/moments_table.h"
#include "app/ui/table_window.h"

class QToolButton;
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

    TCellEdiWidget* CellEdi1 = nullptr;
    TKolor* Kolor1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Zapisz"
    QToolButton* SpeedButton2 = nullptr; // "Jak w planie lekcji"
    QToolButton* SpeedButton3 = nullptr; // "Drukuj"
    QToolButton* SpeedButton4 = nullptr; // "Koniec"

protected:
    void Build() override;
    void changeEvent(QEvent* event) override;

private:
    MomentsTable table_;
};
