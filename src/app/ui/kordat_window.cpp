#include "app/ui/kordat_window.h"

#include "app/ui/help_key.h"
#include "app/ui/undo_keys.h"
#include "app/ui/window_hub.h"

KordatWindow::KordatWindow(AppContext& app, int helpContext, WindowId id, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), helpContext_(helpContext), id_(id)
{
    InstallHelpKey(*this, app_.Help, helpContext_);
    // Every plan window steps the plan's history: the editors, the duty plan
    // and the views alike ("Gdzie dyżuruje?" switches bans).
    AddUndoKeys(*this, app_);
    app_.Hub.Register(id_, this);
    app_.Hub.AddPlanListener(this);
}

void KordatWindow::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true;
    Build();
}

void KordatWindow::Open()
{
    EnsureBuilt();
    show();
    raise();
    activateWindow();
    Opened();
}

void KordatWindow::PlanReplaced()
{
    if (built_)
        Reload();
}

void KordatWindow::DataChanged()
{
    if (built_)
        Reshow();
}

void KordatWindow::showEvent(QShowEvent* event)
{
    EnsureBuilt();
    QWidget::showEvent(event);
}
