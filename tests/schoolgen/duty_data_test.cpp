/*
 * Checks the sample duty data built by the school generator: moments derived from the bell times,
 * named areas of rooms, teacher limits and bans, and a partly filled duty grid. The fixture builds
 * the school from SampleSchoolSeed in a member initialiser. SetUp then generates the duty data
 * from the same seed, so the two always belong together. A grid cell holds a teacher index,
 * NoIndex when empty, or EntryBan where no duty may go. Further tests cover determinism, area
 * counts from 0 to 20, and a large school.
 */
#include "model/indices.h"
#include "schoolgen/duty_generator.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "model/cp1250.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using testing::ElementsAre;

namespace {

class SampleDutyData : public testing::Test {
protected:
    void SetUp() override { GenerateDutyData(SampleSchoolSeed, school, duty); }

    // Area names are stored as Windows-1250 bytes and are converted to UTF-8 so they can be
    // compared with the literals here. AreaNamed returns -1 when no area matches.
    std::string AreaName(int a) const { return Cp1250ToUtf8(duty.Rejony[static_cast<std::size_t>(a)].Name); }
    int AreaNamed(std::string_view name) const
    {
        for (int a = 0; a < duty.AreaCount(); ++a)
            if (AreaName(a) == name)
                return a;
        return -1;
    }
    const TMoment& Moment(int m) const { return duty.Momenty[static_cast<std::size_t>(m)]; }

    TSzkola school = GenerateSchool(SampleSchoolSeed);
    TDyzurowanie duty;
};

} // namespace

TEST_F(SampleDutyData, MomentsFollowTheBell)
{
    // The fit check comes first so that the slot indices taken from the school are valid moment
    // indices in the duty data.
    ASSERT_TRUE(DutyDataFits(school, duty));
    for (int d = 0; d < school.Dni.DayCount(); ++d) {
        // Every day opens with the 10-minute break from 7:50 to 8:00, and slot 3 is the 20-minute
        // break.
        const TMoment& first = Moment(school.Dni.SlotOf(d, 0));
        EXPECT_EQ(first.Name, "7:50-8:00");
        EXPECT_EQ(first.Minutes, 10);
        EXPECT_EQ(Moment(school.Dni.SlotOf(d, 3)).Name, "10:35-10:55");
    }
    for (int m = 0; m < duty.MomentCount(); ++m) {
        const TMoment& moment = Moment(m);
        // Only lengths of 5, 10, 15 or 20 minutes occur. Breaks of 15 minutes or more count as
        // long, and only those get a colour other than DefaultColour.
        EXPECT_TRUE(moment.Minutes == 5 || moment.Minutes == 10 || moment.Minutes == 15 || moment.Minutes == 20) << m;
        // The long breaks stand out in the plan by their colour.
        EXPECT_EQ(moment.IsLong(), moment.Minutes >= 15) << m;
        EXPECT_EQ(moment.Colour != DefaultColour, moment.IsLong()) << m;
    }
}

TEST_F(SampleDutyData, AreasAreNamedSetsOfRooms)
{
    std::vector<std::string> names;
    for (int a = 0; a < duty.AreaCount(); ++a) {
        names.push_back(AreaName(a));
        const TUCharWektor& rooms = duty.Rejony[static_cast<std::size_t>(a)].Rooms;
        EXPECT_FALSE(rooms.Empty()) << names.back();
        // If the set of room indices has as many elements as the list, no room is repeated within
        // the area.
        EXPECT_EQ(std::set<std::uint8_t>(rooms.begin(), rooms.end()).size(), rooms.Size()) << names.back();
        for (std::uint8_t r : rooms)
            EXPECT_LT(r, school.RoomCount()) << names.back();
    }
    EXPECT_THAT(names, ElementsAre("Parter", "I piętro", "II piętro", "Boisko", "Szatnia", "Stołówka", "Wejście główne"));
    std::set<std::string> yard;
    for (std::uint8_t r : duty.Rejony[static_cast<std::size_t>(AreaNamed("Boisko"))].Rooms)
        yard.insert(school.Sale[r].Name);
    EXPECT_EQ(yard, (std::set<std::string>{"sg", "sg2"}));
}

TEST_F(SampleDutyData, TeachersHaveLimitsAndAFewHaveBans)
{
    int banned = 0;
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        EXPECT_GE(teacher.DutyCountLimit, 1) << t;
        EXPECT_LE(teacher.DutyCountLimit, 100) << t;
        EXPECT_GE(teacher.DutyMinutesLimit, 10) << t;
        EXPECT_LE(teacher.DutyMinutesLimit, 200) << t;
        // Counts the teachers with at least one ban. There must be at least one and at most a
        // quarter of the staff; for example, at most 10 of 40.
        banned += BanCount(teacher) > 0 ? 1 : 0;
    }
    EXPECT_GE(banned, 1);
    EXPECT_LE(banned, school.TeacherCount() / 4);
}

