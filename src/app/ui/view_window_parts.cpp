#include "app/ui/view_window_parts.h"

#include "grid/ui/cell_edi_widget.h"

#include <QBoxLayout>
#include <QToolButton>

QToolButton* AddFlatButton(QBoxLayout& panel, QWidget* owner, const QString& face, const QString& hint)
{
    auto* button = new QToolButton(owner);
    button->setText(face);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setMinimumSize(28, 28);
    panel.addWidget(button);
    return button;
}

void MakeFollowingView(QWidget& view)
{
    view.setWindowFlag(Qt::WindowStaysOnTopHint);
    view.setAttribute(Qt::WA_ShowWithoutActivating);
}

void ShowView(QWidget& view, TCellEdiWidget& grid)
{
    if (view.isVisible()) {
        grid.viewport()->update();
    } else {
        view.show();
        view.raise();
    }
    grid.setFocus();
}
