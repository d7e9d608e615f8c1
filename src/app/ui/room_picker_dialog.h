#pragma once

#include "app/tables/room_picker.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;
class TCellEdiWidget;
struct AppContext;

// The room picker "Uzupełnianie zasobów", shown as "Sale": the rooms chosen
// for an area on the left, the others on the right, narrowed by typing up to
// three letters. Modal; Esc cancels, Enter and "Zamknij" accept.
class Tffdodaj final : public QDialog {
public:
    static constexpr int HelpContextId = 120;

    explicit Tffdodaj(AppContext& app, QWidget* parent = nullptr);

    // Edits `rooms` in place; false when the user cancelled with Esc.
    bool PickRooms(TUCharWektor& rooms);

    TCellEdiWidget* CellEdi1 = nullptr; // "Wybrane"
    TCellEdiWidget* CellEdi2 = nullptr; // "Wszystkie"
    QPushButton* Button1 = nullptr; // "<<"
    QPushButton* Button2 = nullptr; // ">>"
    QToolButton* SpeedButton1 = nullptr; // "Zamknij"
    QLabel* Label1 = nullptr;

    const RoomPicker& Picker() const { return picker_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebuild();
    void Include();
    void Exclude();

    RoomPicker picker_;
    RoomListTable chosenTable_;
    RoomListTable othersTable_;
};
