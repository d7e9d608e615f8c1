/*
 * Helpers for table windows: a view kept above other windows without taking focus, a
 * show-or-repaint step, and key preview done with a Qt event filter that the watched widget owns.
 */
#include "app/ui/view_window_parts.h"

#include "grid/ui/cell_edi_widget.h"

#include <QEvent>
#include <QKeyEvent>

void MakeFollowingView(QWidget& view)
{
    view.setWindowFlag(Qt::WindowStaysOnTopHint);
    view.setAttribute(Qt::WA_ShowWithoutActivating);
}

void ShowView(QWidget& view, TCellEdiWidget& grid)
{
    if (view.isVisible()) {
        // A view already shown only needs its grid repainted.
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
        // Returning true swallows the key press; other events and keys the handler declines go on
        // to normal handling.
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
    // The filter is parented to the widget, so it is deleted with it.
    widget.installEventFilter(new KeyPreview(&widget, std::move(handle)));
}
