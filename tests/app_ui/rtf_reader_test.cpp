#include "app/ui/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

QByteArray ShippedText()
{
    QFile file(QStringLiteral(KORDAT_DATA_DIR "/krd2022.rtf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The text as read, special spaces and line breaks kept; paragraphs end in '\n'.
QString Text(const QByteArray& rtf)
{
    QTextDocument doc;
    ReadRtf(rtf, doc);
    return doc.toRawText().replace(QChar(QChar::ParagraphSeparator), u'\n');
}

// The character format of the run holding `text`, if some run holds it whole.
std::optional<QTextCharFormat> FormatOf(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    return std::nullopt;
}

QTextBlock BlockWith(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.text().contains(text))
            return block;
    return {};
}

} // namespace

TEST(RtfReader, ReadsTheShippedInformationTextWithItsFormatting)
{
    QTextDocument doc;
    ReadRtf(ShippedText(), doc);
    const QString text = doc.toPlainText();

    // Polish letters from \'xx escapes in code page 1250, the dash and the
    // right angle quote included; nothing of the markup leaks into the text.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kordat 2022 – plan dyżurów nauczycieli"))) << text.left(60).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wybierz Pliki › Nowy.")));
    EXPECT_TRUE(text.contains(QStringLiteral("ustalić ich długość w minutach")));
    EXPECT_TRUE(text.contains(QStringLiteral("tydzień szkolny")));
    for (const char* markup : {"\\", "{", "}", "Arial", "fonttbl", "red11"})
        EXPECT_FALSE(text.contains(QLatin1String(markup))) << markup;
    EXPECT_EQ(doc.blockCount(), 59); // 58 paragraphs and the empty one after the last

    const auto title = FormatOf(doc, QStringLiteral("plan dyżurów nauczycieli"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->fontWeight(), QFont::Bold);
    EXPECT_EQ(title->fontPointSize(), 18.0);
    EXPECT_EQ(title->foreground().color(), QColor(11, 85, 99));

    const auto heading = FormatOf(doc, QStringLiteral("Co potrafi Kordat"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->fontPointSize(), 13.0);
    EXPECT_EQ(heading->foreground().color(), QColor(11, 85, 99));

    const auto term = FormatOf(doc, QStringLiteral("momenty dyżurowania"));
    ASSERT_TRUE(term);
    EXPECT_EQ(term->fontWeight(), QFont::Bold);
    const auto plain = FormatOf(doc, QStringLiteral("pozwala nazwać przerwy"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->fontWeight(), QFont::Normal);
    EXPECT_EQ(plain->fontPointSize(), 10.0);
    EXPECT_FALSE(plain->hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_TRUE(plain->fontFamilies().toStringList().contains(QStringLiteral("Arial")));

    const auto italic = FormatOf(doc, QStringLiteral("To okno można otworzyć ponownie"));
    ASSERT_TRUE(italic);
    EXPECT_TRUE(italic->fontItalic());
    EXPECT_FALSE(plain->fontItalic());

    // A bullet paragraph: hanging indent (li426, fi-284) with its tab stop.
    const QTextBlock bullet = BlockWith(doc, QStringLiteral("odczytuje z pliku planu lekcji"));
    ASSERT_TRUE(bullet.isValid());
    EXPECT_TRUE(bullet.text().startsWith(QStringLiteral("•\todczytuje")));
    EXPECT_NEAR(bullet.blockFormat().leftMargin(), 426 / 15.0, 0.01);
    EXPECT_NEAR(bullet.blockFormat().textIndent(), -284 / 15.0, 0.01);
    // The text after the tab lines up with the paragraph's wrapped lines.
    doc.setTextWidth(300);
    doc.documentLayout()->documentSize();
    const QTextLayout* layout = bullet.layout();
    ASSERT_GE(layout->lineCount(), 2);
    EXPECT_NEAR(layout->lineAt(0).cursorToX(2), layout->lineAt(1).x(), 1.0);
    EXPECT_LT(layout->lineAt(0).x(), layout->lineAt(1).x() - 15);

    const QTextBlock body = BlockWith(doc, QStringLiteral("Po uruchomieniu program"));
    EXPECT_EQ(body.blockFormat().leftMargin(), 0.0);
}

TEST(RtfReader, ReadsTheCommonControlWords)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        // \u with its stand-in characters skipped (\uc), a plain one and an escape.
        {R"({\rtf1\uc1 a\u380?b\uc2\u263\'9c\'9cc\uc0\u-3913 d})", "ażbćc\uF0B7d"},
        // Ignorable and skipped destinations show nothing.
        {R"({\rtf1{\*\generator X;}{\info{\title T}}{\stylesheet{\s0 Normal;}}{\*\unknown zz}x})", "x"},
        // A field shows its result, not its instruction.
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})", "link"},
        // Literal braces and backslash, tab, line break, special characters.
        {R"({\rtf1 \{a\}\\\tab b\line c\emdash\~d})", "{a}\\\tb\u2028c\u2014\u00A0d"},
        // Binary data is skipped by its length.
        {"{\\rtf1 a{\\*\\blipuid {\\bin4 }}}}}}b}", "ab"},
        // Paragraphs; the space ending a control word is not text.
        {R"({\rtf1 one\par two\par\pard three})", "one\ntwo\nthree"},
        // Code page 1252 from the document header.
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80})", "café €"},
        // The font's character set decides the code page.
        {R"({\rtf1\ansicpg1252{\fonttbl{\f1\fcharset238 Arial;}}\f1 \'b9\'9c})", "ąś"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
}

TEST(RtfReader, GroupsScopeCharacterFormattingAndPardPlainReset)
{
    QTextDocument doc;
    ReadRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;}\qc\li300 a{\b\cf1 b}c\par\pard\b\i\ul\fs40 d\plain e})", doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("abc\nde"));
    EXPECT_EQ(FormatOf(doc, QStringLiteral("b"))->fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf(doc, QStringLiteral("b"))->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(FormatOf(doc, QStringLiteral("c"))->fontWeight(), QFont::Normal);
    EXPECT_EQ(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.begin().blockFormat().leftMargin(), 20.0);
    const QTextCharFormat d = *FormatOf(doc, QStringLiteral("d"));
    EXPECT_TRUE(d.fontItalic() && d.fontUnderline());
    EXPECT_EQ(d.fontPointSize(), 20.0);
    const QTextCharFormat e = *FormatOf(doc, QStringLiteral("e"));
    EXPECT_FALSE(e.fontItalic() || e.fontUnderline());
    EXPECT_EQ(e.fontWeight(), QFont::Normal);
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment(), Qt::AlignLeft);
}

