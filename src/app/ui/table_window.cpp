/*
 * Base of the table editors. The constructor sizes the window from its stored state. The subclass
 * then calls BuildPane, which creates the TablePane, binds its Content with range selection and
 * row and column sizing switched on, and returns the toolbar for the subclass to fill. Opened,
 * Reload and Reshow all go through the pane, so each one needs BuildPane to have run.
 */
#include "app/ui/table_window.h"

#include "app/dokument.h"
#include "app/tables/table_content.h"
#include "app/ui/table_pane.h"
#include "grid/ui/cell_edi_widget.h"

#include <QHBoxLayout>
#include <QStatusBar>

TableWindow::TableWindow(AppContext& app, int helpContext, WindowId id, QWidget* parent)
    : KordatWindow(app, helpContext, id, parent)
{
    const TStanOkna& state = app.Doc.Okna[id];
    resize(state.Width, state.Height);
}

TCellEdi& TableWindow::Grid() { return app_.Doc.Okna[Id()].Grid; }

TCellEdiWidget* TableWindow::GridWidget() const { return pane_ ? pane_->GridWidget() : nullptr; }

QHBoxLayout& TableWindow::BuildPane(int toolbarHeight, bool perColumn)
{
    pane_ = new TablePane(app_, Id(), *this);
    // Unlike the views, the editors' toolbar has fixed 6/4 margins and a 2-pixel gap between
    // buttons.
    pane_->ShapePanel(toolbarHeight, QMargins(6, 4, 6, 4), 2);
    AppearanceScope appearance;
    appearance.PerColumn = perColumn;
    // Column widths and header sizes come with the grid's layout in the plan.
    pane_->Bind(Content(), appearance, [](TCellEdi& grid) {
        TGridOptions options = grid.Options();
        options << goFixedVertLine << goFixedHorzLine << goRangeSelect << goRowSizing << goColSizing;
        grid.SetOptions(options);
    });
    pane_->CloseOnEscape();
    return pane_->Panel();
}

QStatusBar* TableWindow::AddStatusBar()
{
    auto* bar = new QStatusBar(this);
    pane_->AddBelow(bar);
    return bar;
}

void TableWindow::Opened()
{
    Content().Refresh(Grid());
    Grid().OdswiezAll();
    pane_->GridWidget()->setFocus();
}

void TableWindow::Reload() { pane_->Rebind(); }

void TableWindow::Reshow() { pane_->Reshow(); }
