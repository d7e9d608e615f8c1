#pragma once

#include "app/tables/mini_edi.h"
#include "app/window_state.h"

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
class TCellEdi;

// The one place where windows reach each other. The main window creates every
// window and registers those that keep a state record in the plan file; a
// window that needs another asks the hub, and no window includes another
// window's header.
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

    // The windows take the places and sizes of the loaded plan's records
    // (already checked against the desktop while loading). A record with no
    // size (a plan that never kept one) leaves its window as it is.
    void ApplyStates(const TStanyOkien& states);
    // Every registered window's current place and size into its record;
    // records of windows not registered stay as they are.
    void StoreStates(TStanyOkien& states) const;

    // The printer every table prints on: the one chosen in "Ustawienia
    // drukarki", at first the system's default (a PDF file without one).
    QPrinter& Printer();

    // Whether a registered window is showing; closes it when it is.
    bool IsShowing(WindowId id) const;
    void CloseWindow(WindowId id);

    // The typing editor every editor window shares: it remembers the cell
    // last typed into across windows.
    TMiniEdi& Typing() { return typing_; }

    // Commands of windows that other windows run; empty until the window
    // that provides one is created. A caller leaves out a command whose
    // service is not set.
    //
    // The new-plan wizard: true when it rebuilt the plan.
    std::function<bool()> RunNewPlanWizard;
    // The information text: `always` shows it every time, otherwise only
    // when it has never been shown.
    std::function<void(bool always)> ShowInfoWindow;
    // The main window's plan-file commands: save under the current name
    // ("Zapisz"); the open dialog of a file kind and the load (true also when
    // the dialog was cancelled); save under a name the user picks.
    std::function<bool()> SavePlanFile;
    std::function<bool(int kind)> OpenPlanFile;
    std::function<bool()> SavePlanFileAs;
    // The file last chosen in the timetable dialog, and the current plan file.
    std::function<QString()> TimetableFileName;
    std::function<QString()> PlanFileName;
    // A micro-plan view (TeacherMicroPlan, AreaMicroPlan, RoomMicroPlan,
    // WhoIsOnDuty, WhereOnDuty) in a mode for a teacher, room or area, its
    // cursor on a moment (10000: none).
    std::function<void(WindowId view, int mode, int index, int moment)> ShowMicroPlan;
    // The print preview of a grid under a title.
    std::function<void(TCellEdi& grid, const std::string& title)> ShowPreview;
    // The table appearance dialog for a grid.
    std::function<void(TCellEdi& grid, bool perColumn, bool allowFixedCols, bool allowFixedRows, bool allowJustVert)>
        ShowForGrid;

private:
    static std::size_t Index(WindowId id) { return static_cast<std::size_t>(id); }

    std::array<QPointer<QWidget>, WindowCount> windows_{};
    std::vector<QPointer<KordatWindow>> listeners_;
    std::unique_ptr<QPrinter> printer_;
    TMiniEdi typing_;
};

// The virtual desktop spanning every screen, as stored window positions are
// checked against it.
TRect VirtualDesktop();
