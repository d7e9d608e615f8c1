/*
 * Hosts one table grid inside a window. The constructor fills the window with this widget, which
 * holds a button panel on top and a TCellEdiWidget below. The grid is never stored here: it is
 * always read from the document's window state for id_. Bind records the table, the appearance
 * scope and the event installer, then Rebind applies them to whatever grid that state holds now,
 * so a later Rebind after a replaced plan reuses them.
 */
#include "app/ui/table_pane.h"

#include "app/dokument.h"
#include "app/tables/table_content.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

TablePane::TablePane(AppContext& app, WindowId id, QWidget& window)
    : QWidget(&window), app_(app), id_(id), window_(window)
{
    // The window gets a margin-free layout whose only item is this pane, so the pane covers the
    // whole window.
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(this);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    panelWidget_ = new QWidget(this);
    panel_ = new QHBoxLayout(panelWidget_);
    layout_->addWidget(panelWidget_);
    grid_ = new TCellEdiWidget(Grid(), this);
    // Stretch 1 gives the grid all the height that the panel and any lines added below leave free.
    layout_->addWidget(grid_, 1);
}

TCellEdi& TablePane::Grid() const { return app_.Doc.Okna[id_].Grid; }

void TablePane::ShapePanel(int height, const QMargins& margins, int spacing)
{
    // A height of 0 or less leaves the panel sized by its items, and a negative spacing keeps the
    // layout's default.
    if (height > 0)
        panelWidget_->setFixedHeight(height);
    panel_->setContentsMargins(margins);
    if (spacing >= 0)
        panel_->setSpacing(spacing);
}

void TablePane::AddBelow(QWidget* line) { layout_->addWidget(line); }

void TablePane::Bind(TableContent& table, AppearanceScope appearance, std::function<void(TCellEdi&)> events)
{
    table_ = &table;
    appearance_ = appearance;
    events_ = std::move(events);
    Rebind();
}

void TablePane::Rebind()
{
    // Before the first Bind there is no table to bind again.
    if (!table_)
        return;
    TCellEdi& grid = Grid();
    table_->Bind(grid);
    // The corner action is set before events_ runs, so a window's own installer can still replace
    // it.
    grid.OnLeftTopAkcja = [this](TCellEdi& sender, int, TShiftState) {
        app_.Hub.ShowAppearance(sender, appearance_, &window_);
    };
    if (events_)
        events_(grid);
    // The widget is handed the grid last, once its table and events are in place.
    grid_->GridReplaced();
}

void TablePane::Reshow()
{
    if (table_)
        table_->Refresh(Grid());
    Grid().OdswiezAll();
}

void TablePane::CloseOnEscape()
{
    PreviewKeys(*grid_, [this](const QKeyEvent& event) {
        if (event.key() != Qt::Key_Escape || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        window_.close();
        return true;
    });
}

// The window's own title until the user types another in the preview; that
// one is kept for the window for the rest of the run.
void TablePane::ShowPreview()
{
    const std::string title = printTitle_.empty() ? FromQString(window_.windowTitle()) : printTitle_;
    printTitle_ = app_.Hub.ShowPreview(Grid(), title, &window_);
}

void TablePane::ShowPreview(const std::string& title) { app_.Hub.ShowPreview(Grid(), title, &window_); }
