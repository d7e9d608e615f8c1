/*
 * Converts the model's TFont to Qt fonts and back, and keeps one process-wide cache of QFont,
 * metrics and colour entries keyed by font and vertical resolution. CachedQFont calls ToQFont only
 * on the first request for a key, so later requests cost a single hash lookup.
 * InstallFontSubstitutions registers look-alike families with QFont, which affects all font
 * matching that follows it.
 */
#include "platform/qt/qt_font.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_text.h"

#include <QStringList>

#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>

namespace {

struct FontKey {
    TFont Font;
    int Dpi;
    // Equality compares the whole TFont with its own == and also compares the resolution.
    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    std::size_t operator()(const FontKey& k) const
    {
        // The hash starts from the name and folds in the size, the four style flags packed into
        // bits 0 to 3, the colour and the resolution, using the usual golden-ratio combine. TFont
        // fields left out of the hash only cause collisions, and equality still settles them.
        std::size_t h = std::hash<std::string>()(k.Font.Name);
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2); };
        mix(static_cast<std::size_t>(k.Font.Size));
        mix(static_cast<std::size_t>(k.Font.Bold) | static_cast<std::size_t>(k.Font.Italic) << 1 |
            static_cast<std::size_t>(k.Font.Underline) << 2 | static_cast<std::size_t>(k.Font.StrikeOut) << 3);
        mix(static_cast<std::size_t>(static_cast<std::uint32_t>(k.Font.Color)));
        mix(static_cast<std::size_t>(k.Dpi));
        return h;
    }
};

} // namespace

void InstallFontSubstitutions()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")};
    const QStringList mono = {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                              QStringLiteral("DejaVu Sans Mono")};
    // Each legacy face maps to a list of three families tried in order, and the first one
    // installed is used.
    for (const char* face : {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Arial",
                             "Tahoma", "Verdana", "Segoe UI", "System"})
        QFont::insertSubstitutions(QString::fromLatin1(face), sans);
    for (const char* face : {"Times New Roman", "MS Serif", "Georgia"})
        QFont::insertSubstitutions(QString::fromLatin1(face), serif);
    for (const char* face : {"Courier New", "Courier", "Lucida Console"})
        QFont::insertSubstitutions(QString::fromLatin1(face), mono);
}

QFont ToQFont(const TFont& font, int dpiY)
{
    QFont q(ToQString(font.Name));
    // The sans-serif hint steers the fallback when the named face is not installed.
    q.setStyleHint(QFont::SansSerif);
    // Size 8 at 96 dpi gives 8·96/72 = 10.67, drawn as 11 pixels; size 10 at 600 dpi gives 83.33,
    // drawn as 83. A result below 1 is raised to 1.
    const int pixels = static_cast<int>(std::lround(static_cast<double>(font.Size) * dpiY / 72.0));
    q.setPixelSize(std::max(1, pixels));
    q.setBold(font.Bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.StrikeOut);
    return q;
}

TFont FromQFont(const QFont& font, TColor color)
{
    TFont f;
    f.Name = FromQString(font.family());
    // A font without a positive whole point size falls back to its fractional size, rounded to the
    // nearest whole number.
    f.Size = font.pointSize() > 0 ? font.pointSize() : static_cast<int>(std::lround(font.pointSizeF()));
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    f.StrikeOut = font.strikeOut();
    f.Color = color;
    // The charset is always the east European one, whatever font was chosen.
    f.Charset = EastEuropeCharset;
    return f;
}

const QtFontEntry& CachedQFont(const TFont& font, int dpiY)
{
    // A function-local static built on the first call. Entries sit behind unique_ptr so rehashing
    // never moves them, and nothing is ever erased, which keeps every returned reference valid.
    static std::unordered_map<FontKey, std::unique_ptr<QtFontEntry>, FontKeyHash> cache;
    FontKey key{font, dpiY};
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont q = ToQFont(font, dpiY);
        // The metrics come from the same QFont, so text is measured exactly as it is drawn.
        auto entry = std::make_unique<QtFontEntry>(QtFontEntry{q, QFontMetrics(q), ToQColor(font.Color)});
        it = cache.emplace(std::move(key), std::move(entry)).first;
    }
    return *it->second;
}