// The first two days are filled as automatic assignment fills them: only
// teachers at school around the break, within their limits, not banned, and
// one place at a time; the rest of the week is left to the user.
TEST_F(SampleDutyData, FirstTwoDaysFilledWithinTheRules)
{
    // Moments are numbered day by day, so every index below this one belongs to the first two
    // days.
    const int firstOfWednesday = school.Dni.SlotOf(2, 0);
    const int yard = AreaNamed("Boisko");
    int filled = 0;
    for (int m = 0; m < duty.MomentCount(); ++m) {
        std::set<int> onDuty;
        for (int a = 0; a < duty.AreaCount(); ++a) {
            const int v = duty.Dyzury.Get(a, m);
            // The area named "Boisko" is banned at every 5-minute break on all days. This is
            // checked before the rule that leaves the rest of the week empty.
            if (a == yard && Moment(m).Minutes <= 5) {
                EXPECT_EQ(v, EntryBan) << "yard at " << m;
                continue;
            }
            if (m >= firstOfWednesday) {
                EXPECT_EQ(v, NoIndex) << a << ", " << m;
                continue;
            }
            if (v == NoIndex)
                continue;
            ASSERT_LT(v, school.TeacherCount());
            ++filled;
            EXPECT_TRUE(onDuty.insert(v).second) << "teacher " << v << " twice at " << m;
            EXPECT_FALSE(BannedAt(school.Nauczle[static_cast<std::size_t>(v)], m));
            const auto [day, hour] = school.Dni.DayHourOf(m);
            // A teacher counts as present if they teach the lesson right before the break or the
            // one right after it. The first moment of a day has no lesson before it, because m - 1
            // would fall on the previous day.
            const bool before = hour > 0 && school.TeacherHasLesson(v, m - 1);
            EXPECT_TRUE(before || school.TeacherHasLesson(v, m)) << "teacher " << v << " away at " << m;
        }
    }
    // More than a third of the cells on the filled days must be assigned. For example, with 20
    // moments and 7 areas, 140 / 3 gives more than 46.
    EXPECT_GT(filled, firstOfWednesday * duty.AreaCount() / 3);

    TeacherLoad load;
    // Load is recomputed from the grid. Every teacher's duty count and duty minutes must stay
    // within that teacher's own limits.
    ComputeTeacherLoad(school, duty, load);
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        EXPECT_LE(load.DutyCount[static_cast<std::size_t>(t)], teacher.DutyCountLimit) << t;
        EXPECT_LE(load.DutyMinutes[static_cast<std::size_t>(t)], teacher.DutyMinutesLimit) << t;
    }
}

TEST(DutyData, SameSeedGivesTheSameData)
{
    // Two schools are generated separately from the same seed. Both the duty data and the schools
    // must compare equal.
    TSzkola first = GenerateSchool(3);
    TSzkola second = GenerateSchool(3);
    TDyzurowanie a, b;
    GenerateDutyData(3, first, a);
    GenerateDutyData(3, second, b);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(first == second); // limits and bans included
}

TEST(DutyData, AreaCountFromNoneToMoreThanTheNamedPlaces)
{
    // Area counts of 0, 1, 12 and 20 are tried, the last two exceeding the seven named places.
    // Every area must still get at least one room.
    for (int areas : {0, 1, 12, 20}) {
        TSzkola school = GenerateSchool(4);
        TDyzurowanie duty;
        GenerateDutyData(4, school, duty, areas);
        ASSERT_EQ(duty.AreaCount(), areas);
        EXPECT_TRUE(DutyDataFits(school, duty)) << areas;
        for (const TRejon& area : duty.Rejony)
            EXPECT_FALSE(area.Rooms.Empty()) << Cp1250ToUtf8(area.Name);
    }
}

TEST(DutyData, LargeSchool)
{
    const SchoolSize size = SchoolSize::Large();
    TSzkola school = GenerateSchool(9, size);
    TDyzurowanie duty;
    GenerateDutyData(9, school, duty, size.Areas);
    EXPECT_EQ(duty.AreaCount(), size.Areas);
    // The large size has 60 moments, and every one of them must fit the school.
    EXPECT_EQ(duty.MomentCount(), 60);
    EXPECT_TRUE(DutyDataFits(school, duty));
}
