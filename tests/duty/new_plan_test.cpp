/*
 * Tests the wizard step that reads a new timetable over existing duty data. The Wizard helper
 * captures the old shape of the school and duty data, replaces the school, then makes a rescue
 * offer of four boxes: moment names, areas, limits and plan. Rebuild then reshapes the duty data
 * according to which boxes are ticked. The capture has to run before the school is replaced,
 * because it reads the old school. The tests check which boxes are enabled and ticked, how areas,
 * limits, moments and duties carry over, and that a repeated Rebuild changes nothing.
 */
#include "duty/duty_queries.h"
#include "duty/new_plan.h"

#include "duty_fixture.h"
#include "model/indices.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

namespace {

// What reading a timetable file does to the school: everything is replaced
// but the teachers' limits, which stay with their positions.
void ReadTimetable(TSzkola& school, TSzkola timetable)
{
    // Limits carry over only for positions present in both schools. With 2 old and 3 new teachers,
    // kept is 2, and teacher 2 keeps what the timetable itself holds.
    const std::size_t kept = std::min(school.Nauczle.Size(), timetable.Nauczle.Size());
    for (std::size_t t = 0; t < kept; ++t) {
        timetable.Nauczle[t].DutyCountLimit = school.Nauczle[t].DutyCountLimit;
        timetable.Nauczle[t].DutyMinutesLimit = school.Nauczle[t].DutyMinutesLimit;
    }
    // The move comes last because the loop above still reads the old limits from school.
    school = std::move(timetable);
}

// Each entry of hours is one day's hour count, so {3, 2} is two days and 5 slots.
TSzkola Week(std::vector<int> hours, int teachers = 3, int rooms = 10)
{
    return SchoolBuilder(std::move(hours)).Teachers(teachers).Rooms(rooms).Build();
}

struct Wizard {
    TSzkola School;
    TDyzurowanie Duty;
    NewPlanRebuild Rebuild;

    Wizard(TSzkola school, int areas) : School(std::move(school))
    {
        // One empty room list per area, so the duty data starts with that many areas and no rooms.
        Duty = DutyFor(School, std::vector<std::vector<int>>(static_cast<std::size_t>(areas)));
        // Reset clears Created and every box, so each Wizard starts a fresh run.
        Rebuild.Reset();
    }

