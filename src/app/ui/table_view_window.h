#pragma once

#include "app/ui/grid_dialog_links.h"
#include "app/ui/kordat_window.h"
#include "app/window_state.h"

#include <string>

class QHBoxLayout;
class QToolButton;
class TableContent;
class TCellEdiWidget;

// A read-only view: a top panel with "Drukuj" and a close button over the
// table's grid, which lives in the plan's window state `id`. It stays above
// the other windows and shows without taking the focus from the window that
// opened it. Subclasses add their panel items and grid events and fill their
// hub slot.
class TableViewWindow : public KordatWindow {
public:
    TCellEdiWidget* GridWidget() const { return grid_; }

protected:
    // `table` may be a member not yet constructed: it is first used on Build.
    TableViewWindow(AppContext& app, int helpContext, WindowId id, TableContent& table, QString closeText,
                    GridAppearanceFlags appearance, int panelHeight, QWidget* parent);

    // Items after the close button; returns whether they fill the rest of the panel.
    virtual bool AddPanelItems(QHBoxLayout& panel) { return false; }
    // Events of the grid beside the table's own; installed anew after a load.
    virtual void InstallEvents(TCellEdi& grid) {}
    // Whether Esc in the grid closes the view (and goes no further).
    virtual bool EscapeCloses() const { return false; }
    // The title a printout carries, Windows-1250: the window's own.
    virtual std::string PrintTitle() const;

    TCellEdi& Grid();
    // Shows the view when hidden, repaints it when shown; the grid takes the focus.
    void ShowView();

    void Build() override;
    void Reload() override;
    void Reshow() override;

    TCellEdiWidget* grid_ = nullptr;

private:
    WindowId id_;
    TableContent& table_;
    QString closeText_;
    GridAppearanceFlags appearance_;
    int panelHeight_;
    QToolButton* print_ = nullptr;
};
