/*
 * Tests how areas are added to and removed from a TDyzurowanie, and the read-only queries over its
 * duty table. The table has one row per moment and one column per area, and each cell holds a
 * teacher index, EntryBan or NoIndex. Every insert or removal must move the table's columns along
 * with the area list. The query tests build small schools with SchoolBuilder and DutyFor, put
 * teachers into cells with Set(area, moment, teacher), and check the counts, minutes and lookups
 * that come back.
 */
#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/rejon.h"
#include "model/cp1250.h"

#include "duty_fixture.h"
#include "model/indices.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

namespace {

// Returns one entry per area for the given moment, so a test can compare a whole row at once.
std::vector<std::uint8_t> RowOf(const TDyzurowanie& duty, int moment)
{
    return duty.Dyzury.Row(moment).Elements();
}

// Two moments, three areas "R0" to "R2"; moment 0 holds teachers 0, 1, 2.
TDyzurowanie ThreeAreas()
{
    const TSzkola school = SchoolBuilder({2}).Teachers(3).Build();
    TDyzurowanie duty = DutyFor(school, {{0}, {1}, {2}});
    // Puts teacher a in area a at moment 0, so row 0 reads {0, 1, 2} and row 1 stays empty.
    for (int a = 0; a < 3; ++a)
        duty.Dyzury.Set(a, 0, static_cast<std::uint8_t>(a));
    return duty;
}

TEST(Areas, InsertKeepsTheTableAligned)
{
    TDyzurowanie duty = ThreeAreas();
    // Inserting at index 0 shifts every column right by one and adds a NoIndex cell to every row,
    // including the empty moment 1.
    ASSERT_TRUE(duty.InsertArea(0));
    EXPECT_EQ(duty.Rejony[0], TRejon{});
    EXPECT_EQ(duty.Rejony[1].Name, "R0");
    EXPECT_EQ(RowOf(duty, 0), (std::vector<std::uint8_t>{NoIndex, 0, 1, 2}));
    EXPECT_EQ(RowOf(duty, 1), (std::vector<std::uint8_t>(4, NoIndex)));

    // An index equal to the area count (4) appends at the end; index 6 is past the end of 5 areas
    // and is rejected with no change.
    ASSERT_TRUE(duty.InsertArea(4));
    EXPECT_EQ(duty.AreaCount(), 5);
    EXPECT_EQ(RowOf(duty, 0), (std::vector<std::uint8_t>{NoIndex, 0, 1, 2, NoIndex}));

    EXPECT_FALSE(duty.InsertArea(6));
    EXPECT_EQ(duty.AreaCount(), 5);
}

TEST(Areas, RemoveKeepsTheTableAligned)
{
    TDyzurowanie duty = ThreeAreas();
    TDyzury& table = duty.Dyzury;
    // After column 1 is removed the row has two cells, and the cursor that was at the end (3) is
    // expected to be at the new end (2).
    table.Row(0).SetCursor(3); // at the end of the row
    ASSERT_TRUE(duty.RemoveArea(1));
    EXPECT_EQ(duty.Rejony[1].Name, "R2");
    EXPECT_EQ(RowOf(duty, 0), (std::vector<std::uint8_t>{0, 2}));
    EXPECT_EQ(table.Row(0).Cursor(), 2);

    // The index must be below the area count, so with two areas left, index 2 fails.
    EXPECT_FALSE(duty.RemoveArea(2));
    EXPECT_EQ(duty.AreaCount(), 2);

    ASSERT_TRUE(duty.RemoveArea(0));
    ASSERT_TRUE(duty.RemoveArea(0));
    EXPECT_EQ(duty.AreaCount(), 0);
    // Removing every area keeps the two moment rows but leaves them with zero columns.
    EXPECT_EQ(table.TableRows(), 2);
    EXPECT_EQ(table.TableColumns(), 0);
}

TEST(Areas, NoMoreThan251AreasCanBeToldApart)
{
    TDyzurowanie duty;
    duty.Dyzury.Resize(0, 1);
    // The 252nd insert fails and leaves both the area list and the table width at 251.
    for (int a = 0; a < 251; ++a)
        ASSERT_TRUE(duty.InsertArea(0));
    EXPECT_FALSE(duty.InsertArea(0));
    EXPECT_EQ(duty.AreaCount(), 251);
    EXPECT_EQ(duty.Dyzury.TableColumns(), 251);
}

TEST(Areas, FindRoomByNameIgnoresCase)
{
    TSzkola school = SchoolBuilder({1}).Room(0, "S1").Room(1, "S12").Room(2, Utf8ToCp1250("Sala Łąka")).Room(3, "s12").Build();
    // Matching compares whole names without regard to case, also for CP1250 Polish letters. The
    // first match wins, so room 1 "S12" is found before room 3 "s12". "S123" matches nothing and
    // an empty name finds nothing.
    EXPECT_EQ(FindRoomByName(school.Sale, "s12"), 1);
    EXPECT_EQ(FindRoomByName(school.Sale, Utf8ToCp1250("sala łĄKA")), 2);
    EXPECT_EQ(FindRoomByName(school.Sale, "S123"), NoIndex);
    EXPECT_EQ(FindRoomByName(school.Sale, ""), NoIndex);
}

// Teachers 0 to 2; one day of three moments of 10, 15 and 20 minutes, the
// second long; a second day of two moments; four areas.
struct LoadPlan {
    // Days of 3 and 2 moments, so moments 0 to 2 are day 0 and moments 3 and 4 are day 1; moments
    // 0, 3 and 4 keep the 10-minute default.
    TSzkola School = SchoolBuilder({3, 2}).Teachers(3).Build();
    TDyzurowanie Duty = DutyFor(School, {{}, {}, {}, {}});

