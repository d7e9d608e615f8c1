/*
 * Checks UpdateDutyPlan, which carries an old duty plan onto a changed timetable. Teachers and
 * rooms are matched by name without regard to case. Duties, limits, bans and moment names follow
 * what they matched, and duties that no longer hold are listed in an UpdateReport with a cause.
 * Most tests start from OldPlan, a three-teacher school with two areas over two days, and change
 * one thing in the new timetable. The last test compares the report with the plain cell evaluation
 * on sixty random plans.
 */
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "duty/timetable_update.h"

#include "duty_fixture.h"
#include "random_plan.h"
#include "support/school_builder.h"
#include "model/cp1250.h"

#include <gtest/gtest.h>

namespace {

// A teacher of the small school below: his own class, lessons as (slot, room).
struct Person {
    std::string Surname;
    std::string First;
    int Class = 0;
    std::vector<std::pair<int, int>> Lessons;
};

// Builds the school a test describes: person k becomes teacher k, and each (slot, room) pair
// becomes a lesson of subject 0 for that person's own class. The tests' UTF-8 literals are
// converted to Windows-1250 before they reach the builder.
TSzkola School(std::vector<int> hours, const std::vector<Person>& people, const std::vector<std::string>& rooms)
{
    SchoolBuilder b(std::move(hours));
    // Four classes cover every Class value used here, up to Adamczyk's class 3; the room count
    // follows the names passed in.
    b.Classes(4).Subjects(1).Rooms(static_cast<int>(rooms.size()));
    for (std::size_t r = 0; r < rooms.size(); ++r)
        b.Room(static_cast<int>(r), Utf8ToCp1250(rooms[r]));
    for (std::size_t k = 0; k < people.size(); ++k) {
        const Person& p = people[k];
        b.Teacher(static_cast<int>(k), Utf8ToCp1250(p.Surname), Utf8ToCp1250(p.First));
        for (const auto& [slot, room] : p.Lessons)
            b.Lesson({static_cast<int>(k), p.Class, room, 0, slot});
    }
    return b.Build();
}

// Two days of three hours (slots 0-2 and 3-5); moment m is the break before
// slot m. Areas "R0" = S1, S2 and "R1" = S3, S4.
const Person Bak{"Bąk", "Anna", 0, {{0, 0}, {1, 0}, {2, 0}}};
// Nowak teaches all three slots of day two in S3, which lies inside R1.
const Person Nowak{"Nowak", "Ewa", 1, {{3, 2}, {4, 2}, {5, 2}}};
// Zieliński teaches slots 0 and 1 in S2 (R0) and slots 4 and 5 in S4 (R1), so at moment 5 he has a
// lesson in R1 on both sides.
const Person Zielinski{"Zieliński", "Piotr", 2, {{0, 1}, {1, 1}, {4, 3}, {5, 3}}};
const std::vector<std::string> Rooms{"S1", "S2", "S3", "S4"};

// The old pair every test updates from. Each teacher gets distinct limits (3/30, 4/40, 5/50), so a
// test can tell whose limits landed on which new position.
struct OldPlan {
    TSzkola School = ::School({3, 3}, {Bak, Nowak, Zielinski}, Rooms);
    TDyzurowanie Duty = DutyFor(School, {{0, 1}, {2, 3}});

    OldPlan()
    {
        School.Nauczle[0].DutyCountLimit = 3;
        School.Nauczle[0].DutyMinutesLimit = 30;
        School.Nauczle[1].DutyCountLimit = 4;
        School.Nauczle[1].DutyMinutesLimit = 40;
        School.Nauczle[2].DutyCountLimit = 5;
        School.Nauczle[2].DutyMinutesLimit = 50;
        School.Nauczle[1].Availability[3].Mark = 1; // Nowak banned at moment 3
        // Names M0, M1, ... let the tests check that a moment's name stays with its moment index.
        for (int m = 0; m < Duty.MomentCount(); ++m)
            Duty.Momenty[static_cast<std::size_t>(m)].Name = "M" + std::to_string(m);
        Duty.Dyzury.Set(0, 1, 0); // Bąk: lessons in R0 on both sides
        Duty.Dyzury.Set(1, 4, 1); // Nowak
        Duty.Dyzury.Set(1, 5, 2); // Zieliński
        // The entry ban in area 1 at moment 2 must survive the update, but OldDuties counts only
        // the three teacher cells.
        Duty.Dyzury.Set(1, 2, EntryBan);
    }

