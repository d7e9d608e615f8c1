/*
 * Builds the large benchmark school from a generated school of the sizes set here, then adds the
 * duty data on top of it. Each teacher gets random duty limits and each slot a break length. Areas
 * are made of consecutive rooms, and the duty table has one row per slot and starts with every
 * cell empty.
 */
#include "bench_plan.h"

#include "model/indices.h"
#include "schoolgen/school_generator.h"

#include <random>

namespace {

constexpr int AreaCount = 40;

} // namespace

BenchPlan LargeBenchPlan()
{
    BenchPlan p;
    SchoolSize size = SchoolSize::Large();
    size.Classes = 115;
    size.Rooms = 160;
    size.Areas = AreaCount;
    p.School = GenerateSchool(2024, size);
    // Fixed seed, separate from the school's, so limits and break minutes come out the same on
    // every run.
    std::mt19937 rng(7);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    for (TNaucz& t : p.School.Nauczle) {
        t.DutyCountLimit = pick(6, 14);
        t.DutyMinutesLimit = pick(60, 160);
    }

    const int slots = p.School.Dni.SlotCount();
    p.Duty.Momenty.Resize(static_cast<std::size_t>(slots));
    for (int s = 0; s < slots; ++s) {
        TMoment& m = p.Duty.Momenty[static_cast<std::size_t>(s)];
        const int hour = p.School.Dni.DayHourOf(s).second;
        // Slots at hour 3 or 5 are long breaks of 20 minutes; every other slot gets 5, 10 or 15
        // minutes.
        m.Long = (hour == 3 || hour == 5) ? 1 : 0;
        m.Minutes = static_cast<std::uint8_t>(m.Long ? 20 : pick(1, 3) * 5);
    }

    // Rooms of neighbouring numbers share a corridor: an even share of them
    // to every area.
    const int rooms = p.School.RoomCount();
    for (int a = 0; a < AreaCount; ++a) {
        TRejon area;
        area.Name = "Rejon " + std::to_string(a + 1);
        // The integer bounds split the rooms evenly. With 160 rooms, area a gets rooms 4a to 4a+3.
        // Uneven counts give areas of differing size, but no room is skipped or repeated.
        for (int r = a * rooms / AreaCount; r < (a + 1) * rooms / AreaCount; ++r)
            area.Rooms.Append(static_cast<std::uint8_t>(r));
        p.Duty.Rejony.Append(area);
    }
    p.Duty.Dyzury.Resize(AreaCount, static_cast<std::size_t>(slots));
    // NoIndex marks a cell with no teacher on duty.
    p.Duty.Dyzury.Fill(NoIndex);
    return p;
}
