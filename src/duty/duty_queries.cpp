/*
 * Reads the duty table for the rest of the duty code: who holds a cell, where a teacher is at a
 * moment, whether he is on duty, the load each teacher carries, his long-break duties on a day and
 * his bans. Each reader checks the moment against the table's rows and the area against the row's
 * length or the area count. A table that does not match the week therefore reads as empty there
 * instead of being indexed past its end.
 */
#include "duty/duty_queries.h"

#include "duty/dyzurowanie.h"
#include "model/indices.h"
#include "model/szkola.h"

#include <algorithm>

namespace {

// The cell, or NoIndex for coordinates outside the table.
std::uint8_t CellOrEmpty(const TDyzurowanie& duty, int area, int moment)
{
    // A negative area or moment, or a moment past the last row, has no cell. The area is checked
    // against its own row below, since rows may differ in length.
    if (area < 0 || moment < 0 || moment >= duty.Dyzury.TableRows())
        return NoIndex;
    const TUCharWektor& row = duty.Dyzury.Row(moment);
    return static_cast<std::size_t>(area) < row.Size() ? row[static_cast<std::size_t>(area)] : NoIndex;
}

} // namespace

std::uint8_t TeacherAt(const TSzkola& school, const TDyzurowanie& duty, int area, int moment)
{
    // A cell holding EntryBan, NoIndex or a number beyond the school's teachers yields NoIndex, so
    // callers can compare the result with a teacher number directly.
    const std::uint8_t v = CellOrEmpty(duty, area, moment);
    return IsTeacherValue(v, school.TeacherCount()) ? v : NoIndex;
}

int AreaOfTeacherAt(const TDyzurowanie& duty, int teacher, int moment)
{
    if (moment < 0 || moment >= duty.Dyzury.TableRows())
        return NoIndex;
    const TUCharWektor& row = duty.Dyzury.Row(moment);
    // Scans the whole row rather than the area count, and the first match wins.
    for (std::size_t c = 0; c < row.Size(); ++c) {
        if (row[c] == teacher)
            return static_cast<int>(c);
    }
    return NoIndex;
}

bool OnDutyAt(const TDyzurowanie& duty, int teacher, int moment)
{
    if (moment < 0 || moment >= duty.Dyzury.TableRows())
        return false;
    // Only cells of existing areas count: the search stops at the shorter of the area count and
    // the row length.
    const std::size_t areas = std::min<std::size_t>(duty.Rejony.Size(), duty.Dyzury.Row(moment).Size());
    const auto& cells = duty.Dyzury.Row(moment).Elements();
    return std::find(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(areas), teacher)
        != cells.begin() + static_cast<std::ptrdiff_t>(areas);
}

void ComputeTeacherLoad(const TSzkola& school, const TDyzurowanie& duty, TeacherLoad& load)
{
    const int teachers = school.TeacherCount();
    // Both vectors are rebuilt from zero, so a reused load keeps nothing from an earlier table;
    // with no teachers the maxima stay -1.
    load.DutyCount.assign(static_cast<std::size_t>(teachers), 0);
    load.DutyMinutes.assign(static_cast<std::size_t>(teachers), 0);
    load.MaxCount = -1;
    load.MaxMinutes = -1;
    // Rows beyond either the moment list or the table are skipped, so Momenty is never indexed
    // past its end.
    const int moments = std::min(duty.MomentCount(), duty.Dyzury.TableRows());
    for (int r = 0; r < moments; ++r) {
        const int minutes = duty.Momenty[static_cast<std::size_t>(r)].Minutes;
        const TUCharWektor& row = duty.Dyzury.Row(r);
        const std::size_t areas = std::min(duty.Rejony.Size(), row.Size());
        for (std::size_t c = 0; c < areas; ++c) {
            const std::uint8_t v = row[c];
            // Values outside 0 to teachers-1 (empty, banned or out of range) add nothing. For
            // example, a teacher in two cells at 10-minute moments gets count 2 and minutes 20.
            if (IsTeacherValue(v, teachers)) {
                ++load.DutyCount[v];
                load.DutyMinutes[v] += minutes;
            }
        }
    }
    for (int t = 0; t < teachers; ++t) {
        load.MaxCount = std::max(load.MaxCount, load.DutyCount[static_cast<std::size_t>(t)]);
        load.MaxMinutes = std::max(load.MaxMinutes, load.DutyMinutes[static_cast<std::size_t>(t)]);
    }
}

int LongBreakDutiesOnDay(const TSzkola& school, const TDyzurowanie& duty, int teacher, int moment)
{
    // A day outside the week, or a day with no first slot, gives no duties.
    const int day = school.Dni.DayHourOf(moment).first;
    if (day >= school.Dni.DayCount())
        return 0;
    const int first = school.Dni.SlotOf(day, 0);
    if (first == NoSlot)
        return 0;
    // The day's moments run from its first slot for the day's hour count, cut at the last moment
    // of the duty data. For example, first slot 14 and 7 hours give moments 14 to 20.
    const int last = std::min(first + school.Dni.HourCount(day), duty.MomentCount());
    int count = 0;
    for (int s = first; s < last; ++s) {
        if (duty.Momenty[static_cast<std::size_t>(s)].IsLong() && OnDutyAt(duty, teacher, s))
            ++count;
    }
    return count;
}

bool BannedAt(const TNaucz& teacher, int slot)
{
    // A slot outside the availability list counts as allowed, and any nonzero mark bans.
    return slot >= 0 && static_cast<std::size_t>(slot) < teacher.Availability.Size()
        && teacher.Availability[static_cast<std::size_t>(slot)].Mark != 0;
}

int BanCount(const TNaucz& teacher)
{
    return static_cast<int>(std::count_if(teacher.Availability.begin(), teacher.Availability.end(),
        [](const TPozycjaDysp& entry) { return entry.Mark != 0; }));
}
