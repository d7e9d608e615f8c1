#pragma once

#include "app/new_plan_wizard.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// "Nowy plik planu dyżurów": a new duty plan from a timetable file in three
// numbered steps: 1 pick the timetable ("Wskaż"), 2 choose what of the
// current duty data to carry over, 3 save the new plan ("Zapisz").
class Tffdnowy final : public QDialog {
public:
    static constexpr int HelpContextId = 50;

    explicit Tffdnowy(AppContext& app, QWidget* parent = nullptr);

    // Runs the wizard modally; true when a timetable file was read, so that
    // the plan's data commands can be used. The caller has already asked
    // about unsaved changes.
    bool RunNewPlanWizard();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr; // "Wskaż"
    QPushButton* Button2 = nullptr; // "Zapisz"
    QPushButton* Button3 = nullptr; // "Zamknij"
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Brzmienia momentów dyżurowania?"
    QCheckBox* CheckBox2 = nullptr; // "Listę rejonów?"
    QCheckBox* CheckBox3 = nullptr; // "Limity dyżurowania?"
    QCheckBox* CheckBox4 = nullptr; // "Plan dyżurów?"
    // Shown after "Wskaż" when the rescue by position would give data to
    // other names; it points to "Aktualizuj plan lekcji".
    QLabel* PositionWarning = nullptr;

private:
    void Button1Click();
    void Button2Click();
    // The boxes as the user left them into the offer, and back.
    void TakeBoxes();
    void ShowBoxes();

    AppContext& app_;
    NewPlanWizard wizard_;
};