TEST(RtfReader, DamagedInputShowsWhatItCan)
{
    struct Case {
        QByteArray rtf;
        const char* text;
    };
    const QByteArray deep = QByteArray(200000, '{') + "lost" + QByteArray(200000, '}') + "after";
    const Case cases[] = {
        {"", ""},
        {"plain words, no markup", "plain words, no markup"},
        {R"({\rtf1 cut in the mid\'9)", "cut in the mid"},
        {R"({\rtf1 bad \'zz escape})", "bad zz escape"},
        {R"({\rtf1 trailing backslash\)", "trailing backslash"},
        {R"({\rtf1 never closed {\b bold)", "never closed bold"},
        {R"(}}}{\rtf1 too many closing}}}x)", "too many closingx"},
        {R"({\rtf1 \fs999999999999999999 \li-99999999999 \fi99999999 \cf77777 \f-5 \uc99999 \u-99999999 skipped{}x})", "x"},
        {R"({\rtf1 a\bin999999999999 never})", "a"},
        {R"({\rtf1 \u55357?\u56832? pair, lone \u55357?x})", "\xF0\x9F\x98\x80 pair, lone \xEF\xBF\xBDx"},
        {"{\\rtf1 \\" + QByteArray(100, 'w') + " x}", "x"}, // an overlong control word
        {deep, "after"},
        // The deepest group kept, then one beyond the limit that skips itself.
        {QByteArray(99, '{') + "{\\*\\x y}shown" + QByteArray(99, '}'), "shown"},
        {QByteArray("{\\rtf1 nul\0byte}", 16), "nulbyte"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.rtf), QString::fromUtf8(c.text)) << c.rtf.left(80).toStdString();
}

// Qt lays out a paragraph in time growing with the square of its format runs
// and of its longest word: a hostile file gets break opportunities in endless
// words and a paragraph keeps its last format past a few hundred runs.
TEST(RtfReader, EndlessWordsAndRunsStayCheapToLayOut)
{
    const QString word = Text("{\\rtf1 " + QByteArray(1200, 'a') + " b}");
    EXPECT_EQ(word.count(QChar(0x200B)), 2);
    EXPECT_EQ(word.size(), 1200 + 2 + 2);
    EXPECT_EQ(Text(R"({\rtf1 a normal sentence-with-dashes stays as it is})"), QStringLiteral("a normal sentence-with-dashes stays as it is"));

    QByteArray runs = "{\\rtf1 ";
    for (int i = 0; i < 1000; ++i)
        runs += "\\b a\\b0  b";
    QTextDocument doc;
    ReadRtf(runs + "\\par\\b c\\b0 d}", doc);
    int fragments = 0;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        ++fragments;
    EXPECT_LE(fragments, 300);
    EXPECT_EQ(doc.begin().text().size(), 3000);
    // The next paragraph has its formatting again.
    EXPECT_EQ(FormatOf(doc, QStringLiteral("c"))->fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf(doc, QStringLiteral("d"))->fontWeight(), QFont::Normal);
}

