/*
 * Positions windows within a screen's available area, either centred or beside another window.
 */
#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QRect AvailableArea(const QWidget& window)
{
    // The screen comes from the parent, else the window itself, else the primary screen. Having no
    // screen gives an empty rectangle, and the window is then not moved.
    const QWidget* anchor = window.parentWidget() ? window.parentWidget() : &window;
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void CentreOnScreen(QWidget& window)
{
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return;
    // Taking the larger of the frame size and the client size still covers a window whose frame
    // does not yet include its decorations.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void PlaceBeside(QWidget& window, const QWidget& helped)
{
    const QScreen* screen = helped.screen() ? helped.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect other = helped.window()->frameGeometry();
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    int left = 0;
    // QRect's right edge is inclusive, hence the +1. If the helped window ends at x = 999 and this
    // window is 400 wide, it goes to the right when 1400 ≤ right + 1 of the area.
    if (other.right() + 1 + size.width() <= area.right() + 1)
        left = other.right() + 1;
    else if (other.left() - size.width() >= area.left())
        left = other.left() - size.width();
    else
        left = area.center().x() - size.width() / 2;
    // The top is clamped so the bottom edge stays on screen. The max keeps the range valid when
    // the window is taller than the area, which pins it to the top.
    const int top = std::clamp(other.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    window.move(left, top);
}
