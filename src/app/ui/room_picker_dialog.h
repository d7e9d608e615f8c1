#pragma once

#include "app/tables/room_picker.h"

#include <QDialog>

class QLabel;
class QPushButton;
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

    // The rooms chosen for the area (left) and the others (right).
    TCellEdiWidget* ChosenList() const { return chosen_; }
    TCellEdiWidget* OtherList() const { return others_; }
    // "<<" takes the other list's cursor room, ">>" gives the chosen one back.
    QPushButton* IncludeButton() const { return include_; }
    QPushButton* ExcludeButton() const { return exclude_; }
    // The letters typed so far.
    QLabel* FilterLabel() const { return filter_; }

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
    TCellEdiWidget* chosen_ = nullptr;
    TCellEdiWidget* others_ = nullptr;
    QPushButton* include_ = nullptr;
    QPushButton* exclude_ = nullptr;
    QLabel* filter_ = nullptr;
};
