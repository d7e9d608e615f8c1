#pragma once

#include "platform/screen_cursor.h"

#include <Qt>

// The Qt pointer shape of a ScreenCursor.
Qt::CursorShape ToQtCursor(ScreenCursor cursor);

// The application-wide pointer (the one a header drag shows over every
// window) as Qt's override cursor. Only the shape set here is taken back;
// an hourglass pushed by the busy cursor meanwhile stays on its own stack.
class QtScreenCursor {
public:
    ~QtScreenCursor();
    QtScreenCursor() = default;
    QtScreenCursor(const QtScreenCursor&) = delete;
    QtScreenCursor& operator=(const QtScreenCursor&) = delete;

    ScreenCursor Get() const;
    void Set(ScreenCursor cursor);

private:
    ScreenCursor shown_ = ScreenCursor::Default;
};
