#pragma once

#include "app/ui/kordat_window.h"
#include "platform/color.h"

#include <functional>

class QHBoxLayout;
class QStatusBar;
class TableContent;
class TablePane;
class TCellEdi;
class TCellEdiWidget;
class TKolor;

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
    // The toolbar's common buttons: "Zapisz" (when the plan can be saved
    // from here) first, "Drukuj" and "Koniec" after the editor's own.
    void AddSaveButton(QHBoxLayout& tools);
    void AddPrintAndClose(QHBoxLayout& tools);
    // The colour box after the buttons; a picked colour goes to `pick`.
    TKolor* AddColourPicker(QHBoxLayout& tools, std::function<void(TColor)> pick);
    // Every opening recounts the rows, repaints every cell and focuses the grid.
    void Opened() override;
    void Reload() override;
    // An undo or redo: the rows are counted again and every cell repainted.
    void Reshow() override;

    TablePane* pane_ = nullptr;
};
