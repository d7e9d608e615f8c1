#pragma once

#include "app/new_plan_wizard.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// "Nowy plik planu dyżurów" (Tffdnowy): a new duty plan from a timetable file in three
// numbered steps: 1 pick the timetable ("Wskaż"), 2 choose what of the
// current duty data to carry over, 3 save the new plan ("Zapisz").
class NewPlanDialog final : public QDialog {
public:
    static constexpr int HelpContextId = 50;

    explicit NewPlanDialog(AppContext& app, QWidget* parent = nullptr);

    // Runs the wizard modally; true when a timetable file was read, so that
    // the plan's data commands can be used. The caller has already asked
    // about unsaved changes.
    bool RunNewPlanWizard();

    // Step 1: "Wskaż" and the timetable file it read.
    QPushButton* PickButton() const { return pick_; }
    QLineEdit* TimetableEdit() const { return timetable_; }
    // Step 2: what of the current duty data to carry over.
    QLabel* CarryText() const { return carryText_; }
    QCheckBox* CarryMoments() const { return carryMoments_; } // "Brzmienia momentów dyżurowania?"
    QCheckBox* CarryAreas() const { return carryAreas_; } // "Listę rejonów?"
    QCheckBox* CarryLimits() const { return carryLimits_; } // "Limity dyżurowania?"
    QCheckBox* CarryDuties() const { return carryDuties_; } // "Plan dyżurów?"
    // Shown after "Wskaż" when the rescue by position would give data to
    // other names; it points to "Aktualizuj plan lekcji".
    QLabel* PositionWarning() const { return positionWarning_; }
    // Step 3: "Zapisz" and the plan file it wrote; "Zamknij".
    QPushButton* SaveButton() const { return save_; }
    QLineEdit* PlanFileEdit() const { return planFile_; }
    QPushButton* CloseButton() const { return close_; }

private:
    // "Wskaż": reads the timetable the user picks.
    void PickTimetable();
    // "Zapisz": saves the new plan under a name the user picks.
    void SaveNewPlan();
    // The boxes as the user left them into the offer, and back.
    void TakeBoxes();
    void ShowBoxes();

    AppContext& app_;
    NewPlanWizard wizard_;
    QLabel* stepOneText_ = nullptr;
    QPushButton* pick_ = nullptr;
    QLineEdit* timetable_ = nullptr;
    QLabel* carryText_ = nullptr;
    QCheckBox* carryMoments_ = nullptr;
    QCheckBox* carryAreas_ = nullptr;
    QCheckBox* carryLimits_ = nullptr;
    QCheckBox* carryDuties_ = nullptr;
    QLabel* positionWarning_ = nullptr;
    QLabel* stepThreeText_ = nullptr;
    QPushButton* save_ = nullptr;
    QLineEdit* planFile_ = nullptr;
    QPushButton* close_ = nullptr;
};
