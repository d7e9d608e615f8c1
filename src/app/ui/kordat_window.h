#pragma once

#include "app/ui/app_context.h"
#include "app/window_state.h"

#include <QWidget>

// A modeless window of the program. It is created once at start and lives
// for the run; closing it hides it, so it keeps its contents and layout for
// the next opening. F1 opens its help page. It keeps its place and size in
// the plan's window-state record `id` and hears of a replaced plan: it
// registers both with the hub when it is created. Ctrl+Z undoes the plan's
// last step in it, Ctrl+Y and Ctrl+Shift+Z redo one.
//
// A hidden window costs nothing at start: contents that need the document are
// built on the first show (EnsureBuilt), so start-up stays as quick as a bare
// main window.
class KordatWindow : public QWidget {
public:
    KordatWindow(AppContext& app, int helpContext, WindowId id, QWidget* parent = nullptr);

    int HelpContext() const { return helpContext_; }
    WindowId Id() const { return id_; }

    // Shows the window on top of the others, building it first if needed.
    void Open();

    // The document was replaced as a whole (a plan was loaded or the wizard
    // rebuilt it). A window that was built re-reads it; one never shown
    // waits for its first show.
    void PlanReplaced();
    // The plan's data changed in place (an undo or a redo): a window that
    // was built shows it again, keeping its cursor and layout.
    void DataChanged();

protected:
    AppContext& app_;

    // Builds the contents on the first show.
    virtual void Build() {}
    // Re-reads the document after PlanReplaced; only called once built.
    virtual void Reload() {}
    // Shows the data again after DataChanged; only called once built.
    virtual void Reshow() { update(); }
    // Open has shown the window: it shows what changed while it was hidden.
    virtual void Opened() {}
    bool IsBuilt() const { return built_; }
    void EnsureBuilt();

    void showEvent(QShowEvent* event) override;

private:
    int helpContext_;
    WindowId id_;
    bool built_ = false;
};
