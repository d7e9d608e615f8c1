/*
 * Reads and writes the system clipboard as Unicode text, converting between Qt's strings and wide
 * standard strings on each call.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool QtClipboard::HasText() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard that holds no data at all counts as holding no text.
    return data && data->hasText();
}

std::wstring QtClipboard::Text() const { return QGuiApplication::clipboard()->text().toStdWString(); }

void QtClipboard::SetText(const std::wstring& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdWString(text));
}
