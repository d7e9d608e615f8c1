#pragma once

#include "app/ui/app_context.h"
#include "app/ui/plan_files.h"
#include "app/window_state.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class UpdateReportDialog;

// The main window: small, it holds the file commands and opens the editor
// windows. Closing it asks about unsaved changes and ends the program.
class Tffdmain final : public QMainWindow {
public:
    explicit Tffdmain(AppContext& app);

    Tfdlosa& Files() { return files_; }

    // The plan the first show opens instead of the sample (a file named on
    // the command line); empty for the sample.
    void SetStartFile(const QString& fileName) { startFile_ = fileName; }
    // Called when the window has closed for good: the program ends.
    std::function<void()> OnClosed;

    // Enables or disables the data commands and closes the moments, areas
    // and duty plan windows, so they open again on the new data.
    void EnableDataCommands(bool on);
    // May the current plan be dropped? Asks "Zapisać zmiany na dysku?" when
    // it is modified; Yes saves and allows only when the save succeeded.
    bool AskToSaveChanges();
    bool DataCommandsEnabled() const;
    QString StatusText() const;

    // The commands of the menu and the toolbar.
    void Nowy1Click();
    // "Aktualizuj plan lekcji…": a new timetable under the same duty plan,
    // matched by names, then the report of what no longer holds.
    void AktualizujPlanLekcji1Click();
    UpdateReportDialog* UpdateReport() const { return updateReport_; }
    void Odczytaj1Click();
    void Zapisz1Click();
    void Zapiszpodnownazw1Click();
    void Ustawieniadrukarki1Click();
    void Koniec1Click();
    void Brzmieniamomentwdyurowania1Click();
    void Rejony1Click();
    void Limitygodzindyurowania1Click();
    void Dyury1Click();
    void Info1Click();
    void Spistreci1Click();
    void UndoClick();
    void RedoClick();

    // The history changed (a step, an undo, a save, a new plan): the undo
    // and redo commands name their steps and are enabled when they can act.
    void HistoryChanged();
    QAction* UndoAction() const { return undoAction_; }
    QAction* RedoAction() const { return redoAction_; }
    QToolButton* UndoButton() const { return undoButton_; }
    QToolButton* RedoButton() const { return redoButton_; }

    // Restores a plan from a recovery copy: it opens modified, under its own
    // file name, so "Zapisz" writes it where it belongs. False when the
    // bytes do not load (reported).
    bool RestorePlan(const std::vector<std::uint8_t>& plan, const QString& fileName);
    // Called after the first show has opened its plan: offers the copies of
    // runs that did not end normally.
    std::function<void()> AfterStartLoad;

    static constexpr int HelpContext = 1;
    // The year in the title and the information file's name.
    static constexpr const char* YearText = "2022";

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildToolbar();
    void FormShow();
    void FormActivate();
    void SetStatusText(const QString& text);
    void OpenWindow(WindowId id);
    bool SaveCurrent();

    AppContext& app_;
    Tfdlosa files_;
    QString startFile_;
    bool shownOnce_ = false;

    QMenu* daneMenu_ = nullptr;
    QAction* dyzuryAction_ = nullptr;
    QAction* nowyAction_ = nullptr;
    QAction* updateAction_ = nullptr;
    UpdateReportDialog* updateReport_ = nullptr; // made on first use
    QAction* momentsAction_ = nullptr;
    QAction* areasAction_ = nullptr;
    QAction* limitsAction_ = nullptr;
    QToolButton* momentsButton_ = nullptr;
    QToolButton* areasButton_ = nullptr;
    QToolButton* limitsButton_ = nullptr;
    QToolButton* dutyPlanButton_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QToolButton* undoButton_ = nullptr;
    QToolButton* redoButton_ = nullptr;
    QLabel* status_ = nullptr;
    bool dataEnabled_ = false;
};
