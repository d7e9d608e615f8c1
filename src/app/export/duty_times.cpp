/*
 * Finds the clock time of a break. ReadClockRange scans a text for a clock, a dash and a second
 * clock, using helpers that move a shared index only on success. MomentClockTime tries the
 * moment's name first, then the lesson hour labels through HourLabelRange.
 */
#include "app/export/duty_times.h"

#include "duty/dyzurowanie.h"
#include "model/szkola.h"

#include <cstdio>

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// "H:MM" or "HH.MM" at `i`; moves `i` past it.
std::optional<int> ReadClock(std::string_view text, std::size_t& i)
{
    std::size_t j = i;
    int hours = 0;
    int digits = 0;
    while (j < text.size() && Digit(text[j]) && digits < 2) {
        hours = hours * 10 + (text[j] - '0');
        ++j;
        ++digits;
    }
    if (digits == 0 || j >= text.size() || (text[j] != ':' && text[j] != '.'))
        return std::nullopt;
    ++j;
    if (j + 2 > text.size() || !Digit(text[j]) || !Digit(text[j + 1]))
        return std::nullopt;
    const int minutes = (text[j] - '0') * 10 + (text[j + 1] - '0');
    j += 2;
    // Minutes take exactly two digits with no third one after them, so "7:5" and "7:505" fail.
    if (j < text.size() && Digit(text[j]))
        return std::nullopt;
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    i = j;
    return hours * 60 + minutes;
}

void SkipSpaces(std::string_view text, std::size_t& i)
{
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
}

// A hyphen, or a dash in Windows-1250 (0x96 en dash, 0x97 em dash).
bool SkipDash(std::string_view text, std::size_t& i)
{
    if (i < text.size() && (text[i] == '-' || text[i] == '\x96' || text[i] == '\x97')) {
        ++i;
        return true;
    }
    return false;
}

std::optional<ClockRange> HourLabelRange(const TSzkola& school, int day, int hour)
{
    if (day < 0 || day >= school.Dni.DayCount() || hour < 0 || hour >= school.Dni.HourCount(day))
        return std::nullopt;
    return ReadClockRange(school.Dni.Days[static_cast<std::size_t>(day)].Hours[static_cast<std::size_t>(hour)].Label);
}

} // namespace

std::optional<ClockRange> ReadClockRange(std::string_view text)
{
    for (std::size_t start = 0; start < text.size(); ++start) {
        // A clock may begin only where a number begins, so "123:45" yields none rather than 23:45.
        // A start that fails is passed over, and the scan goes on.
        if (!Digit(text[start]) || (start > 0 && Digit(text[start - 1])))
            continue;
        std::size_t i = start;
        const std::optional<int> from = ReadClock(text, i);
        if (!from)
            continue;
        SkipSpaces(text, i);
        if (!SkipDash(text, i))
            continue;
        SkipSpaces(text, i);
        const std::optional<int> to = ReadClock(text, i);
        // A range that does not move forward, such as "9:50-9:40", is skipped, and the scan
        // continues.
        if (to && *to > *from)
            return ClockRange{*from, *to};
    }
    return std::nullopt;
}

std::string ClockText(int minutes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
    return text;
}

std::optional<ClockRange> MomentClockTime(const TSzkola& school, const TDyzurowanie& duty, int moment)
{
    if (moment < 0 || moment >= duty.MomentCount())
        return std::nullopt;
    const TMoment& m = duty.Momenty[static_cast<std::size_t>(moment)];
    if (const std::optional<ClockRange> named = ReadClockRange(m.Name))
        return named;
    // Moments past the lesson slots have no hour labels to fall back on.
    if (moment >= school.Dni.SlotCount())
        return std::nullopt;
    const auto [day, hour] = school.Dni.DayHourOf(moment);
    const std::optional<ClockRange> lesson = HourLabelRange(school, day, hour);
    if (!lesson)
        return std::nullopt;
    // Before a day's first lesson, only the moment's length gives the start: 10 minutes before an
    // 8:00 lesson gives 7:50-8:00. A zero length, or one reaching back past midnight, gives none.
    if (hour == 0) {
        if (m.Minutes == 0 || m.Minutes > lesson->Start)
            return std::nullopt;
        return ClockRange{lesson->Start - m.Minutes, lesson->Start};
    }
    const std::optional<ClockRange> previous = HourLabelRange(school, day, hour - 1);
    // Between lessons, the break is the gap between the two labels, e.g. 8:45 to 8:55; labels that
    // touch or overlap give none.
    if (!previous || previous->End >= lesson->Start)
        return std::nullopt;
    return ClockRange{previous->End, lesson->Start};
}