    void Point(TSzkola timetable)
    {
        // The capture, the read and the offer must run in this order: the offer compares the new
        // school with the shape taken before the read.
        Rebuild.CaptureOldShape(School, Duty);
        ReadTimetable(School, std::move(timetable));
        Rebuild.OfferRescue(School, Duty);
    }
};

TEST(NewPlanRescue, BoxesOfferedByTheOldShape)
{
    Wizard w(Week({3, 2}), 2);
    // The same shape as before, so all four boxes are enabled and ticked.
    w.Point(Week({3, 2}));
    const RescueOffer& o = w.Rebuild.Offer;
    EXPECT_TRUE(o.LabelEnabled);
    EXPECT_TRUE(w.Rebuild.Created);
    for (const RescueBox* box : {&o.MomentNames, &o.Areas, &o.Limits, &o.Plan}) {
        EXPECT_TRUE(box->Enabled);
        EXPECT_TRUE(box->Ticked);
    }

    Wizard other(Week({3, 2}), 2);
    // A third slot on day 1 and a fourth teacher: names, limits and plan are enabled but not
    // ticked. Areas stay ticked because both schools keep the default room count.
    other.Point(Week({3, 3}, 4));
    const RescueOffer& p = other.Rebuild.Offer;
    EXPECT_TRUE(p.MomentNames.Enabled);
    EXPECT_FALSE(p.MomentNames.Ticked);
    EXPECT_TRUE(p.Areas.Ticked);
    EXPECT_TRUE(p.Limits.Enabled);
    EXPECT_FALSE(p.Limits.Ticked);
    EXPECT_TRUE(p.Plan.Enabled);
    EXPECT_FALSE(p.Plan.Ticked);
}

TEST(NewPlanRescue, ABoxOnceTickedOrEnabledStaysSoWithinARun)
{
    Wizard w(Week({3, 2}), 2);
    w.Point(Week({3, 2}));
    // A second file of another shape: the data now has the first file's shape.
    w.Point(Week({4}, 5));
    // The ticks from the first, same-shaped file survive the second file; only Reset clears them.
    EXPECT_TRUE(w.Rebuild.Offer.MomentNames.Ticked);
    EXPECT_TRUE(w.Rebuild.Offer.Limits.Ticked);
    EXPECT_TRUE(w.Rebuild.Offer.Plan.Ticked);

    w.Rebuild.Reset();
    EXPECT_FALSE(w.Rebuild.Created);
    EXPECT_FALSE(w.Rebuild.Offer.Plan.Enabled);
}

TEST(NewPlanRescue, NoDataEnablesNoBoxButStillBuildsTheWeek)
{
    // An empty school with no areas leaves nothing to rescue.
    Wizard w(TSzkola{}, 0);
    w.Point(Week({2, 2}, 4));
    const RescueOffer& o = w.Rebuild.Offer;
    EXPECT_FALSE(o.LabelEnabled);
    for (const RescueBox* box : {&o.MomentNames, &o.Areas, &o.Limits, &o.Plan})
        EXPECT_FALSE(box->Enabled);
    // Rebuild still lays out the new week: 4 slots give 4 default moments and a table of 4 moment
    // rows and 0 area columns.
    w.Rebuild.Rebuild(w.School, w.Duty);
    EXPECT_EQ(w.Duty.Momenty.Size(), 4u);
    EXPECT_EQ(w.Duty.Momenty[3], TMoment{});
    EXPECT_EQ(w.Duty.Dyzury.TableRows(), 4);
    EXPECT_EQ(w.Duty.Dyzury.TableColumns(), 0);
    EXPECT_TRUE(DutyDataFits(w.School, w.Duty));
}

TEST(NewPlanRebuild, AreasKeepOnlyRoomsTheNewTimetableHas)
{
    for (bool keep : {true, false}) {
        Wizard w(Week({2}, 3, 10), 3);
        // Rooms 8 and 9 exist only in the ten-room school. With eight rooms, only 2 and 5 remain,
        // in their old order.
        w.Duty.Rejony[1].Rooms = {2, 8, 9, 5};
        w.Point(Week({2}, 3, 8));
        // Unticking Areas drops every area, so the table has no columns left.
        w.Rebuild.Offer.Areas.Ticked = keep;
        w.Rebuild.Rebuild(w.School, w.Duty);
        if (keep) {
            EXPECT_EQ(w.Duty.AreaCount(), 3);
            EXPECT_EQ(w.Duty.Rejony[1].Rooms, (TUCharWektor{2, 5}));
            EXPECT_EQ(w.Duty.Dyzury.TableColumns(), 3);
        } else {
            EXPECT_EQ(w.Duty.AreaCount(), 0);
            EXPECT_EQ(w.Duty.Dyzury.TableColumns(), 0);
        }
        EXPECT_TRUE(DutyDataFits(w.School, w.Duty));
    }
}

TEST(NewPlanRebuild, LimitsFollowPositionsOrBecomeZero)
{
    for (bool keep : {true, false}) {
        Wizard w(Week({2}, 2), 1);
        // Both old teachers get a limit of 4 duties and 60 minutes. Teacher 1 keeps its position
        // in the new school; teacher 2 is new and stays at 0 either way.
        SetLimits(w.School, 4, 60);
        w.Point(Week({2}, 3));
        w.Rebuild.Offer.Limits.Ticked = keep;
        w.Rebuild.Rebuild(w.School, w.Duty);
        EXPECT_EQ(w.School.Nauczle[1].DutyCountLimit, keep ? 4 : 0);
        EXPECT_EQ(w.School.Nauczle[1].DutyMinutesLimit, keep ? 60 : 0);
        EXPECT_EQ(w.School.Nauczle[2].DutyCountLimit, 0);
    }
}

TEST(NewPlanRebuild, MomentsAndDutiesFollowTheSameDayAndHour)
{
    // Monday to Friday with 8, 8, 7, 7, 6 hours, into six days of 8 hours.
    Wizard w(Week({8, 8, 7, 7, 6}, 30), 1);
    // The old week has 8 + 8 + 7 + 7 + 6 = 36 slots. Each slot's moment is named after it and
    // holds teacher s % 30, so the checks can tell where a cell came from.
    for (int s = 0; s < 36; ++s) {
        w.Duty.Momenty[static_cast<std::size_t>(s)].Name = "m" + std::to_string(s);
        w.Duty.Dyzury.Set(0, s, static_cast<std::uint8_t>(s % 30));
    }
    w.Point(Week({8, 8, 8, 8, 8, 8}, 30));
    // Six days against five is a change of shape, so names are not ticked by default.
    EXPECT_FALSE(w.Rebuild.Offer.MomentNames.Ticked);
    w.Rebuild.Offer.MomentNames.Ticked = true;
    w.Rebuild.Offer.Plan.Ticked = true;
    w.Rebuild.Rebuild(w.School, w.Duty);
    ASSERT_TRUE(DutyDataFits(w.School, w.Duty));
    // Six days of 8 hours make 48 moments.
    ASSERT_EQ(w.Duty.MomentCount(), 48);

    struct Mapping {
        int Day;
        int Hour;
        int OldSlot; // -1: none
    };
    // An old slot is the sum of the earlier days' hours plus the hour, so Wednesday hour 6 is 8 +
    // 8 + 6 = 22 and Friday hour 5 is 8 + 8 + 7 + 7 + 5 = 35.
    const Mapping mappings[] = {
        {0, 3, 3}, // Monday hour 3
        {1, 0, 8},
        {2, 6, 22},
        {2, 7, -1}, // Wednesday had hours 0 to 6
        {3, 0, 23},
        {4, 5, 35},
        {4, 6, -1},
        {5, 0, -1}, // Saturday
    };
    for (const Mapping& m : mappings) {
        const int slot = w.School.Dni.SlotOf(m.Day, m.Hour);
        const TMoment& moment = w.Duty.Momenty[static_cast<std::size_t>(slot)];
        // A slot with no old counterpart gets a default moment and an empty cell.
        if (m.OldSlot < 0) {
            EXPECT_EQ(moment, TMoment{}) << m.Day << "/" << m.Hour;
            EXPECT_EQ(w.Duty.Dyzury.Get(0, slot), NoIndex);
        } else {
            EXPECT_EQ(moment.Name, "m" + std::to_string(m.OldSlot)) << m.Day << "/" << m.Hour;
            EXPECT_EQ(w.Duty.Dyzury.Get(0, slot), m.OldSlot % 30);
        }
    }
}

TEST(NewPlanRebuild, MissingTeachersAndBansBecomeEmptyCells)
{
    Wizard w(Week({4}, 41), 1);
    // The old school has 41 teachers. Once the new file has 35, values 40 and 35 lie outside 0 to
    // 34 and become empty, as does the ban; 34 stays.
    const std::uint8_t old[] = {40, EntryBan, 34, 35};
    for (int s = 0; s < 4; ++s)
        w.Duty.Dyzury.Set(0, s, old[s]);
    w.Point(Week({4}, 35));
    EXPECT_TRUE(w.Rebuild.Offer.Plan.Ticked);
    w.Rebuild.Rebuild(w.School, w.Duty);
    // Row 0 is moment 0 across the single area, so teacher 40 has become empty.
    EXPECT_EQ(w.Duty.Dyzury.Row(0).Elements(), (std::vector<std::uint8_t>{NoIndex}));
    EXPECT_EQ(w.Duty.Dyzury.Get(0, 1), NoIndex);
    EXPECT_EQ(w.Duty.Dyzury.Get(0, 2), 34);
    EXPECT_EQ(w.Duty.Dyzury.Get(0, 3), NoIndex);
}

TEST(NewPlanRebuild, ASecondRebuildKeepsWhatTheFirstBuilt)
{
    Wizard w(Week({8, 8, 7, 7, 6}, 30), 1);
    for (int s = 0; s < 36; ++s)
        w.Duty.Dyzury.Set(0, s, static_cast<std::uint8_t>(s % 30));
    w.Point(Week({8, 8, 8, 8, 8, 8}, 30));
    w.Rebuild.Offer.Plan.Ticked = true;
    w.Rebuild.Rebuild(w.School, w.Duty);
    // The second Rebuild sees data already in the new shape and must leave it as it is.
    const TDyzurowanie first = w.Duty;
    // "Zapisz" again, e.g. after a cancelled save dialog.
    w.Rebuild.Rebuild(w.School, w.Duty);
    EXPECT_EQ(w.Duty, first);
}

} // namespace

