#include "app/ui/kordat_window.h"

#include "app/ui/help_key.h"
#include "app/ui/window_hub.h"

KordatWindow::KordatWindow(AppContext& app, int helpContext, WindowId id, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), helpContext_(helpContext), id_(id)
{
    InstallHelpKey(*this, app_.Help, helpContext_);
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

void KordatWindow::showEvent(QShowEvent* event)
{
    EnsureBuilt();
    QWidget::showEvent(event);
}
