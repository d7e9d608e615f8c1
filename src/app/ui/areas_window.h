#pragma once

#include "app/tables/areas_table.h"
#include "app/ui/table_window.h"

class QToolButton;
class TKolor;
class Tffdodaj;

// "Rejony dyżurów": the duty areas with their names, colours and rooms. Adding
// or removing an area adds or removes its column of the duty plan; the rooms
// are chosen in the room picker.
class Tffdrejon final : public TableWindow {
public:
    static constexpr int HelpContextId = 120;

    // `picker` chooses an area's rooms; it must outlive the window.
    Tffdrejon(AppContext& app, Tffdodaj& picker, QWidget* parent = nullptr);

    // Opens the window on the current areas: rows recounted, every cell
    // repainted, the grid focused.
    void ShowAreasWindow() { Open(); }

    TCellEdiWidget* CellEdi1 = nullptr;
    TKolor* Kolor1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Zapisz"
    QToolButton* SpeedButton2 = nullptr; // "Dodaj rejon"
    QToolButton* SpeedButton3 = nullptr; // "Usuń rejon"
    QToolButton* SpeedButton4 = nullptr; // "Drukuj"
    QToolButton* SpeedButton5 = nullptr; // "Koniec"

protected:
    void Build() override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Tffdodaj& picker_;
    AreasTable table_;
};
