#pragma once

#include "platform/canvas.h"
#include "platform/screen_cursor.h"

class Clipboard;
struct TGridRect;

// What a grid needs from the window system that shows it. The widget that
// hosts a grid implements it and hands it to SetHost; a grid without a host
// paints nothing by itself, invalidates nothing and sees no clipboard.
// Rectangles are in the grid's client pixels.
class GridHost {
public:
    virtual ~GridHost() = default;

    // Schedules a repaint of a client rectangle.
    virtual void InvalidateRect(const TRect& rect) = 0;
    // Schedules a repaint of the whole client area.
    virtual void InvalidateAll() = 0;
    // Repaints a client rectangle before returning: the host paints through
    // the grid's Paint at once (a header highlight must show immediately).
    virtual void RepaintNow(const TRect& rect) = 0;
    // True while the grid's widget is visible on the screen.
    virtual bool IsShowing() const = 0;
    // The counts, sizes, client size or scroll position changed: the host
    // updates its scroll bars from LeftCol/MaxLeftCol and TopRow/MaxTopRow.
    virtual void ScrollRangeChanged() = 0;

    // The application-wide pointer shape (the one a drag shows everywhere).
    virtual ScreenCursor GetScreenCursor() const = 0;
    virtual void SetScreenCursor(ScreenCursor cursor) = 0;
    // Lets pending window-system events run (after a header drop).
    virtual void ProcessMessages() = 0;

    // Moves the pixels of a client rectangle by (dx, dy) and repaints only
    // what that exposes (scrolling by a row or a column). The default
    // repaints the whole client area.
    virtual void ScrollRect(const TRect& /*rect*/, int /*dx*/, int /*dy*/) { InvalidateAll(); }

    // What a screen reader follows; the defaults ignore it. The current cell
    // or the selection may have moved:
    virtual void CurrentCellChanged() {}
    // The window changed what a block of cells shows (grid coordinates).
    virtual void CellsChanged(const TGridRect& /*cells*/) {}

    // The system clipboard; null when there is none.
    virtual Clipboard* SystemClipboard() = 0;
    // Resolution of the screen the grid is shown on, pixels per inch.
    virtual int ScreenDpiX() const = 0;
    virtual int ScreenDpiY() const = 0;
};
