/*
 * Keeps the week of a plan and the slot tables derived from it. The constructor and Read fill Days
 * and StartDate and then call Recompute. Recompute numbers the slots day after day, lists the days
 * that have hours, finds the longest day, moves StartDate to a Monday and clamps FirstDay and
 * LastDay into the active days. SlotOf and DayHourOf only look up those tables, so they match Days
 * only after Recompute has run on it.
 */
#include "model/dni.h"

#include "model/dates.h"
#include "model/indices.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

TDni::TDni()
{
    Days.Resize(5);
    StartDate = TodayOleDate();
    // With five empty days there are no active days, so Recompute leaves FirstDay at 0 and LastDay
    // at -1.
    Recompute();
}

int TDni::SlotOf(int day, int hour) const
{
    if (day < 0 || day >= DayCount() || hour < 0 || hour >= HourCount(day))
        return NoSlot;
    // Example: days of 3, 0 and 4 hours give DayStart 0, 3, 3, so SlotOf(2, 1) is 4.
    return DayStart[static_cast<std::size_t>(day)] + hour;
}

std::pair<int, int> TDni::DayHourOf(int slot) const
{
    if (slot < 0 || slot >= MaxSlots)
        return {0, 0};
    return {SlotDay[static_cast<std::size_t>(slot)], SlotHour[static_cast<std::size_t>(slot)]};
}

void TDni::Recompute()
{
    ActiveDays.Clear();
    DayStart[0] = 0;
    longestDay_ = 0;
    std::size_t best = 0;
    std::size_t s = 0;
    const std::size_t dayCount = Days.Size();
    for (std::size_t d = 0; d < dayCount; ++d) {
        const std::size_t h = Days[d].Hours.Size();
        if (h > 0) {
            ActiveDays.Append(static_cast<std::int32_t>(d));
            // Strictly greater keeps the first of equally long days. With 3, 0 and 4 hours, the
            // longest day is day 2.
            if (h > best) {
                best = h;
                longestDay_ = static_cast<std::int32_t>(d);
            }
        }
        if (d + 1 < dayCount && d + 1 < DayStart.size())
            DayStart[d + 1] = DayStart[d] + static_cast<std::int32_t>(h);
        for (std::size_t j = 0; j < h && s < SlotDay.size(); ++j, ++s) {
            SlotDay[s] = static_cast<std::int16_t>(d);
            SlotHour[s] = static_cast<std::int16_t>(j);
        }
    }
    slotCount_ = static_cast<std::int32_t>(s);

    // Weekdays 1 = Sunday ... 7 = Saturday; step to the next Monday.
    const int weekday = DayOfWeek(StartDate);
    // Saturday (7) gains 2 days and Tuesday (3) gains 6; a Monday stays as it is.
    if (weekday == 1)
        StartDate += 1;
    else if (weekday != 2)
        StartDate += 9 - weekday;

    ActiveDayCount = static_cast<std::int32_t>(ActiveDays.Size());
    if (FirstDay < 0 || FirstDay >= ActiveDayCount)
        FirstDay = 0;
    if (LastDay < FirstDay || LastDay >= ActiveDayCount)
        LastDay = ActiveDayCount - 1;
}

void TDni::Read(TMerinOdczyt& r, int /*kind*/)
{
    // A day is at least its hour count and colour.
    const std::uint32_t dayCount = r.ReadCount(8);
    if (dayCount > MaxDays)
        throw PlanFormatError("more days than the week can hold");
    Days.Resize(dayCount);
    // Summed in 64 bits and checked after each day, so a huge hour count cannot wrap round the
    // limit before the check.
    std::uint64_t slots = 0;
    for (auto& day : Days) {
        const std::uint32_t hours = r.ReadCount(1);
        slots += hours;
        if (slots > MaxSlots)
            throw PlanFormatError("more lesson hours than the week can hold");
        day.Hours.Resize(hours);
        for (auto& hour : day.Hours)
            r.ReadShortString(hour.Label);
        r.Read(day.Colour);
    }
    r.Read(ByteA);
    if (r.Version() >= 75) {
        r.Read(StartDate);
        // 1 January 1 to 31 December 9999, the range of a calendar date;
        // anything else (NaN included) is a damaged file.
        if (!(StartDate >= -693593.0 && StartDate <= 2958465.0))
            throw PlanFormatError("start date outside the calendar");
        r.Read(ByteB);
        r.Read(FirstDay);
        r.Read(LastDay);
    } else {
        std::int16_t year = 0, month = 0, day = 0;
        r.Read(year);
        r.Read(month);
        r.Read(day);
        // Older files store the date as year, month and day. An invalid date makes EncodeDate
        // throw DateConversionError. ByteB, FirstDay and LastDay keep their earlier values until
        // Recompute clamps the day range.
        StartDate = EncodeDate(year, month, day);
    }
    Recompute();
}

void TDni::Write(TMerinZapis& w) const
{
    w.WriteCount(Days.Size());
    for (const auto& day : Days) {
        w.WriteCount(day.Hours.Size());
        for (const auto& hour : day.Hours)
            w.WriteShortString(hour.Label);
        w.Write(day.Colour);
    }
    w.Write(ByteA);
    // The newer layout is always written, with StartDate as a double, whatever version the plan
    // was read from.
    w.Write(StartDate);
    w.Write(ByteB);
    w.Write(FirstDay);
    w.Write(LastDay);
}

bool TDni::operator==(const TDni& other) const
{
    // The slot tables and day counts are left out, because Recompute derives them from the fields
    // compared here.
    return Days == other.Days && StartDate == other.StartDate && ByteA == other.ByteA && ByteB == other.ByteB
        && FirstDay == other.FirstDay && LastDay == other.LastDay;
}

std::string DayName(int day, int n)
{
    // Windows-1250: "Poniedziałek", "Środa".
    static const char* const names[] = {"Poniedzia\263ek", "Wtorek", "\214roda", "Czwartek", "Pi\271tek", "Sobota", "Niedziela"};
    // Negative days wrap round: -1 gives index 6. A prefix is counted in bytes, so DayName(8, 2)
    // gives "Wt".
    std::string name = names[((day % 7) + 7) % 7];
    if (n > 0 && static_cast<std::size_t>(n) < name.size())
        name.resize(static_cast<std::size_t>(n));
    return name;
}
