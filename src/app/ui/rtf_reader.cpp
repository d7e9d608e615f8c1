#include "app/ui/rtf_reader.h"

#include "model/cp1250.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace {

// Groups nested deeper than this are read as skipped text: real documents
// nest a few levels, a hostile one could otherwise grow the state stack
// without bound.
constexpr std::size_t MaxDepth = 100;
constexpr int MaxControlWordLength = 32;
constexpr int MaxRunsPerParagraph = 300;
constexpr int MaxWordChars = 500;
constexpr long long ParamLimit = 1'000'000'000;
// RTF measures in twips (1/1440 inch); the document in pixels at 96 dpi.
constexpr double TwipsPerPixel = 15.0;

// What reaches Qt's layout. The shipped text has 6,000 characters in 60
// paragraphs at 10 to 16 points; these leave it far inside while the worst
// text within them lays out well under a second.
constexpr int MaxTextChars = 200'000;
constexpr int MaxParagraphs = 5'000;
// Longer paragraphs go on in a new one: laying out one paragraph costs the
// square of its length where tabs or many breaks meet a hanging indent.
constexpr int MaxParagraphChars = 5'000;
constexpr int MaxTabsPerParagraph = 32; // further tabs are spaces
constexpr int MaxHalfPoints = 144; // 72 points
constexpr int MaxIndentTwips = 5760; // 4 inches
constexpr int MaxSpacingTwips = 1440; // 1 inch
// The document's area in square pixels at 96 dpi, estimated as the
// characters' boxes and a full 800-pixel line per paragraph: about 400
// screens of text, where Qt's coordinates would run out at thousands.
constexpr double MaxArea = 800.0 * 400'000.0;

enum class Dest { Text, FontTable, ColorTable, Skip };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    int color = 0;
    int background = 0;
    int font = -1;
    int codePage = 0; // of the font; 0: the document's
};

struct ParaState {
    int left = 0;
    int first = 0;
    int right = 0;
    int before = 0;
    int after = 0;
    Qt::Alignment align = Qt::AlignLeft;
};

struct GroupState {
    CharState chr;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1; // characters that stand in for each \u character
};

struct Font {
    int number = 0;
    int codePage = 0; // 0: the document's
    QString name;
};

// A byte of text in a Windows code page. Code pages 1250 and 1252 are
// known; any other reads as Latin-1, which keeps ASCII right.
QChar DecodeByte(unsigned char b, int codePage)
{
    static constexpr std::array<char16_t, 32> cp1252High = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (codePage == 1250)
        return QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<char>(b))));
    if (codePage == 1252 && b >= 0x80 && b < 0xA0)
        return QChar(cp1252High[b - 0x80]);
    return QChar(static_cast<char16_t>(b));
}

// The code page of a font's character set (\fcharset); 0 when it has none
// of its own.
int CharsetCodePage(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 238: return 1250;
    case 204: return 1251;
    case 161: return 1253;
    case 162: return 1254;
    case 186: return 1257;
    default: return 0;
    }
}

// Destinations whose text is not part of the document.
bool IsSkippedDestination(std::string_view word)
{
    static constexpr std::array<std::string_view, 40> skipped = {
        "info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "object", "fldinst", "filetbl", "listtable",
        "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata", "colorschememapping",
        "datastore", "latentstyles", "generator", "private", "author", "operator", "title",
        "subject", "comment", "doccomm", "keywords", "nonshppict", "txe", "xe", "tc", "bkmkstart",
        "bkmkend", "annotation"};
    return std::find(skipped.begin(), skipped.end(), word) != skipped.end();
}

class RtfParser {
public:
    RtfParser(const QByteArray& data, QTextDocument& document) : data_(data), cursor_(&document)
    {
        document.clear();
        cursor_ = QTextCursor(&document);
        stack_.emplace_back();
    }

    void Run()
    {
        // One edit block: outside one, every insertion would lay out its
        // whole paragraph again to place the cursor, which makes long
        // paragraphs with many runs quadratic.
        cursor_.beginEditBlock();
        while (pos_ < data_.size() && !cut_) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                CloseGroup();
            } else if (c == '\\') {
                ++pos_;
                ControlSequence();
            } else {
                ++pos_;
                if (c != '\r' && c != '\n')
                    Byte(static_cast<unsigned char>(c));
            }
        }
        Flush();
        ApplyBlockFormat();
        if (cut_) {
            // The note in the reader's plain format, below what was read.
            cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
            QTextCharFormat note;
            note.setFontItalic(true);
            cursor_.insertText(QString::fromUtf8(RtfCutNote), note);
        }
        cursor_.endEditBlock();
    }

    bool Cut() const { return cut_; }

