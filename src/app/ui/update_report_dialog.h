#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
struct AppContext;
struct TimetableUpdate;

// "Raport aktualizacji": what "Aktualizuj plan lekcji" found, one line each;
// a line of a duty that no longer holds puts the duty plan's cursor on its
// cell. "Napraw" refills the broken and empty cells with as few changes as
// possible (RepairDutyPlan) and says what it did.
class UpdateReportDialog final : public QDialog {
public:
    static constexpr int HelpContextId = 60;

    UpdateReportDialog(AppContext& app, QWidget* parent);

    // Shows the report of the update just made, the duty plan with the
    // cursor on the first duty that no longer holds.
    void ShowReport(const TimetableUpdate& update);
    // "Napraw".
    void Repair();

    QListWidget* Lines() const { return lines_; }
    QPushButton* RepairButton() const { return repair_; }
    QCheckBox* WeakBox() const { return weak_; }
    QLabel* RepairLine() const { return repairLine_; }

private:
    void ShowCell(int row);

    AppContext& app_;
    QListWidget* lines_ = nullptr;
    QCheckBox* weak_ = nullptr;
    QPushButton* repair_ = nullptr;
    QLabel* repairLine_ = nullptr;
};