    LoadPlan()
    {
        Duty.Momenty[1].Minutes = 15;
        Duty.Momenty[2].Minutes = 20;
        Duty.Momenty[1].Long = 1;
        Duty.Momenty[2].Long = 1;
    }
};

TEST(DutyQueries, TeacherLoadCountsCellsAndMinutes)
{
    LoadPlan p;
    // Teacher 1 holds moments 0, 1 and 2: 3 duties and 10 + 15 + 20 = 45 minutes. Teacher 0 holds
    // moment 3: 1 duty and 10 minutes. The ban and the out-of-range index 7 are not counted and
    // stay in the table.
    p.Duty.Dyzury.Set(0, 0, 1);
    p.Duty.Dyzury.Set(2, 1, 1);
    p.Duty.Dyzury.Set(3, 2, 1);
    p.Duty.Dyzury.Set(1, 0, EntryBan);
    p.Duty.Dyzury.Set(1, 1, 7); // no such teacher
    p.Duty.Dyzury.Set(0, 3, 0);
    TeacherLoad load;
    ComputeTeacherLoad(p.School, p.Duty, load);
    EXPECT_EQ(load.DutyCount, (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(load.DutyMinutes, (std::vector<int>{10, 45, 0}));
    EXPECT_EQ(load.MaxCount, 3);
    EXPECT_EQ(load.MaxMinutes, 45);
    EXPECT_EQ(p.Duty.Dyzury.Get(1, 0), EntryBan);
}

TEST(DutyQueries, TeacherLoadWithoutTeachersOrAreas)
{
    LoadPlan p;
    TeacherLoad load;
    // With no teachers the vectors are empty and both maxima are -1. With teachers but no areas
    // each count is 0 and the maximum is 0.
    p.School.Nauczle.Clear();
    ComputeTeacherLoad(p.School, p.Duty, load);
    EXPECT_TRUE(load.DutyCount.empty());
    EXPECT_EQ(load.MaxCount, -1);
    EXPECT_EQ(load.MaxMinutes, -1);

    LoadPlan q;
    q.Duty = DutyFor(q.School, {});
    ComputeTeacherLoad(q.School, q.Duty, load);
    EXPECT_EQ(load.DutyCount, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(load.MaxCount, 0);
}

TEST(DutyQueries, WhereATeacherIsOnDuty)
{
    LoadPlan p;
    p.Duty.Dyzury.Set(3, 1, 2);
    p.Duty.Dyzury.Set(1, 1, 2);
    p.Duty.Dyzury.Set(0, 1, EntryBan);
    // Teacher 2 sits in areas 1 and 3 at moment 1, and the lookup gives the lower area, 1. A ban
    // cell or an empty cell gives NoIndex from TeacherAt.
    EXPECT_EQ(AreaOfTeacherAt(p.Duty, 2, 1), 1);
    EXPECT_EQ(AreaOfTeacherAt(p.Duty, 2, 0), NoIndex);
    EXPECT_EQ(TeacherAt(p.School, p.Duty, 3, 1), 2);
    EXPECT_EQ(TeacherAt(p.School, p.Duty, 0, 1), NoIndex);
    EXPECT_EQ(TeacherAt(p.School, p.Duty, 2, 1), NoIndex);
}

TEST(DutyQueries, LongBreakDutiesOnTheMomentsDay)
{
    LoadPlan p;
    p.Duty.Dyzury.Set(0, 1, 0);
    // Moments 1 and 2 are long. Teacher 0's duties in areas 0 and 3 at moment 1 count once, and
    // together with moment 2 that makes 2 for any moment of day 0. Day 1 has no long moments, so
    // it gives 0.
    p.Duty.Dyzury.Set(3, 1, 0); // the same long moment twice counts once
    p.Duty.Dyzury.Set(2, 2, 0);
    p.Duty.Dyzury.Set(0, 3, 0); // second day, no long moments
    p.Duty.Dyzury.Set(0, 4, 0);
    EXPECT_EQ(LongBreakDutiesOnDay(p.School, p.Duty, 0, 0), 2);
    EXPECT_EQ(LongBreakDutiesOnDay(p.School, p.Duty, 0, 2), 2);
    EXPECT_EQ(LongBreakDutiesOnDay(p.School, p.Duty, 0, 4), 0);
    EXPECT_EQ(LongBreakDutiesOnDay(p.School, p.Duty, 1, 1), 0);
}

TEST(DutyQueries, BanCountCountsNonzeroMarks)
{
    LoadPlan p;
    // Availability is indexed by moment, and any nonzero Mark (1 or 9) counts as a ban.
    p.School.Nauczle[1].Availability[0].Mark = 1;
    p.School.Nauczle[1].Availability[4].Mark = 9;
    EXPECT_EQ(BanCount(p.School.Nauczle[1]), 2);
    EXPECT_EQ(BanCount(p.School.Nauczle[0]), 0);
    EXPECT_TRUE(BannedAt(p.School.Nauczle[1], 4));
    EXPECT_FALSE(BannedAt(p.School.Nauczle[1], 5));
}

TEST(DutyData, FitsOnlyAWeekOfTheSameShape)
{
    LoadPlan p;
    // The moment list must match the school's five moments, and the area list must match the
    // table's width of four.
    EXPECT_TRUE(DutyDataFits(p.School, p.Duty));
    TDyzurowanie shorter = p.Duty;
    shorter.Momenty.Resize(4);
    EXPECT_FALSE(DutyDataFits(p.School, shorter));
    TDyzurowanie narrower = p.Duty;
    narrower.Rejony.Resize(3);
    EXPECT_FALSE(DutyDataFits(p.School, narrower));
}

} // namespace