private:
    GroupState& State() { return stack_.back(); }
    bool Skipping() const { return overflow_ > 0 || stack_.back().dest == Dest::Skip; }

    void OpenGroup()
    {
        Flush();
        skipAfterUnicode_ = 0;
        if (overflow_ > 0 || stack_.size() >= MaxDepth)
            ++overflow_;
        else
            stack_.push_back(stack_.back());
    }

    void CloseGroup()
    {
        Flush();
        skipAfterUnicode_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.back().dest == Dest::FontTable)
            EndFontEntry();
        if (stack_.size() > 1)
            stack_.pop_back();
    }

    // One byte of text (or one character of a \'xx escape).
    void Byte(unsigned char b)
    {
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        if (Skipping())
            return;
        switch (State().dest) {
        case Dest::Text: Char(DecodeByte(b, TextCodePage())); break;
        case Dest::FontTable: FontTableByte(b); break;
        case Dest::ColorTable:
            if (b == ';')
                EndColor();
            break;
        case Dest::Skip: break;
        }
    }

    void Char(QChar c)
    {
        if (Skipping() || State().dest != Dest::Text)
            return;
        // Control characters other than the tab have no place in the text.
        if (c.unicode() < 0x20 && c != u'\t')
            return;
        if (paragraphChars_ >= MaxParagraphChars)
            BreakParagraph();
        if (cut_)
            return;
        if (c == u'\t' && ++paragraphTabs_ > MaxTabsPerParagraph)
            c = u' ';
        const double size = PixelSize();
        area_ += 0.6 * size * 1.2 * size;
        if (++chars_ > MaxTextChars || area_ > MaxArea) {
            cut_ = true;
            return;
        }
        ++paragraphChars_;
        // Qt breaks a line inside a word in time that grows with the square
        // of the word's length; a "word" this long is no text anyone reads,
        // so it gets break opportunities.
        if (c.isSpace() || c == u'-') {
            wordLength_ = 0;
        } else if (++wordLength_ > MaxWordChars) {
            pending_ += QChar(0x200B); // zero-width space
            wordLength_ = 1;
        }
        pending_ += c;
    }

    int TextCodePage() const
    {
        const int font = stack_.back().chr.codePage;
        return font != 0 ? font : codePage_;
    }

    void SetFont(CharState& chr, int number)
    {
        chr.font = number;
        const auto it = fonts_.find(number);
        chr.codePage = it == fonts_.end() ? 0 : it->second.codePage;
    }

    void ControlSequence()
    {
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < data_.size() && IsLetter(data_[pos_]))
            ++pos_;
        // Overlong words are no RTF word; they are read and ignored.
        const bool overlong = pos_ - start > MaxControlWordLength;
        const std::string_view word(data_.constData() + start, static_cast<std::size_t>(pos_ - start));
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() && IsDigit(data_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < data_.size() && IsDigit(data_[pos_])) {
            hasParam = true;
            param = std::min(ParamLimit, param * 10 + (data_[pos_] - '0'));
            ++pos_;
        }
        if (negative)
            param = -param;
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        if (overlong)
            return;
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            if (word == "bin")
                SkipBinary(param);
            return;
        }
        ControlWord(word, hasParam, static_cast<int>(param));
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            // Two hex digits; a broken escape takes the digits it has and
            // shows nothing.
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < data_.size() && HexValue(data_[pos_]) >= 0) {
                value = value * 16 + HexValue(data_[pos_]);
                ++pos_;
                ++digits;
            }
            if (digits == 2)
                Byte(static_cast<unsigned char>(value));
            return;
        }
        case '\\':
        case '{':
        case '}': Byte(static_cast<unsigned char>(c)); return;
        case '~': Symbol(QChar(0x00A0)); return;
        case '_': Symbol(QChar(0x2011)); return;
        case '-': Symbol(QChar()); return; // optional hyphen: not shown
        case '*':
            // Beyond the nesting limit the state is the outer group's, and
            // already skipped.
            if (overflow_ == 0) {
                Flush();
                State().dest = Dest::Skip;
            }
            return;
        case '\r':
        case '\n': Paragraph(); return;
        default: Symbol(QChar()); return;
        }
    }

    // A character written as a control word or symbol; a null one only
    // counts against the characters skipped after \u.
    void Symbol(QChar c)
    {
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        if (!c.isNull())
            Char(c);
    }

    void ControlWord(std::string_view word, bool hasParam, int param)
    {
        // Binary data is skipped wherever it is, or its bytes would be read as markup.
        if (word == "bin") {
            SkipBinary(param);
            return;
        }
        if (overflow_ > 0)
            return;
        GroupState& s = State();
        const int value = hasParam ? param : 1;
        const bool on = !hasParam || param != 0;

        // Destinations and tables.
        if (word == "fonttbl") {
            Flush();
            s.dest = Dest::FontTable;
            font_ = Font{};
            return;
        }
        if (word == "colortbl") {
            Flush();
            s.dest = Dest::ColorTable;
            colors_.clear();
            color_ = QColor();
            return;
        }
        if (IsSkippedDestination(word)) {
            Flush();
            s.dest = Dest::Skip;
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (word == "f")
                font_.number = value;
            else if (word == "fcharset")
                font_.codePage = CharsetCodePage(value);
            else if (word == "cpg")
                font_.codePage = value;
            return;
        }
        if (s.dest == Dest::ColorTable) {
            const int component = std::clamp(value, 0, 255);
            if (!color_.isValid())
                color_ = QColor(0, 0, 0);
            if (word == "red")
                color_.setRed(component);
            else if (word == "green")
                color_.setGreen(component);
            else if (word == "blue")
                color_.setBlue(component);
            return;
        }
        if (Skipping())
            return;

        // Document settings.
        if (word == "ansicpg") {
            codePage_ = value;
            return;
        }
        if (word == "deff") {
            defaultFont_ = value;
            SetFont(s.chr, value);
            return;
        }
        if (word == "uc") {
            s.uc = std::clamp(value, 0, 8);
            return;
        }
        if (word == "u") {
            int code = param;
            if (code < 0)
                code += 65536;
            if (code >= 0 && code <= 0xFFFF)
                Char(QChar(static_cast<char16_t>(code)));
            skipAfterUnicode_ = s.uc;
            return;
        }

        // Special characters.
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            Paragraph();
            return;
        }
        if (word == "line") return Char(QChar(QChar::LineSeparator));
        if (word == "tab" || word == "cell") return Char(QChar(u'\t'));
        if (word == "emdash") return Char(QChar(0x2014));
        if (word == "endash") return Char(QChar(0x2013));
        if (word == "bullet") return Char(QChar(0x2022));
        if (word == "lquote") return Char(QChar(0x2018));
        if (word == "rquote") return Char(QChar(0x2019));
        if (word == "ldblquote") return Char(QChar(0x201C));
        if (word == "rdblquote") return Char(QChar(0x201D));
        if (word == "emspace" || word == "enspace" || word == "qmspace") return Char(QChar(u' '));

        // Character formatting changes: the text so far keeps the old one.
        Flush();
        CharState& chr = s.chr;
        if (word == "plain") {
            chr = CharState{};
            SetFont(chr, defaultFont_);
        } else if (word == "b") {
            chr.bold = on;
        } else if (word == "i") {
            chr.italic = on;
        } else if (word == "ul") {
            chr.underline = on;
        } else if (word == "ulnone") {
            chr.underline = false;
        } else if (word == "strike") {
            chr.strike = on;
        } else if (word == "fs") {
            chr.halfPoints = std::clamp(hasParam ? param : 24, 2, MaxHalfPoints);
        } else if (word == "cf") {
            chr.color = value;
        } else if (word == "cb" || word == "highlight") {
            chr.background = value;
        } else if (word == "f") {
            SetFont(chr, value);
        }
        // Paragraph formatting.
        ParaState& para = s.para;
        if (word == "pard") {
            para = ParaState{};
        } else if (word == "li") {
            para.left = std::clamp(param, 0, MaxIndentTwips);
        } else if (word == "ri") {
            para.right = std::clamp(param, 0, MaxIndentTwips);
        } else if (word == "fi") {
            para.first = std::clamp(param, -MaxIndentTwips, MaxIndentTwips);
        } else if (word == "sb") {
            para.before = std::clamp(param, 0, MaxSpacingTwips);
        } else if (word == "sa") {
            para.after = std::clamp(param, 0, MaxSpacingTwips);
        } else if (word == "ql") {
            para.align = Qt::AlignLeft;
        } else if (word == "qr") {
            para.align = Qt::AlignRight;
        } else if (word == "qc") {
            para.align = Qt::AlignHCenter;
        } else if (word == "qj") {
            para.align = Qt::AlignJustify;
        }
    }

    // \binN: N bytes of binary data follow; they are no text.
    void SkipBinary(long long count)
    {
        if (count > 0)
            pos_ += static_cast<qsizetype>(std::min<long long>(count, data_.size() - pos_));
    }

    void FontTableByte(unsigned char b)
    {
        if (b == ';')
            EndFontEntry();
        else if (font_.name.size() < 64)
            font_.name += DecodeByte(b, codePage_);
    }

    void EndFontEntry()
    {
        font_.name = font_.name.trimmed();
        if (!font_.name.isEmpty() && fonts_.size() < 256)
            fonts_[font_.number] = font_;
        font_ = Font{};
    }

    void EndColor()
    {
        if (colors_.size() < 1024)
            colors_.push_back(color_);
        color_ = QColor();
    }

    QColor TableColor(int index) const
    {
        if (index <= 0 || index >= static_cast<int>(colors_.size()))
            return {};
        return colors_[static_cast<std::size_t>(index)];
    }

    QTextCharFormat CharFormat() const
    {
        const CharState& chr = stack_.back().chr;
        QTextCharFormat f;
        f.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(chr.italic);
        f.setFontUnderline(chr.underline);
        f.setFontStrikeOut(chr.strike);
        f.setFontPointSize(chr.halfPoints / 2.0);
        if (const QColor color = TableColor(chr.color); color.isValid())
            f.setForeground(color);
        if (const QColor color = TableColor(chr.background); color.isValid())
            f.setBackground(color);
        if (const auto it = fonts_.find(chr.font); it != fonts_.end())
            f.setFontFamilies({it->second.name});
        return f;
    }

    void ApplyBlockFormat()
    {
        const ParaState& para = stack_.back().para;
        QTextBlockFormat f;
        f.setLeftMargin(para.left / TwipsPerPixel);
        f.setRightMargin(para.right / TwipsPerPixel);
        f.setTextIndent(para.first / TwipsPerPixel);
        f.setTopMargin(para.before / TwipsPerPixel);
        f.setBottomMargin(para.after / TwipsPerPixel);
        f.setAlignment(para.align);
        // A hanging indent has an implicit tab stop where the paragraph's
        // other lines start, so "bullet, tab, text" lines up. Qt measures tab
        // stops from where the first line starts, the hanging width before it.
        if (para.first < 0)
            f.setTabPositions({QTextOption::Tab(-para.first / TwipsPerPixel, QTextOption::LeftTab)});
        cursor_.setBlockFormat(f);
    }

    void Paragraph()
    {
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        if (Skipping() || State().dest != Dest::Text)
            return;
        BreakParagraph();
    }

    void BreakParagraph()
    {
        Flush();
        ApplyBlockFormat();
        const ParaState& para = stack_.back().para;
        area_ += 800.0 * (1.2 * PixelSize() + (para.before + para.after) / TwipsPerPixel);
        if (++paragraphs_ > MaxParagraphs || area_ > MaxArea) {
            cut_ = true;
            return;
        }
        cursor_.insertBlock();
        runs_ = 0;
        wordLength_ = 0;
        paragraphChars_ = 0;
        paragraphTabs_ = 0;
    }

    // The current font's size in pixels at 96 dpi.
    double PixelSize() const { return stack_.back().chr.halfPoints / 2.0 * 96.0 / 72.0; }

    void Flush()
    {
        if (pending_.isEmpty())
            return;
        // A lone half of a surrogate pair (a damaged \u sequence) becomes the
        // replacement character instead of broken text.
        for (qsizetype i = 0; i < pending_.size(); ++i) {
            const QChar c = pending_[i];
            if (c.isHighSurrogate() && i + 1 < pending_.size() && pending_[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                pending_[i] = QChar(QChar::ReplacementCharacter);
        }
        // Qt lays out a paragraph in time that grows with the square of its
        // format runs; past the limit the paragraph keeps its last format.
        if (runs_ < MaxRunsPerParagraph) {
            const QTextCharFormat format = CharFormat();
            if (format != lastFormat_) {
                ++runs_;
                lastFormat_ = format;
            }
        }
        cursor_.insertText(pending_, lastFormat_);
        pending_.clear();
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    std::size_t overflow_ = 0; // groups opened beyond MaxDepth, still open
    int skipAfterUnicode_ = 0;
    int codePage_ = 1252;
    int defaultFont_ = -1;
    std::map<int, Font> fonts_;
    Font font_;
    std::vector<QColor> colors_;
    QColor color_;
    QString pending_;
    QTextCharFormat lastFormat_;
    int runs_ = 0; // format runs in the paragraph being read
    int wordLength_ = 0; // characters since the last space
    // What has reached the document, against the limits above.
    int chars_ = 0;
    int paragraphs_ = 0;
    int paragraphChars_ = 0;
    int paragraphTabs_ = 0;
    double area_ = 0;
    bool cut_ = false;
};

} // namespace

const char* const RtfCutNote =
    "[…] Dalsza część tekstu jest pominięta: plik z informacją jest za duży albo uszkodzony, by go pokazać w całości.";

bool ReadRtf(const QByteArray& rtf, QTextDocument& document)
{
    // Reading is no edit to undo; with undo on, every run of text would be
    // kept as an undo step.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    RtfParser parser(rtf, document);
    parser.Run();
    document.setUndoRedoEnabled(undo);
    return !parser.Cut();
}
