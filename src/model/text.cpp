/*
 * Converts between text and numbers for Polish users: names are matched after folding Windows-1250
 * bytes to upper case, typed numbers are cleaned and clamped, and counts and decimals are
 * formatted as Polish text writes them. Only NumberText keeps state, its cleaned text and last
 * value.
 */
#include "model/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

char ToUpperPolish(char ch)
{
    // The cast makes bytes above 0x7F match the case labels instead of being negative.
    switch (static_cast<unsigned char>(ch)) {
    case 0xB9: return static_cast<char>(0xA5); // ą
    case 0xE6: return static_cast<char>(0xC6); // ć
    case 0xEA: return static_cast<char>(0xCA); // ę
    case 0xB3: return static_cast<char>(0xA3); // ł
    case 0xF1: return static_cast<char>(0xD1); // ń
    case 0xF3: return static_cast<char>(0xD3); // ó
    case 0x9C: return static_cast<char>(0x8C); // ś
    case 0x9F: return static_cast<char>(0x8F); // ź
    case 0xBF: return static_cast<char>(0xAF); // ż
    default: break;
    }
    // The C library's upper-casing in the "C" locale: only a to z change.
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths never match; folding byte by byte works because Windows-1250 has
    // one byte per character.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToUpperPolish(x) == ToUpperPolish(y); });
}

NumberText::NumberText(std::string_view text)
{
    constexpr std::size_t MaxChars = 99;
    // Characters past the 99th are ignored even when they are digits.
    const std::string_view input = text.substr(0, MaxChars);
    for (char c : input) {
        if (c >= '0' && c <= '9')
            text_ += c;
        else if (c == '-' && text_.empty())
            text_ += c;
        else if (c == ',' || c == '.')
            text_ += '.';
    }
}

int NumberText::ClampedValue(int min, int max)
{
    // atoi semantics without its overflow: an optional sign, then digits.
    long long v = 0;
    std::size_t i = 0;
    const bool negative = !text_.empty() && text_[0] == '-';
    if (negative)
        i = 1;
    // Reading stops at the first full stop, so "12.7" gives 12. Capping at INT_MAX + 1 keeps long
    // digit strings from overflowing; negated, that cap is exactly INT_MIN. A lone "-" gives 0.
    for (; i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; ++i) {
        v = v * 10 + (text_[i] - '0');
        if (v > INT_MAX)
            v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        v = -v;
    if (v < min)
        v = min;
    if (v > max)
        v = max;
    value_ = static_cast<int>(v);
    return value_;
}

int TruncateToInt(double x)
{
    // -2.7 gives -2 and 2.7 gives 2.
    return static_cast<int>(x < 0 ? std::ceil(x) : std::floor(x));
}

double RoundTo(double x, int n)
{
    const double scale = std::pow(10.0, n);
    // Halves go up for negatives too: RoundTo(-2.5, 0) is -2.
    return std::floor(x * scale + 0.5) / scale;
}

std::uint8_t TInterpretString::YesNo() const
{
    if (text_ == L"TAK")
        return 1;
    if (text_ == L"NIE")
        return 0;
    return 255;
}

std::string_view PluralForm(long long n, const PolishNoun& noun)
{
    // The magnitude is computed unsigned so the most negative long long does not overflow.
    const unsigned long long m = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    if (m == 1)
        return noun.One;
    const unsigned long long ones = m % 10;
    const unsigned long long tens = m % 100;
    // 22 has ones 2 and tens 22, so Few; 12 and 112 have tens 12, so Many; 0 is Many.
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return noun.Few;
    return noun.Many;
}

std::string Counted(long long n, const PolishNoun& noun)
{
    std::string text = std::to_string(n);
    text += ' ';
    text += PluralForm(n, noun);
    return text;
}

std::string DecimalText(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    char buffer[64];
    // std::round takes halves away from zero: 2.25 scales to 22.5, rounds to 23 and prints "2.30"
    // at two digits, "2.3" at one.
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, std::round(value * scale) / scale);
    std::string text = buffer;
    // The point printed by %f becomes a comma.
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}
