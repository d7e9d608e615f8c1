#pragma once

#include "app/ui/kordat_window.h"
#include "app/window_state.h"

class QHBoxLayout;
class QStatusBar;
class QVBoxLayout;
class TableContent;
class TCellEdiWidget;

// A modeless window of one table: a toolbar on top, the table's grid (the one
// the plan keeps for the window) below it, optionally a status bar. Esc closes
// it; a replaced plan rebinds the table.
class TableWindow : public KordatWindow {
protected:
    // `table` is the derived window's member; it is first used in Build.
    TableWindow(AppContext& app, int helpContext, WindowId id, TableContent& table, QWidget* parent);

    TCellEdi& Grid();
    // The toolbar of `height` pixels, for the window to fill left to right.
    QHBoxLayout& AddToolbar(int height);
    // Binds the table to the grid and shows it below the toolbar with range
    // selection and sizing; the corner cell opens the appearance dialog with
    // `perColumn` when the hub offers it.
    TCellEdiWidget* AddGrid(bool perColumn, bool withStatusBar);
    // Every opening recounts the rows, repaints every cell and focuses the grid.
    void Opened() override;
    void Reload() override;
    // An undo or redo: the rows are counted again and every cell repainted.
    void Reshow() override;

    TCellEdiWidget* gridWidget_ = nullptr;
    QStatusBar* statusBar_ = nullptr;

private:
    WindowId id_;
    TableContent& table_;
    QVBoxLayout* layout_ = nullptr;
};
