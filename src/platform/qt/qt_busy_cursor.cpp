/*
 * Maps Push and Pop onto Qt's override-cursor stack, pushing the wait cursor.
 */
#include "platform/qt/qt_busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

void QtBusyCursor::Push() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void QtBusyCursor::Pop() { QGuiApplication::restoreOverrideCursor(); }
