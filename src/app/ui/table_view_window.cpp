#include "app/ui/table_view_window.h"

#include "app/dokument.h"
#include "app/tables/table_content.h"
#include "app/ui/undo_keys.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

TableViewWindow::TableViewWindow(AppContext& app, int helpContext, WindowId id, TableContent& table, QString closeText,
                                 GridAppearanceFlags appearance, int panelHeight, QWidget* parent)
    : KordatWindow(app, helpContext, parent), id_(id), table_(table), closeText_(std::move(closeText)),
      appearance_(appearance), panelHeight_(panelHeight)
{
    MakeFollowingView(*this);
    app_.Hub.Register(id_, this);
    app_.Hub.AddPlanListener(this);
    // "Gdzie dyżuruje?" switches bans: the views undo as the editors do.
    AddUndoKeys(*this, app_);
}

TCellEdi& TableViewWindow::Grid() { return app_.Doc.Okna[id_].Grid; }

void TableViewWindow::Build()
{
    auto* panelWidget = new QWidget(this);
    panelWidget->setFixedHeight(panelHeight_);
    auto* panel = new QHBoxLayout(panelWidget);
    panel->setContentsMargins(4, 2, 8, 2);
    print_ = AddFlatButton(*panel, this, QStringLiteral("Drukuj"), QStringLiteral("Drukuj"));
    QToolButton* close = AddFlatButton(*panel, this, closeText_, closeText_);
    if (!AddPanelItems(*panel))
        panel->addStretch();

    grid_ = PanelOverGrid(*this, panelWidget, Grid());

    connect(print_, &QToolButton::clicked, this, [this] { CallSlot(app_.Hub.Grids.ShowPreview, Grid(), PrintTitle(), this); });
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    if (EscapeCloses()) {
        PreviewKeys(*grid_, [this](const QKeyEvent& event) {
            if (event.key() != Qt::Key_Escape)
                return false;
            QWidget::close();
            return true;
        });
    }
    Reload();
}

void TableViewWindow::Reshow()
{
    table_.Refresh(Grid());
    Grid().OdswiezAll();
}

void TableViewWindow::Reload()
{
    grid_->GridReplaced();
    TCellEdi& grid = Grid();
    table_.Bind(grid);
    grid.OnLeftTopAkcja = [this](TCellEdi& sender, int, TShiftState) {
        CallSlot(app_.Hub.Grids.ShowForGrid, sender, appearance_, this);
    };
    InstallEvents(grid);
    print_->setEnabled(static_cast<bool>(app_.Hub.Grids.ShowPreview));
}

void TableViewWindow::ShowView()
{
    EnsureBuilt();
    ::ShowView(*this, *grid_);
}

std::string TableViewWindow::PrintTitle() const { return FromQString(windowTitle()); }