// Mutations of the shipped file: every one is read to the end, and the text
// never outgrows the input (each shown character consumed input; only endless
// words get a break opportunity every 500 characters).
TEST(RtfReader, MutatedInputsNeverCrashOrHang)
{
    const QByteArray original = ShippedText();
    const QByteArray tokens[] = {"{", "}", "\\", "\\'", "\\u", "\\uc7", "\\bin", "\\*", "\\par", "-", "9999999999", "\\fonttbl", "\\colortbl", "\\'ff", ";"};
    std::mt19937 random(20221);
    for (int round = 0; round < 400; ++round) {
        QByteArray input = original;
        const int edits = 1 + static_cast<int>(random() % 12);
        for (int e = 0; e < edits && !input.isEmpty(); ++e) {
            const qsizetype at = static_cast<qsizetype>(random() % static_cast<unsigned>(input.size()));
            switch (random() % 4) {
            case 0: input[at] = static_cast<char>(random() % 256); break;
            case 1: input.remove(at, static_cast<qsizetype>(random() % 200)); break;
            case 2: input.insert(at, tokens[random() % std::size(tokens)]); break;
            default: input.insert(at, input.mid(at, static_cast<qsizetype>(random() % 300))); break;
            }
        }
        QTextDocument doc;
        ReadRtf(input, doc);
        ASSERT_LE(doc.characterCount(), input.size() + input.size() / 500 + 1) << "round " << round;
    }
}

// What reaches Qt's layout is bounded: sizes, indents and spacing clamped,
// tabs past the 32nd of a paragraph are spaces, a paragraph longer than
// 5,000 characters goes on in a new one, and past the total limits the text
// ends with the note.
TEST(RtfReader, WhatReachesTheLayoutIsBounded)
{
    QTextDocument doc;
    EXPECT_TRUE(ReadRtf(R"({\rtf1\li99999\ri99999\fi-99999\sb99999\sa99999\fs400 W\par})", doc));
    const QTextBlockFormat block = doc.begin().blockFormat();
    EXPECT_EQ(block.leftMargin(), 384);
    EXPECT_EQ(block.rightMargin(), 384);
    EXPECT_EQ(block.textIndent(), -384);
    EXPECT_EQ(block.topMargin(), 96);
    EXPECT_EQ(block.bottomMargin(), 96);
    EXPECT_EQ(FormatOf(doc, QStringLiteral("W"))->fontPointSize(), 72);

    QByteArray tabs = "{\\rtf1 ";
    for (int i = 0; i < 40; ++i)
        tabs += "x\\tab ";
    EXPECT_EQ(Text(tabs + "}").count(u'\t'), 32);

    const QString longParagraph = Text("{\\rtf1 " + QByteArray(12000, '-') + "}");
    EXPECT_EQ(longParagraph.count(u'\n'), 2); // 5,000 + 5,000 + 2,000

    struct Case {
        const char* What;
        QByteArray Rtf;
    };
    const auto repeated = [](const QByteArray& unit, int times) {
        QByteArray out = "{\\rtf1 ";
        for (int i = 0; i < times; ++i)
            out += unit;
        return out + "}";
    };
    const Case cut[] = {
        {"characters", repeated("abcd efgh ", 30000)},
        {"paragraphs", repeated("a\\par ", 6000)},
        {"area", repeated("\\fs144 W\\par ", 4000)},
    };
    for (const Case& c : cut) {
        QTextDocument hostile;
        EXPECT_FALSE(ReadRtf(c.Rtf, hostile)) << c.What;
        EXPECT_TRUE(hostile.toPlainText().endsWith(QString::fromUtf8(RtfCutNote))) << c.What;
        EXPECT_LE(hostile.characterCount(), 200'000 + 200) << c.What;
    }
    QTextDocument shipped;
    EXPECT_TRUE(ReadRtf(ShippedText(), shipped));
}

// Every seed of the RTF fuzzer and every input it ever stopped on is read
// and laid out as the information window lays it out.
TEST(RtfReader, FuzzInputsReadAndLayOut)
{
    QDir folder(QStringLiteral(KORDAT_FUZZ_RTF));
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        ReadRtf(file.readAll(), document);
        document.setTextWidth(560);
        EXPECT_GT(document.documentLayout()->documentSize().height(), 0);
    }
}
