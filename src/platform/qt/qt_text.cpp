/*
 * Converts between the model's Windows-1250 bytes and QString. Decoding maps one byte to one
 * QChar, and encoding maps one code point to one code-page byte.
 */
#include "platform/qt/qt_text.h"

#include "model/cp1250.h"

#include <array>

namespace {

const std::array<char16_t, 256>& ByteTable()
{
    // The table is built once on first use by decoding each of the 256 byte values, so decoding a
    // byte afterwards is a single lookup.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = static_cast<char16_t>(Cp1250ToUnicode(static_cast<char>(b)));
        return t;
    }();
    return table;
}

} // namespace

QString ToQString(std::string_view cp1250)
{
    const auto& table = ByteTable();
    // Each byte yields exactly one UTF-16 unit, so the string is sized up front and filled in
    // place.
    QString out(static_cast<qsizetype>(cp1250.size()), Qt::Uninitialized);
    QChar* data = out.data();
    for (std::size_t i = 0; i < cp1250.size(); ++i)
        data[i] = QChar(table[static_cast<unsigned char>(cp1250[i])]);
    return out;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined into one code point and so gives one output byte. A lone
        // surrogate is passed on by itself.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out += UnicodeToCp1250(c);
    }
    return out;
}

QString WithUnixLineBreaks(QString text)
{
    if (text.contains(u'\r')) {
        // CR LF pairs are replaced first, so "a\r\nb" gets one line break, not two. Any CR left
        // after that becomes LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}
