/*
 * Base of the read-only views that follow the duty plan. Build creates the TablePane, fills its
 * panel with the print and close buttons and then the subclass's items, and binds the subclass's
 * Content together with its events. The constructor subscribes to the hub's duty-data
 * notifications, which repaint only a built, visible window. Reload binds again after the plan is
 * replaced, and Reshow refreshes after an undo or redo.
 */
#include "app/ui/table_view_window.h"

#include "app/dokument.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>

TableViewWindow::TableViewWindow(AppContext& app, int helpContext, WindowId id, QString closeText,
                                 AppearanceScope appearance, int panelHeight, QWidget* parent)
    : KordatWindow(app, helpContext, id, parent), closeText_(std::move(closeText)), appearance_(appearance),
      panelHeight_(panelHeight)
{
    MakeFollowingView(*this);
    // The subscription fires on every duty change even before Build, so IsBuilt is checked first:
    // pane_ is null until then.
    app_.Hub.Duty.DutyDataChanged.push_back([this] {
        if (IsBuilt() && isVisible())
            ShowChangedDuties();
    });
}

void TableViewWindow::ShowChangedDuties() { pane_->GridWidget()->viewport()->update(); }

TCellEdi& TableViewWindow::Grid() { return app_.Doc.Okna[Id()].Grid; }

TCellEdiWidget* TableViewWindow::GridWidget() const { return pane_ ? pane_->GridWidget() : nullptr; }

void TableViewWindow::Build()
{
    pane_ = new TablePane(app_, Id(), *this);
    pane_->ShapePanel(panelHeight_, QMargins(4, 2, 8, 2));
    QHBoxLayout& panel = pane_->Panel();
    AddToolButton(panel, ToolFace::Of(QStringLiteral("Drukuj"), QStringLiteral("Drukuj")),
                  [this] { Print(); });
    AddToolButton(panel, ToolFace::Of(closeText_, closeText_), [this] { close(); });
    // A stretch keeps the buttons to the left unless the subclass's items fill the rest of the
    // panel themselves.
    if (!AddPanelItems(panel))
        panel.addStretch();
    if (EscapeCloses())
        pane_->CloseOnEscape();
    pane_->Bind(Content(), appearance_, [this](TCellEdi& grid) { InstallEvents(grid); });
}

void TableViewWindow::Reload() { pane_->Rebind(); }

void TableViewWindow::Reshow()
{
    pane_->Reshow();
    // A view's content is taken from the plan when it is shown; it is taken
    // again, for the same teacher, area or room.
    ShowChangedDuties();
}

void TableViewWindow::Print() { pane_->ShowPreview(); }

void TableViewWindow::ShowView()
{
    EnsureBuilt();
    ::ShowView(*this, *pane_->GridWidget());
}

