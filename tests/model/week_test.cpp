/*
 * Checks TDni, the week of days and hours, and what Recompute derives from it. Slots are numbered
 * through the days in order, and a day with no hours keeps its index but gets no slots. The start
 * date moves forward to a Monday and the day range is clamped into the week. Day names, and failed
 * loads for old dates that are not calendar dates or for weeks with too many slots, are checked
 * too.
 */
#include "model/cp1250.h"
#include "model/dates.h"
#include "model/dni.h"
#include "model/indices.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_writer.h"
#include "model/szkola.h"

#include "support/recording_reporter.h"

#include <gtest/gtest.h>

namespace {

// Builds a week with the given number of hours per day and runs Recompute so the derived slot data
// is ready.
TDni Week(std::initializer_list<int> hours)
{
    TDni week;
    week.Days.Resize(hours.size());
    std::size_t d = 0;
    for (int h : hours)
        week.Days[d++].Hours.Resize(static_cast<std::size_t>(h));
    week.Recompute();
    return week;
}

} // namespace

TEST(Week, DaysWithoutHoursKeepTheirIndexButGetNoSlots)
{
    const TDni week = Week({3, 0, 2});
    EXPECT_EQ(week.SlotCount(), 5);
    EXPECT_EQ(week.DayStart[0], 0);
    // Day 1 has no hours, so days 1 and 2 both start at slot 3, and only days 0 and 2 are active.
    EXPECT_EQ(week.DayStart[1], 3);
    EXPECT_EQ(week.DayStart[2], 3);
    EXPECT_EQ(week.ActiveDays, (TIntWektor{0, 2}));
    // Day 2 starts at slot 3, so its hour 1 is slot 3 + 1 = 4.
    EXPECT_EQ(week.SlotOf(2, 1), 4);
    EXPECT_EQ(week.DayHourOf(3), (std::pair<int, int>{2, 0}));
    // An hour past the end of its day, or any hour of a day without hours, has no slot. An
    // out-of-range slot maps back to day 0, hour 0.
    EXPECT_EQ(week.SlotOf(0, 3), NoSlot);
    EXPECT_EQ(week.SlotOf(1, 0), NoSlot);
    EXPECT_EQ(week.DayHourOf(9750), (std::pair<int, int>{0, 0}));
}

TEST(Week, LongestDayIsTheFirstOfEqualDays)
{
    // Among equally long days the first wins, and a week with no hours gives day 0.
    EXPECT_EQ(Week({2, 4, 4}).LongestDay(), 1);
    EXPECT_EQ(Week({0, 0}).LongestDay(), 0);
}

TEST(Week, StartDateMovesToAMonday)
{
    struct Case {
        int y, m, d; // the stored date
        int shift; // days to the Monday
    };
    // The date moves forward, never back, to the next Monday: a Wednesday moves 5 days, a Sunday
    // 1, a Tuesday 6 and a Saturday 2. DayOfWeek numbers Monday as 2.
    const Case cases[] = {{2026, 9, 7, 0}, {2026, 9, 9, 5}, {2026, 9, 13, 1}, {2026, 9, 8, 6}, {2026, 9, 12, 2}};
    for (const Case& c : cases) {
        TDni week;
        week.StartDate = EncodeDate(c.y, c.m, c.d);
        week.Recompute();
        EXPECT_EQ(week.StartDate, EncodeDate(c.y, c.m, c.d) + c.shift) << c.d;
        EXPECT_EQ(DayOfWeek(week.StartDate), 2);
    }
}

TEST(Week, DayRangeIsPutInRange)
{
    TDni week = Week({1, 1, 1, 1, 1});
    // A first day past the end becomes 0, and a last day of -1 becomes the last day, 4.
    week.FirstDay = 7;
    week.LastDay = -1;
    week.Recompute();
    EXPECT_EQ(week.FirstDay, 0);
    EXPECT_EQ(week.LastDay, 4);
}

TEST(Week, DayNames)
{
    EXPECT_EQ(Cp1250ToUtf8(DayName(0)), "Poniedziałek");
    // Day indices wrap every seven days, so 9 gives the third day. The second argument caps the
    // length, so 3 gives three letters and 30 gives the full name.
    EXPECT_EQ(Cp1250ToUtf8(DayName(9)), "Środa");
    EXPECT_EQ(Cp1250ToUtf8(DayName(4, 3)), "Pią");
    EXPECT_EQ(DayName(6, 30), "Niedziela");
}

TEST(Week, OldDatesThatAreNotCalendarDatesFailTheLoad)
{
    // Version 74 stores the start date as three 16-bit fields: year, month and day. Day 30 of
    // month 2 is not a calendar date, so the load fails with code 1.
    TMerinZapis w(74);
    w.BeginSection(0);
    w.WriteCount(1);
    w.WriteCount(0);
    w.Write(std::int32_t{0});
    w.Write(std::uint8_t{0});
    w.Write(std::int16_t{2026});
    w.Write(std::int16_t{2});
    w.Write(std::int16_t{30});
    TSzkola school;
    PlanFileReaders readers;
    school.AddSectionReaders(readers);
    RecordingReporter errors;
    EXPECT_FALSE(LoadPlanBytes(w.Bytes(), DutyPlanFile, school.Ogolne, readers));
    EXPECT_EQ(errors.codes, (std::vector<int>{1}));
}

TEST(Week, WeeksBeyondTheTablesFailTheLoad)
{
    // Writes section 0 in the version 100 layout with the given number of days, each with the
    // given number of empty hour labels.
    const auto weekFile = [](std::uint32_t days, std::uint32_t hoursPerDay) {
        TMerinZapis w(100);
        w.BeginSection(0);
        w.WriteCount(days);
        for (std::uint32_t d = 0; d < days; ++d) {
            w.WriteCount(hoursPerDay);
            for (std::uint32_t h = 0; h < hoursPerDay; ++h)
                w.WriteShortString("");
            w.Write(std::int32_t{0});
        }
        w.Write(std::uint8_t{0});
        w.Write(EncodeDate(2026, 9, 7));
        w.Write(std::uint8_t{0});
        w.Write(std::int32_t{0});
        w.Write(std::int32_t{0});
        return w.TakeBytes();
    };
    struct Case {
        std::uint32_t days, hours;
        bool ok;
    };
    // 390 days of 25 hours gives 9750 slots and loads. One more day, even with no hours, or one
    // more hour per day fails the load.
    const Case cases[] = {{390, 25, true}, {391, 0, false}, {390, 26, false}};
    for (const Case& c : cases) {
        TSzkola school;
        PlanFileReaders readers;
        school.AddSectionReaders(readers);
        RecordingReporter errors;
        EXPECT_EQ(LoadPlanBytes(weekFile(c.days, c.hours), DutyPlanFile, school.Ogolne, readers), c.ok) << c.days;
        if (c.ok) {
            EXPECT_EQ(school.Dni.SlotCount(), 9750);
        }
    }
}
