/*
 * Builds the UTF-8 texts people read for the plan's days, lesson hours, moments and areas,
 * converting names stored in Windows-1250.
 */
#include "app/plan_texts.h"

#include "app/dokument.h"
#include "model/cp1250.h"

namespace {

// Indexed by the week's day number (Monday first).
constexpr const char* WeekDayNames[] = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};

} // namespace

std::string_view WeekDayName(int day)
{
    // The double modulo keeps negative days in range: -1 gives 6 (niedziela), 8 gives 1 (wtorek).
    return WeekDayNames[((day % 7) + 7) % 7];
}

std::string HourText(const TDni& week, int slot)
{
    if (slot < 0 || slot >= week.SlotCount())
        return {};
    const auto [day, hour] = week.DayHourOf(slot);
    const std::string& label = week.Days[static_cast<std::size_t>(day)].Hours[static_cast<std::size_t>(hour)].Label;
    return label.empty() ? std::to_string(hour + 1) : Cp1250ToUtf8(label);
}

std::string MomentText(const TDokument& doc, int moment)
{
    const TDni& week = doc.Szkola.Dni;
    std::string text;
    // The day and hour part appears only for moments inside the timetable's week, and the name
    // part only for moments the duty data holds. Either part may be missing, and the text may be
    // empty.
    if (moment >= 0 && moment < week.SlotCount()) {
        text = std::string(WeekDayName(week.DayHourOf(moment).first)) + ", godz. " + HourText(week, moment);
    }
    if (moment >= 0 && moment < doc.Dyzurowanie.MomentCount()) {
        const std::string& name = doc.Dyzurowanie.Momenty[static_cast<std::size_t>(moment)].Name;
        if (!name.empty())
            text += (text.empty() ? "„" : " „") + Cp1250ToUtf8(name) + "”";
    }
    return text;
}

std::string AreaText(const TDokument& doc, int area)
{
    std::string text = std::to_string(area);
    if (area >= 0 && area < doc.Dyzurowanie.AreaCount())
        text += " „" + Cp1250ToUtf8(doc.Dyzurowanie.Rejony[static_cast<std::size_t>(area)].Name) + "”";
    return text;
}
