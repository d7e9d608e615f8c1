/*
 * Builds a random school and duty plan from a seed; the same seed always gives the same plan,
 * since one mt19937 is drawn in a fixed order. The ranges reach edge values: days without hours,
 * teacher counts of 251 to 256, area rooms beyond the school's rooms, zero or negative limits, and
 * cells holding bans or values past the last teacher.
 */
#include "random_plan.h"

#include "duty_fixture.h"
#include "support/school_builder.h"

#include <algorithm>
#include <random>

RandomPlan::RandomPlan(unsigned seed)
{
    std::mt19937 rng(seed);
    // Each call builds a new distribution with inclusive bounds.
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto chance = [&pick](int percent) { return pick(1, 100) <= percent; };

    std::vector<int> hours(static_cast<std::size_t>(pick(1, 6)));
    for (int& h : hours)
        h = chance(10) ? 0 : pick(1, 9);
    // 3 in 100 schools get 251 to 256 teachers, near the top of the uint8_t range the duty cells
    // store.
    const int teachers = chance(3) ? pick(251, 256) : pick(1, 30);
    const int classes = pick(1, 12);
    const int rooms = pick(1, 20);
    SchoolBuilder builder(hours);
    builder.Teachers(teachers).Classes(classes).Rooms(rooms).Subjects(4);
    int slots = 0;
    for (int h : hours)
        slots += h;
    // With every day empty, slots is 0 and pick(0, -1) would be an invalid range, so no lessons
    // are drawn.
    if (slots > 0) {
        // For example, 10 teachers and 20 slots allow up to 101 lessons.
        const int lessons = pick(0, teachers * slots / 2 + 1);
        for (int k = 0; k < lessons; ++k)
            builder.Lesson({pick(0, teachers - 1), pick(0, classes - 1), pick(0, rooms - 1), pick(0, 3), pick(0, slots - 1)});
    }
    School = builder.Build();
    for (TNaucz& t : School.Nauczle) {
        // A count limit of -1 can occur.
        t.DutyCountLimit = chance(10) ? 0 : pick(-1, 8);
        t.DutyMinutesLimit = chance(10) ? 0 : pick(0, 150);
        for (TPozycjaDysp& slot : t.Availability)
            slot.Mark = chance(8) ? static_cast<std::uint8_t>(pick(1, 255)) : 0;
    }

    std::vector<std::vector<int>> areaRooms(static_cast<std::size_t>(pick(0, 8)));
    for (auto& area : areaRooms) {
        const int n = chance(15) ? 0 : pick(1, 4);
        for (int k = 0; k < n; ++k)
            area.push_back(chance(5) ? pick(rooms, 255) : pick(0, rooms - 1));
    }
    Duty = DutyFor(School, areaRooms);
    for (TMoment& m : Duty.Momenty) {
        m.Minutes = static_cast<std::uint8_t>(pick(0, 30));
        m.Long = chance(25) ? static_cast<std::uint8_t>(pick(1, 3)) : 0;
    }
    for (std::uint8_t& b : Duty.Opcje.Bytes)
        b = chance(50) ? static_cast<std::uint8_t>(pick(0, 6)) : 0;
    // Rows are moments and columns are areas. Each cell gets a teacher (capped at 250) in 20% of
    // draws, a ban in 5%, a value from the teacher count (or 251) to 255 in 2%, and otherwise
    // stays as DutyFor left it.
    for (int m = 0; m < Duty.Dyzury.TableRows(); ++m) {
        for (int a = 0; a < Duty.Dyzury.TableColumns(); ++a) {
            const int roll = pick(1, 100);
            if (roll <= 20)
                Duty.Dyzury.Set(a, m, static_cast<std::uint8_t>(pick(0, std::min(teachers, 251) - 1)));
            else if (roll <= 25)
                Duty.Dyzury.Set(a, m, EntryBan);
            else if (roll <= 27)
                Duty.Dyzury.Set(a, m, static_cast<std::uint8_t>(pick(teachers < 250 ? teachers : 251, 255)));
        }
    }
}
