#pragma once

#include "app/ui/app_context.h"
#include "grid/ui/appearance_dialog.h"
#include "app/window_state.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <string>

class QHBoxLayout;
class QVBoxLayout;
class TableContent;
class TCellEdi;
class TCellEdiWidget;

// The one host of a table in a window or a dialog. The pane fills its window:
// a panel of buttons on top, below it the grid the plan keeps for the
// window's state record `id` in a TCellEdiWidget, and any lines the window
// adds under the grid. It binds the window's table to that grid, makes the
// corner cell open the appearance dialog, binds again when a load replaced
// the grid, and closes the window on Esc when asked.
class TablePane final : public QWidget {
public:
    TablePane(AppContext& app, WindowId id, QWidget& window);

    TCellEdi& Grid() const;
    TCellEdiWidget* GridWidget() const { return grid_; }

    // The panel over the grid, for the window's buttons left to right.
    QHBoxLayout& Panel() const { return *panel_; }
    // The panel's height (0: as high as its items need) and margins.
    void ShapePanel(int height, const QMargins& margins, int spacing = -1);
    // A line under the grid: a status bar, a message.
    void AddBelow(QWidget* line);

    // Binds `table` to the grid, the corner cell to the appearance dialog
    // with `appearance`, then `events` installs the window's own grid events.
    // The table must outlive the pane or the next Bind.
    void Bind(TableContent& table, AppearanceScope appearance, std::function<void(TCellEdi&)> events = {});
    // The plan was replaced: the widget takes the new grid, bound as before.
    void Rebind();
    // The plan's data changed in place (an undo or a redo): the table counts
    // its rows again and every cell is repainted; cursor and layout stay.
    void Reshow();
    // Esc in the grid closes the window (and goes no further).
    void CloseOnEscape();

    // The print preview of the grid, modal over the window, under the title
    // the user last left there (at first the default one).
    void ShowPreview();
    // The print preview under `title`, for a window whose title follows what
    // it shows.
    void ShowPreview(const std::string& title);

private:
    AppContext& app_;
    WindowId id_;
    QWidget& window_;
    QHBoxLayout* panel_ = nullptr;
    QWidget* panelWidget_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    TCellEdiWidget* grid_ = nullptr;
    TableContent* table_ = nullptr;
    AppearanceScope appearance_;
    std::function<void(TCellEdi&)> events_;
    std::string printTitle_;
};
