#include "app/ui/table_window.h"

#include "app/dokument.h"
#include "app/tables/table_content.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "widgets/tkolor.h"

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

void TableWindow::AddSaveButton(QHBoxLayout& tools)
{
    WindowHub& hub = app_.Hub;
    if (hub.SavePlan)
        AddToolButton(tools, SaveGlyph(), "Zapisz", [&hub] { hub.SavePlan(); });
}

void TableWindow::AddPrintAndClose(QHBoxLayout& tools)
{
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj", [this] { pane_->ShowPreview(); });
    AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
}

TKolor* TableWindow::AddColourPicker(QHBoxLayout& tools, std::function<void(TColor)> pick)
{
    auto* colours = new TKolor(this);
    colours->setFixedSize(95, 28);
    colours->OnAkcja = [pick = std::move(pick)](TKolor&, TColor colour) { pick(colour); };
    tools.addWidget(colours);
    return colours;
}

void TableWindow::Opened()
{
    Content().Refresh(Grid());
    Grid().OdswiezAll();
    pane_->GridWidget()->setFocus();
}

void TableWindow::Reload() { pane_->Rebind(); }

void TableWindow::Reshow() { pane_->Reshow(); }
