// libFuzzer entry: any bytes as the information window's RTF text, read into
// a document and laid out as the window lays it out. The reader bounds what
// reaches Qt's layout, so no input may take long (-timeout) or much memory
// (-rss_limit_mb).
#include "app/ui/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts for the layout
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument document;
    ReadRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), document);
    document.setTextWidth(560); // the information window's text width
    document.documentLayout()->documentSize();
    return 0;
}
