#pragma once

#include "app/ui/kordat_window.h"

class QHBoxLayout;
class QStatusBar;
class TableContent;
class TablePane;
class TCellEdi;
class TCellEdiWidget;

// An editor: a modeless window of one table, a toolbar of glyph buttons over
// the table's grid (range selection, sizing), optionally a status bar. Esc
// closes it; a replaced plan rebinds the table.
class TableWindow : public KordatWindow {
public:
    TCellEdiWidget* GridWidget() const;

protected:
    TableWindow(AppContext& app, int helpContext, WindowId id, QWidget* parent);

    // The editor's table, first asked for when the window is built.
    virtual TableContent& Content() = 0;

    TCellEdi& Grid();
    // Builds the pane with a toolbar of `height` pixels, for the window to
    // fill left to right; the corner cell opens the appearance dialog with
    // `perColumn`.
    QHBoxLayout& BuildPane(int toolbarHeight, bool perColumn);
    // A status bar under the grid.
    QStatusBar* AddStatusBar();
    // Every opening recounts the rows, repaints every cell and focuses the grid.
    void Opened() override;
    void Reload() override;
    // An undo or redo: the rows are counted again and every cell repainted.
    void Reshow() override;

    TablePane* pane_ = nullptr;
};
