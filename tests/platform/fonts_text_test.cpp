/*
 * Checks the helpers that convert between the program's single-byte Windows-1250 text, its colours
 * and fonts, and their Qt counterparts. Text must round-trip every byte value. Colours map channel
 * by channel, with system colours resolved. Font point sizes become whole device pixels, and fonts
 * are looked up in a cache keyed by font and resolution.
 */
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include <string>

TEST(QtText, PolishTextRoundTripsFromWindows1250)
{
    // "Zażółć gęślą jaźń ŻÓŁW" in Windows-1250 bytes.
    const std::string cp1250 = "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \xAF\xD3\xA3W";
    const QString text = ToQString(cp1250);
    EXPECT_EQ(text, QStringLiteral("Zażółć gęślą jaźń ŻÓŁW"));
    EXPECT_EQ(FromQString(text), cp1250);
}

TEST(QtText, EveryByteSurvivesAndForeignCharactersBecomeQuestionMarks)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Every byte value from 0 to 255, including the zero byte, must map to some character and back
    // again unchanged.
    EXPECT_EQ(FromQString(ToQString(all)), all);
    // Cyrillic and an emoji outside the Basic Multilingual Plane.
    EXPECT_EQ(FromQString(QStringLiteral("a\u0416b") + QString::fromUcs4(U"\U0001F600")), "a?b?");
}

TEST(QtText, WindowsLineEndsBecomeSingleLineFeeds)
{
    // Both CR LF and a lone CR become a single LF, even when mixed with LF in one string.
    EXPECT_EQ(WithUnixLineBreaks(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
}

TEST(QtColor, ColoursAreBlueGreenRedWithSystemColoursResolved)
{
    EXPECT_EQ(ToQColor(MakeColor(0x40, 0x80, 0xFF)), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(ToQColor(clRed), QColor(Qt::red));
    // A system colour such as clWindowText resolves to a concrete colour instead of passing
    // through as a raw value.
    EXPECT_EQ(ToQColor(clWindowText), QColor(Qt::black));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), MakeColor(1, 2, 3));
}

TEST(QtFont, PointSizesBecomeWholePixelsAtTheDeviceResolution)
{
    TFont font;
    font.Size = 8;
    // Pixel size is points × dpi / 72, rounded. For example, 8 × 600 / 72 ≈ 66.7 gives 67. A size
    // of 0 still yields 1 pixel.
    EXPECT_EQ(ToQFont(font, 96).pixelSize(), 11); // 10.67 rounded, as Windows does
    EXPECT_EQ(ToQFont(font, 600).pixelSize(), 67);
    font.Size = 0;
    EXPECT_EQ(ToQFont(font, 96).pixelSize(), 1);
}

TEST(QtFont, StoredWindowsFacesDrawWithAnInstalledFace)
{
    // Substitutions are installed first, so the stored face resolves to an installed family. The
    // QFont keeps the stored name as its family, while QFontInfo reports the family actually
    // drawn.
    InstallFontSubstitutions();
    TFont font; // "MS Sans Serif"
    font.Bold = true;
    const QFont q = ToQFont(font, 96);
    const QString drawnWith = QFontInfo(q).family();
    EXPECT_TRUE(QFontDatabase::families().contains(drawnWith)) << drawnWith.toStdString();
    EXPECT_TRUE(QFontInfo(q).bold());
    EXPECT_EQ(font.Name, "MS Sans Serif"); // the stored name is untouched
    EXPECT_EQ(q.family(), QStringLiteral("MS Sans Serif"));
}

TEST(QtFont, CacheGivesOneEntryPerFontAndResolution)
{
    TFont a;
    TFont b = a;
    b.Color = clRed;
    // Asking twice for the same font at the same resolution returns the same entry address. A
    // different resolution returns a separate entry. The entry carries the font colour, which is
    // the only field in which b differs.
    const QtFontEntry& first = CachedQFont(a, 96);
    EXPECT_EQ(&CachedQFont(a, 96), &first);
    EXPECT_NE(&CachedQFont(a, 300), &first);
    EXPECT_EQ(CachedQFont(b, 96).Color, QColor(Qt::red));
}
