#include "app/ui/table_window.h"

#include "app/dokument.h"
#include "app/tables/table_content.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/undo_keys.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

TableWindow::TableWindow(AppContext& app, int helpContext, WindowId id, TableContent& table, QWidget* parent)
    : KordatWindow(app, helpContext, parent), id_(id), table_(table)
{
    const TStanOkna& state = app.Doc.Okna[id];
    resize(state.Width, state.Height);
    AddUndoKeys(*this, app_);
}

TCellEdi& TableWindow::Grid() { return app_.Doc.Okna[id_].Grid; }

QHBoxLayout& TableWindow::AddToolbar(int height)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    QHBoxLayout* tools = nullptr;
    layout_->addWidget(MakeToolPanel(this, height, tools));
    // The window sees Esc before the grid: it closes the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    return *tools;
}

TCellEdiWidget* TableWindow::AddGrid(bool perColumn, bool withStatusBar)
{
    // Column widths and header sizes come with the grid's layout in the plan.
    TCellEdi& grid = Grid();
    table_.Bind(grid);
    TGridOptions options = grid.Options();
    options << goFixedVertLine << goFixedHorzLine << goRangeSelect << goRowSizing << goColSizing;
    grid.SetOptions(options);
    WindowHub& hub = app_.Hub;
    if (hub.Grids.ShowForGrid)
        grid.OnLeftTopAkcja = [this, &hub, perColumn](TCellEdi& g, int, TShiftState) {
            GridAppearanceFlags flags;
            flags.PerColumn = perColumn;
            hub.Grids.ShowForGrid(g, flags, this);
        };
    gridWidget_ = new TCellEdiWidget(grid, this);
    layout_->addWidget(gridWidget_, 1);
    if (withStatusBar) {
        statusBar_ = new QStatusBar(this);
        layout_->addWidget(statusBar_);
    }
    return gridWidget_;
}

void TableWindow::Opened()
{
    table_.Refresh(Grid());
    Grid().OdswiezAll();
    gridWidget_->setFocus();
}

void TableWindow::Reshow()
{
    table_.Refresh(Grid());
    Grid().OdswiezAll();
}

void TableWindow::Reload()
{
    table_.Bind(Grid());
    gridWidget_->GridReplaced();
}
