#pragma once

#include "app/tables/duty_plan_table.h"
#include "app/ui/kordat_window.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TablePane;
class TCellEdiWidget;

// "Plan dyżurów" (Tffddyzur): the duty plan's grid with its toolbar, the
// Automat box and the five view buttons that keep the views on the cursor.
// Its commands are the table's; the window shows them and keeps the views in
// step.
class DutyPlanWindow final : public KordatWindow {
public:
    static constexpr int HelpContextNumber = 200;
    static constexpr int ViewButtonCount = 5;

    explicit DutyPlanWindow(AppContext& app, QWidget* parent = nullptr);

    // Sizes the grid to the table, enables the commands that need a cell,
    // recomputes the load and shows the window with the grid focused.
    void ShowDutyPlan();
    // Every view whose button is down follows the cursor; a view whose
    // button is up closes.
    void RefreshLinkedViews();
    // The duty data changed: every open view shows it anew, then the linked
    // views follow the cursor.
    void DutiesChanged();

    DutyPlanTable& Table() { return table_; }
    TCellEdiWidget* GridWidget() const;
    QToolButton* CommandButton(int i) const { return commands_[static_cast<std::size_t>(i)]; }
    QToolButton* ViewButton(int i) const { return views_[static_cast<std::size_t>(i)]; }
    QCheckBox* AutomatBox() const { return automat_; }
    // "Tylko puste komórki": automatic filling keeps the teachers entered.
    QCheckBox* OnlyEmptyBox() const { return onlyEmpty_; }

    // The toolbar, in the form's order: "Zapisz", "Wpisz nieautomatycznie",
    // "Usuń", "Wpisz automatycznie", "Zakaz wpisu", then "Optymalizuj" and
    // "Dlaczego puste?", then "Opcje", "Drukuj", "Koniec".
    enum Command { Save, EnterByHand, Delete, Fill, Ban, Optimise, WhyEmpty, Options, Print, Close, CommandCount };

    // The line under the grid that tells what "Optymalizuj" or the last
    // automatic fill did.
    QLabel* MessageLine() const { return message_; }
    // Why the cursor cell is empty; shown while "Dlaczego puste?" is down.
    QLabel* DiagnosisPanel() const { return diagnosis_; }
    // "Co zmienić?" in that panel: the limits advisor's proposal over the
    // selection (the whole plan when only the cursor cell is selected), to
    // accept as one undoable change or dismiss.
    QPushButton* AdviseButton() const { return advise_; }

protected:
    void Build() override;
    void Reload() override;
    void Reshow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    TCellEdi& Grid();
    void RunCommand(Command command);
    // The Automat box, the commands enabled as the plan allows, the message
    // and the diagnosis as they stand.
    void ShowCommandStates();
    void MoveCursor(int area, int moment);
    void UseDialogs();
    void RunOptimiser();
    void RunAdvisor();
    void ShowDiagnosis();

    DutyPlanTable table_;
    TablePane* pane_ = nullptr;
    std::array<QToolButton*, CommandCount> commands_{};
    std::array<QToolButton*, ViewButtonCount> views_{};
    QCheckBox* automat_ = nullptr;
    QCheckBox* onlyEmpty_ = nullptr;
    QFrame* diagnosisPanel_ = nullptr;
    QLabel* diagnosis_ = nullptr;
    QPushButton* advise_ = nullptr;
    QLabel* message_ = nullptr;
    // The last time limit and weak choice, for the next run of the optimiser
    // and of the advisor.
    OptimiserSettings optimiserChoice_;
};
