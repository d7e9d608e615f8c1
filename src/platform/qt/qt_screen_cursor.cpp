/*
 * Maps toolkit-free pointer shapes onto Qt cursors, and keeps at most one override cursor of its
 * own on Qt's override stack.
 */
#include "platform/qt/qt_screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

Qt::CursorShape ToQtCursor(ScreenCursor cursor)
{
    switch (cursor) {
    case ScreenCursor::Drag:
        return Qt::DragMoveCursor;
    case ScreenCursor::SizeColumn:
        return Qt::SplitHCursor;
    case ScreenCursor::SizeRow:
        return Qt::SplitVCursor;
    case ScreenCursor::Wait:
        return Qt::WaitCursor;
    case ScreenCursor::Default:
        break;
    }
    return Qt::ArrowCursor;
}

// Destruction pops any override this object still has pushed.
QtScreenCursor::~QtScreenCursor() { Set(ScreenCursor::Default); }

ScreenCursor QtScreenCursor::Get() const
{
    // With this object showing Default, a wait cursor on top of the stack belongs to someone else,
    // and it is reported as Wait.
    if (shown_ == ScreenCursor::Default && QGuiApplication::overrideCursor() &&
        QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
        return ScreenCursor::Wait;
    return shown_;
}

void QtScreenCursor::Set(ScreenCursor cursor)
{
    if (cursor == shown_)
        return;
    // Only the override this object pushed earlier is popped, so each call leaves at most one
    // entry of its own on the stack.
    if (shown_ != ScreenCursor::Default)
        QGuiApplication::restoreOverrideCursor();
    // Wait is never pushed here and is stored as Default, so this object never pops the busy
    // cursor's hourglass.
    if (cursor != ScreenCursor::Default && cursor != ScreenCursor::Wait)
        QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(cursor)));
    shown_ = cursor == ScreenCursor::Wait ? ScreenCursor::Default : cursor;
}
