/*
 * Converts text between Windows-1250 bytes and Unicode, as single code points, UTF-8 strings or
 * wide strings. Bytes below 0x80 map to themselves. Higher bytes go through HighHalf, and a
 * reverse map built from it serves the other direction. Anything without a byte comes out as '?'.
 * Malformed UTF-8 becomes U+FFFD, which has no byte and so also ends up as '?'.
 */
#include "model/cp1250.h"

#include <array>
#include <unordered_map>

namespace {

// Unicode code points of the bytes 0x80 to 0xFF. The five bytes the code page
// leaves undefined map to the C1 control of the same number, as Windows does,
// so every byte survives a round trip.
constexpr std::array<char32_t, 128> HighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The map is built once, on first call, from HighHalf. Each entry maps a code point back to 0x80
// plus its index, and emplace keeps the first byte if a code point were ever repeated.
const std::unordered_map<char32_t, char>& ReverseTable()
{
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> t;
        for (std::size_t i = 0; i < HighHalf.size(); ++i)
            t.emplace(HighHalf[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

// Picks 1 to 4 bytes by range; for example, 0x7FF takes the two-byte branch and gives 0xDF 0xBF.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; a malformed sequence yields U+FFFD and one byte.
char32_t NextUtf8(std::string_view s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // This is not enough bytes left for the sequence: a two-byte lead at index size-1 gives i+1 ==
    // size.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Every continuation byte must match 10xxxxxx. On a mismatch only the lead byte is consumed,
    // so the next call restarts at the byte that broke the sequence.
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

} // namespace

char32_t Cp1250ToUnicode(char byte)
{
    // The byte goes through unsigned char first, so 0x80 and above index HighHalf instead of
    // turning negative.
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x80 ? char32_t(b) : HighHalf[b - 0x80];
}

char UnicodeToCp1250(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    const auto& table = ReverseTable();
    const auto it = table.find(c);
    return it == table.end() ? '?' : it->second;
}

std::string Cp1250ToUtf8(std::string_view text)
{
    std::string out;
    // The reserved size is only a guess, because each high byte grows to two or three UTF-8 bytes.
    out.reserve(text.size() + text.size() / 4);
    for (char b : text)
        AppendUtf8(out, Cp1250ToUnicode(b));
    return out;
}

std::string Utf8ToCp1250(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // NextUtf8 advances i itself, and each code point yields exactly one byte, so the output is
    // never longer than the input.
    for (std::size_t i = 0; i < text.size();)
        out += UnicodeToCp1250(NextUtf8(text, i));
    return out;
}

std::wstring Cp1250ToWide(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    // Every HighHalf value is below 0x10000, so each byte fits one wchar_t, even where wchar_t is
    // 16 bits.
    for (char b : text)
        out += static_cast<wchar_t>(Cp1250ToUnicode(b));
    return out;
}

std::string WideToCp1250(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    // Each wchar_t is converted on its own, so a surrogate half, having no byte, becomes '?'.
    for (wchar_t c : text)
        out += UnicodeToCp1250(static_cast<char32_t>(c));
    return out;
}