namespace {

TEST(NewPlanRescue, PositionMismatchCountsNamesThatMovedWithoutRegardToCase)
{
    TSzkola old = SchoolBuilder({2}).Teacher(0, "Bak", "Anna").Teacher(1, "Nowak", "Ewa").Room(0, "S1").Room(1, "S2").Build();
    const OldPlanShape shape = CaptureOldShape(old, TDyzurowanie{});
    // One teacher added first: both old positions now hold other names.
    const TSzkola added = SchoolBuilder({2}).Teacher(0, "Adamczyk", "Jan").Teacher(1, "BAK", "anna").Teacher(2, "Nowak", "Ewa")
                              .Room(0, "s1").Room(1, "S2").Build();
    // Names are compared without regard to case, position by position. Both old teacher positions
    // now hold other names, which gives 2. Room "s1" matches "S1", which gives 0.
    const PositionMismatch m = FindPositionMismatch(shape, added);
    EXPECT_EQ(m.Teachers, 2);
    EXPECT_EQ(m.Rooms, 0);
    ASSERT_EQ(m.TeacherExamples.size(), 2u);
    // Each example pairs the old name at a position with the new one, surname first.
    EXPECT_EQ(m.TeacherExamples[0], std::make_pair(std::string("Bak Anna"), std::string("Adamczyk Jan")));
    EXPECT_FALSE(FindPositionMismatch(shape, old).Any());
}

} // namespace
