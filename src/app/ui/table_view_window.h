#pragma once

#include "grid/ui/appearance_dialog.h"
#include "app/ui/kordat_window.h"

class QHBoxLayout;
class TableContent;
class TablePane;
class TCellEdi;
class TCellEdiWidget;

// A read-only view that follows the duty plan: a top panel with "Drukuj" and
// a close button over the table's grid. It stays above the other windows and
// shows without taking the focus from the window that opened it. Subclasses
// add their panel items and grid events and fill their hub slot.
class TableViewWindow : public KordatWindow {
public:
    TCellEdiWidget* GridWidget() const;

protected:
    TableViewWindow(AppContext& app, int helpContext, WindowId id, QString closeText, AppearanceScope appearance,
                    int panelHeight, QWidget* parent);

    // The view's table, first asked for when the window is built.
    virtual TableContent& Content() = 0;
    // Items after the close button; returns whether they fill the rest of the panel.
    virtual bool AddPanelItems(QHBoxLayout& panel) { return false; }
    // Events of the grid beside the table's own; installed anew after a load.
    virtual void InstallEvents(TCellEdi& grid) {}
    // Whether Esc in the grid closes the view (and goes no further).
    virtual bool EscapeCloses() const { return false; }
    // "Drukuj": the print preview of the view's grid.
    virtual void Print();
    // The duty data changed while the view is open: it shows the plan as it
    // is now. The table reads the plan as it paints, so a repaint does.
    virtual void ShowChangedDuties();

    TCellEdi& Grid();
    TablePane& Pane() { return *pane_; }
    // Shows the view when hidden, repaints it when shown; the grid takes the focus.
    void ShowView();

    void Build() override;
    void Reload() override;
    void Reshow() override;

private:
    QString closeText_;
    AppearanceScope appearance_;
    int panelHeight_;
    TablePane* pane_ = nullptr;
};
