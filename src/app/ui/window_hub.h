#pragma once

#include "app/new_plan_wizard.h"
#include "app/tables/mini_edi.h"
#include "app/ui/duty_links.h"
#include "app/window_state.h"
#include "grid/ui/appearance_dialog.h"
#include "model/wektor.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KordatWindow;
class QPrinter;
class TableDialogs;
class TCellEdi;

// The one place where windows reach each other. KordatApp creates every
// window once; each registers itself under its window-state record when it is
// created and fills the slots it serves. A window that needs another asks the
// hub, and no window includes another window's header.
class WindowHub {
public:
    WindowHub();
    ~WindowHub();
    WindowHub(const WindowHub&) = delete;
    WindowHub& operator=(const WindowHub&) = delete;

    // `window` keeps its place and size in the plan file's record `id`.
    void Register(WindowId id, QWidget* window);
    QWidget* Window(WindowId id) const { return windows_[Index(id)]; }

    // A window told when the document is replaced as a whole.
    void AddPlanListener(KordatWindow* window);
    // Every listener re-reads the document.
    void PlanReplaced();
    // The plan's data changed in place (an undo or a redo): every window,
    // registered or listening, shows it again, and the views follow the
    // duty plan's cursor.
    void DataChanged();
    // A command changed the plan: every window shows the data again, the
    // views keep their subjects. What `ShowChangedData` asks is done once,
    // when the event loop is next free, however many steps came before.
    void ShowChangedData();
    void ShowChangedDataLater();

    // The windows take the places and sizes of the loaded plan's records
    // (already checked against the desktop while loading). A record with no
    // size (a plan that never kept one) leaves its window as it is.
    void ApplyStates(const TStanyOkien& states);
    // Every registered window's current place and size into its record;
    // records of windows not registered stay as they are.
    void StoreStates(TStanyOkien& states) const;

    // The duty plan window, its lists and the views that follow it.
    DutyLinks Duty;
    // "Zapisz" of a table window: saves the plan under its current name (the
    // plan-file module fills it).
    std::function<void()> SavePlan;
    // The room picker: edits an area's `rooms` in place; false when the user
    // cancelled (the room picker fills it).
    std::function<bool(TUCharWektor& rooms)> PickRooms;

    // Shows (or refreshes) the duty plan window.
    void ShowDutyPlan() { CallSlot(Duty.ShowDutyPlan); }
    // The views follow the duty plan's cursor.
    void RefreshLinkedViews() { CallSlot(Duty.RefreshLinkedViews); }
    // Hides a view when it is registered.
    void CloseWindow(WindowId id);
    // Whether a registered window is showing.
    bool IsShowing(WindowId id) const;

    // The typing editor every editor window shares: it remembers the cell
    // last typed into across windows.
    TMiniEdi& Typing() { return typing_; }

    // The plan-file commands the new-plan wizard runs (the plan-file module
    // fills them): the open dialog of a file kind and the load (true also
    // when the dialog was cancelled); save under a name the user picks; the
    // file last chosen in the timetable dialog and the current plan file.
    std::function<TimetableOpen(int kind)> OpenPlanFile;
    std::function<bool()> SavePlanFileAs;
    std::function<QString()> TimetableFileName;
    std::function<QString()> PlanFileName;

    // The print preview of `grid` under `title` (Windows-1250), modal over
    // `parent`'s window; returns the title as the user left it, for the
    // window to offer next time.
    std::string ShowPreview(TCellEdi& grid, const std::string& title, QWidget* parent);
    // The table appearance dialog for `grid`, modal over `parent`'s window.
    void ShowAppearance(TCellEdi& grid, const AppearanceScope& scope, QWidget* parent);

    // The printer every table prints on: the one chosen in "Ustawienia
    // drukarki", at first the system's default (a PDF file without one).
    QPrinter& Printer();
    // The print preview and the appearance dialog every table shares, on
    // Printer(); made on first use.
    TableDialogs& GridDialogs();
    // Told once when the dialogs are made (the application adds F1 help).
    std::function<void(TableDialogs&)> GridDialogsMade;
    // "Ustawienia drukarki": the printer set-up, after the preview has let go
    // of a job it kept open for a shared sheet. False when cancelled.
    bool SetupPrinter(QWidget* parent);

    // Commands of windows that the main window runs; empty until the window
    // that provides one is created.
    // The new-plan wizard: true when it rebuilt the plan.
    std::function<bool()> RunNewPlanWizard;
    // The information text: `always` shows it every time, otherwise only
    // when it has never been shown.
    std::function<void(bool always)> ShowInfoWindow;

private:
    static std::size_t Index(WindowId id) { return static_cast<std::size_t>(id); }

    std::vector<KordatWindow*> ShownWindows() const;

    std::array<QPointer<QWidget>, WindowCount> windows_{};
    std::vector<QPointer<KordatWindow>> listeners_;
    // The later showing of changed data: due once, and never after the hub.
    bool changedDataDue_ = false;
    QObject changedDataContext_;
    std::unique_ptr<QPrinter> printer_;
    TMiniEdi typing_;
    // Goes before the printer it prints on.
    std::unique_ptr<TableDialogs> gridDialogs_;
};

// The virtual desktop spanning every screen, as stored window positions are
// checked against it.
TRect VirtualDesktop();
