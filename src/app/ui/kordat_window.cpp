#include "app/ui/kordat_window.h"

#include "app/ui/help_key.h"

KordatWindow::KordatWindow(AppContext& app, int helpContext, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), app_(app), helpContext_(helpContext)
{
    InstallHelpKey(*this, app_.Help, helpContext_);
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