    // The new duty plan is written into duty, and the new limits and bans into school, so both are
    // taken by reference; the old pair is only read from this const object.
    UpdateReport Update(TSzkola& school, TDyzurowanie& duty, UpdateSettings settings = {}) const
    {
        return UpdateDutyPlan(School, Duty, school, duty, settings);
    }
};

TEST(TimetableUpdate, TeacherAddedFirstKeepsEveryDutyLimitAndBanWithItsTeacher)
{
    const OldPlan old;
    // Adamczyk comes first in the alphabet: every old teacher moves down one.
    TSzkola school = School({3, 3}, {{"Adamczyk", "Jan", 3, {{1, 0}}}, Bak, Nowak, Zielinski}, Rooms);
    TDyzurowanie duty;
    const UpdateReport report = old.Update(school, duty);

    // Match.Teacher maps each old index to its new one: Bąk goes from 0 to 1, Nowak from 1 to 2
    // and Zieliński from 2 to 3. Every duty cell follows that map.
    EXPECT_EQ(report.Match.Teacher, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(duty.Dyzury.Get(0, 1), 1);
    EXPECT_EQ(duty.Dyzury.Get(1, 4), 2);
    EXPECT_EQ(duty.Dyzury.Get(1, 5), 3);
    // The entry ban is not a teacher index, so it is carried over unchanged.
    EXPECT_EQ(duty.Dyzury.Get(1, 2), EntryBan);
    // The added teacher starts with no limits.
    EXPECT_EQ(school.Nauczle[0].DutyCountLimit, 0);
    EXPECT_EQ(school.Nauczle[0].DutyMinutesLimit, 0);
    for (int t = 1; t <= 3; ++t) {
        // The teacher now at position t had limits 2+t and 20+10t. For example, Bąk, now at t = 1,
        // keeps 3 and 30.
        EXPECT_EQ(school.Nauczle[static_cast<std::size_t>(t)].DutyCountLimit, 2 + t);
        EXPECT_EQ(school.Nauczle[static_cast<std::size_t>(t)].DutyMinutesLimit, 20 + 10 * t);
    }
    // Nowak's ban at moment 3 moved with her to position 2 and is still her only one.
    EXPECT_TRUE(BannedAt(school.Nauczle[2], 3));
    EXPECT_EQ(BanCount(school.Nauczle[2]), 1);
    EXPECT_EQ(report.NewTeachers, std::vector<int>{0});
    EXPECT_TRUE(report.GoneTeachers.empty());
    EXPECT_TRUE(report.Broken.empty());
    // Three teacher duties existed, and the entry ban is not counted among them.
    EXPECT_EQ(report.OldDuties, 3);
    EXPECT_EQ(report.KeptDuties, 3);
    // Moment names survive because the week is unchanged.
    EXPECT_EQ(duty.Momenty[4].Name, "M4");
    EXPECT_TRUE(DutyDataFits(school, duty));
}

TEST(TimetableUpdate, NamesMatchWithoutRegardToCaseAsTheRoomPickerCompares)
{
    const OldPlan old;
    Person upper = Zielinski;
    upper.Surname = "ZIELIŃSKI";
    TSzkola school = School({3, 3}, {Bak, Nowak, upper}, {"s1", "S2", "s3", "S4"});
    TDyzurowanie duty;
    const UpdateReport report = old.Update(school, duty);
    // Zieliński written in capitals still matches old teacher 2, and s1 and s3 match S1 and S3.
    EXPECT_EQ(report.Match.Teacher, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(report.Match.Room, (std::vector<int>{0, 1, 2, 3}));
    // His duty in area 1 at moment 5 therefore stays with him.
    EXPECT_EQ(duty.Dyzury.Get(1, 5), 2);
}

TEST(TimetableUpdate, RemovedTeacherLosesHisDutiesAndIsListed)
{
    const OldPlan old;
    // With Bąk gone, Nowak moves to index 0 and Zieliński to index 1.
    TSzkola school = School({3, 3}, {Nowak, Zielinski}, Rooms);
    TDyzurowanie duty;
    const UpdateReport report = old.Update(school, duty);

    // Bąk's cell is cleared rather than left with his old index.
    EXPECT_EQ(duty.Dyzury.Get(0, 1), NoIndex);
    EXPECT_EQ(duty.Dyzury.Get(1, 4), 0);
    EXPECT_EQ(report.GoneTeachers, std::vector<int>{0});
    ASSERT_EQ(report.Broken.size(), 1u);
    // A TeacherGone entry is marked false, where the Judged entries in the tests below are marked
    // true.
    EXPECT_EQ(report.Broken[0], (BrokenDuty{0, 1, 1, -1, 0, BrokenCause::TeacherGone, 11, false}));
    // Of the three duties, only Nowak's and Zieliński's are kept.
    EXPECT_EQ(report.KeptDuties, 2);
    EXPECT_EQ(school.Nauczle[0].DutyMinutesLimit, 40); // Nowak's, not the position's
}

TEST(TimetableUpdate, RenamedTeacherIsProposedAndFollowedOnlyWhenAccepted)
{
    const OldPlan old;
    Person renamed = Nowak;
    renamed.Surname = "Nowakowska";
    Person stranger = Nowak;
    stranger.Surname = "Kowalska";
    stranger.First = "Eliza"; // another first name: never proposed
    // Both look-alikes keep Nowak's lessons; only the one with her first name is proposed.
    const TSzkola school = School({3, 3}, {Bak, stranger, renamed, Zielinski}, Rooms);

    TSzkola silent = school;
    TDyzurowanie duty;
    // By default a rename is only proposed: Nowak's duty in area 1 at moment 4 and her limits are
    // not carried over.
    const UpdateReport report = old.Update(silent, duty);
    EXPECT_EQ(report.Proposals, (std::vector<RenameProposal>{{1, 2, 3, 3}}));
    EXPECT_EQ(duty.Dyzury.Get(1, 4), NoIndex);
    EXPECT_EQ(silent.Nauczle[2].DutyCountLimit, 0);

    TSzkola accepted = school;
    UpdateSettings settings;
    settings.AcceptRenames = true;
    // With AcceptRenames the proposal becomes a rename, so the duty moves to new teacher 2 and her
    // count limit of 4 follows.
    const UpdateReport taken = old.Update(accepted, duty, settings);
    EXPECT_TRUE(taken.Proposals.empty());
    EXPECT_EQ(taken.Renamed.size(), 1u);
    EXPECT_EQ(duty.Dyzury.Get(1, 4), 2);
    EXPECT_EQ(accepted.Nauczle[2].DutyCountLimit, 4);
    EXPECT_TRUE(taken.Broken.empty());

    // Same first name, but other lessons in most slots: no proposal.
    Person moved = renamed;
    // Only slot 5 is shared with the old lessons 3, 4 and 5, so this teacher is not proposed.
    moved.Lessons = {{0, 2}, {1, 2}, {5, 2}};
    TSzkola elsewhere = School({3, 3}, {Bak, moved, Zielinski}, Rooms);
    EXPECT_TRUE(old.Update(elsewhere, duty).Proposals.empty());
}

TEST(TimetableUpdate, MovedLessonBreaksTheDutyWithTheEvaluationsReason)
{
    const OldPlan old;
    Person later = Bak;
    // Bąk has no lesson at slot 0 any more, and moment 1 is the break between slots 0 and 1.
    later.Lessons = {{5, 0}, {1, 0}, {2, 0}}; // no lesson before moment 1 now
    TSzkola school = School({3, 3}, {later, Nowak, Zielinski}, Rooms);
    TDyzurowanie duty;
    const UpdateReport report = old.Update(school, duty);
    ASSERT_EQ(report.Broken.size(), 1u);
    // The entry carries the evaluation's own reason, MustComeEarlier.
    EXPECT_EQ(report.Broken[0], (BrokenDuty{0, 1, 1, 0, 0, BrokenCause::Judged, Reason::MustComeEarlier, true}));
    EXPECT_EQ(duty.Dyzury.Get(0, 1), 0); // listed, not removed

    // A weak candidate holds his duty when weak ones are allowed.
    TSzkola again = School({3, 3}, {later, Nowak, Zielinski}, Rooms);
    UpdateSettings weak;
    weak.WeakToo = true;
    // With WeakToo the same teacher passes as a weak candidate, so nothing is broken.
    EXPECT_TRUE(old.Update(again, duty, weak).Broken.empty());
}

TEST(TimetableUpdate, RoomsFollowTheirNamesAndARenamedRoomIsDroppedAndListed)
{
    const OldPlan old;
    // "S0" added before the others, "S4" renamed "S4a"; Zieliński now teaches
    // in S4a, outside R1, so his duty there no longer holds.
    Person z = Zielinski;
    // Zieliński's rooms shift with the inserted S0, but his day-two lessons are now in S4a, index
    // 4.
    z.Lessons = {{0, 2}, {1, 2}, {4, 4}, {5, 4}};
    Person b = Bak;
    // Bąk and Nowak shift by one index so that they stay in the same rooms by name.
    b.Lessons = {{0, 1}, {1, 1}, {2, 1}};
    Person n = Nowak;
    n.Lessons = {{3, 3}, {4, 3}, {5, 3}};
    TSzkola school = School({3, 3}, {b, n, z}, {"S0", "S1", "S2", "S3", "S4a"});
    TDyzurowanie duty;
    const UpdateReport report = old.Update(school, duty);

    // Areas keep their rooms by name. R0's S1 and S2 are now indices 1 and 2, and R1 keeps only
    // S3, because S4a matches no old name.
    EXPECT_EQ(duty.Rejony[0].Rooms.Elements(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(duty.Rejony[1].Rooms.Elements(), (std::vector<std::uint8_t>{3}));
    // Area 1 lost old room 3, S4.
    EXPECT_EQ(report.DroppedRooms, (std::vector<DroppedRoom>{{1, 3}}));
    ASSERT_EQ(report.Broken.size(), 1u);
    // The evaluation now finds Zieliński teaching elsewhere in the school at moment 5.
    EXPECT_EQ(report.Broken[0], (BrokenDuty{1, 5, 5, 2, 2, BrokenCause::Judged, Reason::ElsewhereInSchool, true}));
}

TEST(TimetableUpdate, ShortenedDayLosesTheDutiesOfItsLastBreak)
{
    const OldPlan old;
    Person z = Zielinski;
    z.Lessons = {{0, 1}, {1, 1}, {4, 3}};
    Person n = Nowak;
    n.Lessons = {{3, 2}, {4, 2}};
    // Day two now has two hours, so the slots run from 0 to 4 and the lessons at slot 5 are left
    // out.
    TSzkola school = School({3, 2}, {Bak, n, z}, Rooms);
    TDyzurowanie duty;
    const UpdateReport report = old.Update(school, duty);

    // Moments 0-4 remain, and old moment 5 has no counterpart.
    EXPECT_EQ(duty.MomentCount(), 5);
    EXPECT_EQ(duty.Momenty[4].Name, "M4");
    ASSERT_EQ(report.Broken.size(), 1u);
    // Zieliński's duty at old moment 5 becomes a MomentGone entry with no new moment, marked
    // false.
    EXPECT_EQ(report.Broken[0], (BrokenDuty{1, -1, 5, 2, 2, BrokenCause::MomentGone, 11, false}));
    // BrokenInPlan returns none of the entries here, since the only one is marked false.
    EXPECT_EQ(report.BrokenInPlan().size(), 0u);
    EXPECT_EQ(report.OldDuties, 3);
    // Bąk's duty at moment 1 and Nowak's at moment 4 are kept.
    EXPECT_EQ(report.KeptDuties, 2);
    EXPECT_TRUE(DutyDataFits(school, duty));
}

// Whether the plain evaluation, asked for the cell with the cell emptied,
// finds the teacher a candidate automatic assignment could enter.
bool PlainHolds(const TSzkola& school, TDyzurowanie plan, int area, int moment, int teacher, bool weakToo)
{
    // The plan is a copy, so emptying the cell leaves the caller's plan as it was. The emptied
    // cell lets the holder appear as a candidate for it.
    plan.Dyzury.Set(area, moment, NoIndex);
    TListaWariantow list;
    TeacherLoad load;
    EvaluateCell(school, plan, area, moment, EvaluationMode::Automatic, list, load);
    for (const TPozycjaListy& e : list.Entries) {
        // Status 1 holds outright, and status 0 holds only when weak candidates count. A teacher
        // absent from the list does not hold.
        if (e.Teacher == teacher)
            return EntryStatus(e) == 1 || (weakToo && EntryStatus(e) == 0);
    }
    return false;
}

TEST(TimetableUpdate, ReportListsExactlyTheDutiesThePlainEvaluationNoLongerAccepts)
{
    // Sixty seeds are run, and the even ones also accept weak candidates.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const RandomPlan old(seed);
        // The same timetable with every lesson of one day dropped: a change
        // that breaks some duties and keeps others.
        TSzkola school = old.School;
        // When day 0 has no slots, firstOfDay is NoSlot and the loop below drops nothing.
        const int firstOfDay = school.Dni.SlotOf(0, 0);
        for (TNaucz& t : school.Nauczle) {
            // Clearing every teacher's list at each slot of day 0 drops that day's lessons.
            for (int h = 0; h < school.Dni.HourCount(0) && firstOfDay != NoSlot; ++h)
                t.Availability[static_cast<std::size_t>(firstOfDay + h)].List.Elements().clear();
        }
        TDyzurowanie duty;
        const bool weakToo = seed % 2 == 0;
        UpdateSettings settings;
        settings.WeakToo = weakToo;
        const UpdateReport report = UpdateDutyPlan(old.School, old.Duty, school, duty, settings);
        ASSERT_TRUE(DutyDataFits(school, duty)) << seed;

        std::vector<std::pair<int, int>> listed;
        // Only Judged entries still in the plan are collected, kept in the report's own order.
        for (const BrokenDuty& b : report.BrokenInPlan()) {
            if (b.Cause == BrokenCause::Judged)
                listed.emplace_back(b.Area, b.Moment);
        }
        std::vector<std::pair<int, int>> expected;
        // Moments are outer and areas inner, so the report must list broken duties in this same
        // order for the vectors to compare equal.
        for (int m = 0; m < duty.MomentCount(); ++m) {
            for (int a = 0; a < duty.AreaCount(); ++a) {
                const int t = TeacherAt(school, duty, a, m);
                if (t != NoIndex && !PlainHolds(school, duty, a, m, t, weakToo))
                    expected.emplace_back(a, m);
            }
        }
        EXPECT_EQ(listed, expected) << "seed " << seed;
    }
}

} // namespace
