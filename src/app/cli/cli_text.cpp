/*
 * Text helpers for kordat-cli's output: widths count UTF-8 characters, not bytes, so padded Polish
 * text lines up in columns, and DateText writes an OLE date with its Polish weekday.
 */
#include "app/cli/cli_text.h"

#include "app/dokument.h"
#include "model/cp1250.h"
#include "model/dates.h"

#include <cstdio>

namespace {

// Indexed by DayOfWeek - 1 (Sunday first).
constexpr const char* WeekdayNames[] = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};

} // namespace

std::size_t Utf8Width(std::string_view text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "środa", six bytes
    // long, is five wide.
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string PadRight(std::string_view text, std::size_t width)
{
    const std::size_t w = Utf8Width(text);
    // Text already as wide as the width, or wider, is returned whole and never cut.
    return std::string(text) + std::string(w < width ? width - w : 0, ' ');
}

std::string PadLeft(std::string_view text, std::size_t width)
{
    const std::size_t w = Utf8Width(text);
    return std::string(w < width ? width - w : 0, ' ') + std::string(text);
}

std::string DateText(double oleDate)
{
    int y = 0, m = 0, d = 0;
    try {
        DecodeDate(oleDate, y, m, d);
    } catch (const DateConversionError&) {
        return "(nieprawidłowa data)";
    }
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%d.%02d.%04d", d, m, y);
    const int weekday = DayOfWeek(oleDate);
    return std::string(buffer) + " (" + WeekdayNames[(weekday - 1 + 7) % 7] + ")";
}
