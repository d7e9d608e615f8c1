#include "app/ui/view_window_parts.h"

#include "grid/ui/cell_edi_widget.h"

#include <QBoxLayout>

#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

QToolButton* AddFlatButton(QBoxLayout& panel, QWidget* owner, const QString& face, const QString& hint)
{
    auto* button = new QToolButton(owner);
    button->setText(face);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setMinimumSize(std::max(28, button->sizeHint().width()), 28);
    panel.addWidget(button);
    return button;
}

TCellEdiWidget* PanelOverGrid(QWidget& owner, QWidget* panel, TCellEdi& grid)
{
    auto* widget = new TCellEdiWidget(grid, &owner);
    auto* layout = new QVBoxLayout(&owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(widget, 1);
    return widget;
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

namespace {

class KeyPreview final : public QObject {
public:
    KeyPreview(QObject* parent, std::function<bool(const QKeyEvent&)> handle) : QObject(parent), handle_(std::move(handle)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && handle_(static_cast<const QKeyEvent&>(*event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QKeyEvent&)> handle_;
};

} // namespace

void PreviewKeys(QWidget& widget, std::function<bool(const QKeyEvent&)> handle)
{
    widget.installEventFilter(new KeyPreview(&widget, std::move(handle)));
}
