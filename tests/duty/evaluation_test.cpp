/*
 * Checks how one teacher is judged as a candidate for a duty cell. Each EvalCase describes teacher
 * 0's lessons, duties, bans, limits, long moments, moment lengths and options. SchoolFor builds a
 * two-day school from it. The case is then judged twice, by EvaluateCandidate with a freshly
 * computed load and by IncrementalEvaluation over the whole cell, and both must give the expected
 * strength, reason and weak mark. Further tests check which lesson room presence is judged by,
 * which teachers appear in a cell's list, how RankCandidates orders entries and the text of the
 * reasons. Moment m lies between slot m-1 and slot m of the same day, so the default moment 2
 * falls between slots 1 and 2.
 */
#include "duty/candidate.h"
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "duty/incremental_evaluation.h"
#include "duty/presence.h"
#include "model/cp1250.h"

#include "duty_fixture.h"
#include "model/indices.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <utility>
#include <vector>

namespace {

using Slots = std::vector<std::pair<int, int>>;

// Teacher 0 judged for one cell. The week is Monday (slots 0 to 3) and
// Tuesday (slots 4 to 7); area 0 holds rooms 0 and 1, area 1 has no rooms,
// area 2 holds room 2.
struct EvalCase {
    const char* Name;
    // Only teacher 0 gets lessons, all in class 0 with subject 0. A room of 0 or 1 is inside area
    // 0 and room 2 is outside it.
    Slots Lessons{}; // (slot, room) of teacher 0
    Slots Duties{}; // (area, moment) held by teacher 0
    int Area = 0;
    int Moment = 2;
    EvaluationMode Mode = EvaluationMode::List;
    // Strength -1 marks an excluded teacher. A weak candidate keeps the default strength 0 and has
    // Weak set.
    int CountLimit = 10;
    // The limit is inclusive: 95 + 95 + 10 = 200 is accepted, but 95 + 95 + 15 = 205 excludes the
    // teacher.
    int MinutesLimit = 200;
    std::vector<int> Bans{};
    std::vector<int> LongMoments{}; // stored as 2: any nonzero mark is long
    Slots Minutes{}; // (moment, minutes)
    bool BeforeLessons = false;
    bool AfterLessons = false;
    bool OneLongBreak = true;
    int Strength = 0;
    int Reason = Reason::None;
    bool Weak = false;
};

void PrintTo(const EvalCase& c, std::ostream* os)
{
    *os << c.Name;
}

struct Judged {
    int Strength;
    int Reason;
    bool Weak;
};

// Two teachers, one class, three rooms and one subject; teacher 1 only makes the candidate list
// longer than one entry.
std::pair<TSzkola, TDyzurowanie> SchoolFor(const EvalCase& c)
{
    SchoolBuilder builder({4, 4});
    builder.Teachers(2).Classes(1).Rooms(3).Subjects(1);
    for (const auto& [slot, room] : c.Lessons)
        builder.Lesson({0, 0, room, 0, slot});
    TSzkola school = builder.Build();
    TNaucz& teacher = school.Nauczle[0];
    teacher.DutyCountLimit = c.CountLimit;
    teacher.DutyMinutesLimit = c.MinutesLimit;
    for (int m : c.Bans)
        teacher.Availability[static_cast<std::size_t>(m)].Mark = 1;

    TDyzurowanie duty = DutyFor(school, {{0, 1}, {}, {2}});
    for (int m : c.LongMoments)
        duty.Momenty[static_cast<std::size_t>(m)].Long = 2;
    for (const auto& [m, minutes] : c.Minutes)
        duty.Momenty[static_cast<std::size_t>(m)].Minutes = static_cast<std::uint8_t>(minutes);
    for (const auto& [a, m] : c.Duties)
        duty.Dyzury.Set(a, m, 0);
    // The first three boxes come from the case and the fourth is always set.
    StoreBoxes(duty.Opcje, {c.BeforeLessons, c.AfterLessons, c.OneLongBreak, true});
    return {std::move(school), std::move(duty)};
}

// The load is computed first because EvaluateCandidate takes teacher 0's current duty count and
// minutes as arguments, not the load itself.
Judged ByEvaluateCandidate(const TSzkola& school, const TDyzurowanie& duty, const EvalCase& c)
{
    TeacherLoad load;
    ComputeTeacherLoad(school, duty, load);
    std::int32_t reason = Reason::None;
    std::uint8_t weak = 0;
    const int strength = EvaluateCandidate(school, duty, 0, c.Area, c.Moment, load.DutyCount[0], load.DutyMinutes[0], c.Mode, reason, weak);
    return {strength, reason, weak != 0};
}

Judged ByIncrementalEvaluation(const TSzkola& school, const TDyzurowanie& duty, const EvalCase& c)
{
    IncrementalEvaluation evaluation(school, duty);
    TListaWariantow list;
    TeacherLoad load;
    // Evaluates every teacher for the cell; only teacher 0's entry is compared. A missing entry
    // fails the test and returns a zeroed Judged.
    evaluation.Evaluate(c.Area, c.Moment, c.Mode, list, load);
    for (const TPozycjaListy& e : list.Entries) {
        if (e.Teacher == 0)
            return {e.Strength, e.Reason, e.Weak != 0};
    }
    ADD_FAILURE() << "teacher 0 not evaluated";
    return {};
}

constexpr auto Automatic = EvaluationMode::Automatic;

const EvalCase Cases[] = {
    // Limits, bans and other duties, tested in this order.
    {.Name = "default limits exclude a teacher without duties", .Lessons = {{1, 0}, {2, 0}}, .CountLimit = 0,
        .MinutesLimit = 0, .Strength = -1, .Reason = Reason::CountLimitReached},
    {.Name = "three duties reach a count limit of three", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{0, 4}, {0, 5}, {0, 6}},
        .CountLimit = 3, .Strength = -1, .Reason = Reason::CountLimitReached},
    {.Name = "190 plus 10 minutes is within a limit of 200", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{0, 4}, {0, 6}},
        .CountLimit = 3, .Minutes = {{4, 95}, {6, 95}}, .Strength = 90},
    {.Name = "190 plus 15 minutes exceeds a limit of 200", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{0, 4}, {0, 6}},
        .CountLimit = 3, .Minutes = {{4, 95}, {6, 95}, {2, 15}}, .Strength = -1, .Reason = Reason::MinutesLimitReached},
    {.Name = "on duty in another area at the moment", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 2}}, .Strength = -1,
        .Reason = Reason::AlreadyOnDuty},
    {.Name = "a ban decides before a limit and another duty", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 2}},
        .CountLimit = 0, .Bans = {2}, .Strength = -1, .Reason = Reason::Banned},
    {.Name = "a reached limit decides before absence", .CountLimit = 0, .Strength = -1, .Reason = Reason::CountLimitReached},
    {.Name = "absent around the break", .Lessons = {{0, 0}, {3, 0}}, .Strength = -1, .Reason = Reason::NotAtSchool},

    // Presence classes 1 to 9.
    {.Name = "after only, elsewhere", .Lessons = {{2, 2}}, .Reason = Reason::ElsewhereMustComeEarlier, .Weak = true},
    {.Name = "before only, elsewhere", .Lessons = {{1, 2}}, .Reason = Reason::ElsewhereMustStay, .Weak = true},
    {.Name = "before and after, elsewhere", .Lessons = {{1, 2}, {2, 2}}, .Reason = Reason::ElsewhereInSchool, .Weak = true},
    {.Name = "first moment of a day ignores the day before", .Lessons = {{3, 0}, {4, 0}}, .Moment = 4,
        .Reason = Reason::MustComeEarlier, .Weak = true},
    {.Name = "must come earlier, automatic without the option", .Lessons = {{3, 0}, {4, 0}}, .Moment = 4,
        .Mode = Automatic, .Reason = Reason::MustComeEarlier, .Weak = true},
    {.Name = "must come earlier, automatic with the option", .Lessons = {{3, 0}, {4, 0}}, .Moment = 4, .Mode = Automatic,
        .BeforeLessons = true, .Strength = 20},
    {.Name = "must stay, list mode ignores the option", .Lessons = {{1, 0}}, .AfterLessons = true,
        .Reason = Reason::MustStay, .Weak = true},
    {.Name = "must stay, automatic with the option", .Lessons = {{1, 0}}, .Mode = Automatic, .AfterLessons = true,
        .Strength = 20},
    {.Name = "half in the area", .Lessons = {{1, 0}, {2, 2}}, .Strength = 80},
    {.Name = "both sides in the area", .Lessons = {{1, 0}, {2, 1}}, .Strength = 90},
    {.Name = "continuing a duty", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{0, 1}}, .Strength = 100},
    {.Name = "middle of a run of duties", .Lessons = {{1, 0}, {2, 1}}, .Duties = {{0, 1}, {0, 3}}, .Strength = 110},
    {.Name = "a neighbouring duty in another area does not count", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 1}},
        .Strength = 90},
    {.Name = "the last moment of a day has no next duty", .Lessons = {{2, 0}, {3, 0}}, .Duties = {{0, 4}}, .Moment = 3,
        .Strength = 90},
    {.Name = "area without rooms", .Lessons = {{2, 2}}, .Area = 1, .Strength = 20},

    // A second long break on a day.
    {.Name = "second long break, list mode", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 0}}, .LongMoments = {0, 2},
        .Strength = 70, .Reason = Reason::SecondLongBreak, .Weak = true},
    {.Name = "second long break, automatic, one per day", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 0}},
        .Mode = Automatic, .LongMoments = {0, 2}, .Strength = -1, .Reason = Reason::SecondLongBreak},
    {.Name = "second long break, automatic, option off", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 0}},
        .Mode = Automatic, .LongMoments = {0, 2}, .OneLongBreak = false, .Strength = 90, .Reason = Reason::SecondLongBreak},
    {.Name = "second long break in an area without rooms", .Lessons = {{2, 2}}, .Duties = {{0, 0}}, .Area = 1,
        .LongMoments = {0, 2}, .Reason = Reason::SecondLongBreak, .Weak = true},
    {.Name = "a long break of another day does not count", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 4}},
        .LongMoments = {2, 4}, .Strength = 90},
    {.Name = "a short moment is not a second long break", .Lessons = {{1, 0}, {2, 0}}, .Duties = {{2, 0}},
        .LongMoments = {0}, .Strength = 90},
};

class EvaluationCases : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluationCases, StrengthReasonAndWeakMark)
{
    const EvalCase& c = GetParam();
    const auto [school, duty] = SchoolFor(c);
    // Both paths are checked against the same expected values, so they must agree with each other
    // as well.
    for (const Judged& got : {ByEvaluateCandidate(school, duty, c), ByIncrementalEvaluation(school, duty, c)}) {
        EXPECT_EQ(got.Strength, c.Strength);
        EXPECT_EQ(got.Reason, c.Reason);
        EXPECT_EQ(got.Weak, c.Weak);
    }
}

// Test names may hold only letters, digits and underscores, so every other character of the case
// name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Rules, EvaluationCases, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(ClassifyPresence, UsesTheFirstRoomOfTheTeachersFirstClass)
{
    // Teacher 0 teaches classes 0 and 1 together at slot 1; class 0's first
    // room there is room 2 (outside area 0), so his own room 0 is not seen.
    TSzkola school = SchoolBuilder({3})
                         .Teachers(2)
                         .Classes(2)
                         .Rooms(3)
                         .Subjects(2)
                         .Lessons({{1, 0, 2, 1, 1}, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 0, 0, 2}})
                         .Build();
    const TDyzurowanie duty = DutyFor(school, {{0}});
    EXPECT_EQ(LessonRoomAt(school, 0, 1), 2);
    // Moment 2 lies between slot 1 (room 2, outside area 0) and slot 2 (room 0, inside it), which
    // gives HalfInArea.
    EXPECT_EQ(ClassifyPresence(school, duty, 0, 0, 2), Presence::HalfInArea);
    EXPECT_EQ(LessonRoomAt(school, 0, 0), NoIndex);
}

TEST(EvaluateCell, ListsEveryTeacherButTheOneInTheCell)
{
    TSzkola school = SchoolBuilder({2}).Teachers(4).Build();
    SetLimits(school, 5, 100);
    TDyzurowanie duty = DutyFor(school, {{}});
    // Teacher 2 already fills cell (0, 1), so the list skips him, but his duty still counts in the
    // load.
    duty.Dyzury.Set(0, 1, 2);
    TListaWariantow list;
    TeacherLoad load;
    EvaluateCell(school, duty, 0, 1, EvaluationMode::List, list, load);
    ASSERT_EQ(list.Entries.size(), 3u);
    EXPECT_EQ(list.Moment, 1);
    EXPECT_EQ(list.Entries[0].Teacher, 0);
    EXPECT_EQ(list.Entries[1].Teacher, 1);
    EXPECT_EQ(list.Entries[2].Teacher, 3);
    EXPECT_EQ(load.DutyCount, (std::vector<int>{0, 0, 1, 0}));
}

TEST(EvaluateCell, TeachersBeyondTheByteRangeAreNoCandidates)
{
    TSzkola school = SchoolBuilder({1}).Teachers(260).Build();
    const TDyzurowanie duty = DutyFor(school, {{}});
    TListaWariantow list;
    TeacherLoad load;
    EvaluateCell(school, duty, 0, 0, EvaluationMode::List, list, load);
    // Only teachers 0 to 250 become list entries, because a cell stores a teacher as a byte; the
    // load still covers all 260.
    EXPECT_EQ(list.Entries.size(), 251u);
    EXPECT_EQ(list.Entries.back().Teacher, 250);
    EXPECT_EQ(load.DutyCount.size(), 260u);
}

TPozycjaListy Entry(int teacher, int strength, int reason)
{
    // Weak is set exactly when the strength is 0, matching how the evaluation cases pair them.
    TPozycjaListy e;
    e.Teacher = static_cast<std::uint8_t>(teacher);
    e.Strength = strength;
    e.Reason = reason;
    e.Weak = strength == 0 ? 1 : 0;
    return e;
}

std::vector<int> TeachersOf(const std::vector<TPozycjaListy>& entries)
{
    std::vector<int> teachers;
    for (const auto& e : entries)
        teachers.push_back(e.Teacher);
    return teachers;
}

TEST(RankCandidates, ByStrengthThenSmallerReason)
{
    std::vector<TPozycjaListy> entries = {Entry(0, -1, 10), Entry(1, 0, 3), Entry(2, 20, 11), Entry(3, -1, 6),
        Entry(4, 0, 0), Entry(5, 90, 11)};
    RankCandidates(entries, RankKey::Strength);
    // Entries go by strength from high to low, and equal strengths by smaller reason: 90, 20, then
    // (0, reason 0) before (0, reason 3), then (-1, reason 6) before (-1, reason 10).
    EXPECT_EQ(TeachersOf(entries), (std::vector<int>{5, 2, 4, 1, 3, 0}));
}

TEST(RankCandidates, ByTeacherAndByReasonWithHigherStrengthFirst)
{
    // Key 0 only ever sees one entry per teacher; its tie-break still holds.
    std::vector<TPozycjaListy> entries = {Entry(3, 0, 2), Entry(1, -1, 7), Entry(3, 90, 11), Entry(0, 20, 11)};
    RankCandidates(entries, RankKey::Teacher);
    // The teacher key sorts teachers from low to high and puts the higher strength first for the
    // same teacher. The reason key then sorts 11, 11, 7, 2 from high to low, with 90 before 20 on
    // the tie.
    EXPECT_EQ(entries, (std::vector<TPozycjaListy>{Entry(0, 20, 11), Entry(1, -1, 7), Entry(3, 90, 11), Entry(3, 0, 2)}));

    RankCandidates(entries, RankKey::Reason);
    EXPECT_EQ(entries, (std::vector<TPozycjaListy>{Entry(3, 90, 11), Entry(0, 20, 11), Entry(1, -1, 7), Entry(3, 0, 2)}));
}

TEST(RankCandidates, EqualEntriesKeepTheTeachersOrder)
{
    std::vector<TPozycjaListy> entries = {Entry(4, 90, 11), Entry(1, 90, 11), Entry(7, 90, 11), Entry(2, 100, 11)};
    RankCandidates(entries, RankKey::Strength);
    // The ranking is stable: equal entries stay in the order they came in (4, 1, 7), not in
    // teacher-number order.
    EXPECT_EQ(TeachersOf(entries), (std::vector<int>{2, 4, 1, 7}));
}

TEST(ReasonText, KeepsTheLeadingSpacesOfTheWeakReasons)
{
    // The weak reasons begin with two spaces and the excluding reasons do not; Reason::None gives
    // an empty string.
    EXPECT_EQ(ReasonText(Reason::MustStay), Utf8ToCp1250("  Nauczyciel musi zostać w szkole"));
    EXPECT_EQ(ReasonText(Reason::SecondLongBreak), Utf8ToCp1250("  Już ma dyżur na długiej przerwie"));
    EXPECT_EQ(ReasonText(Reason::NotAtSchool), Utf8ToCp1250("Nie ma w szkole przed i po przerwie"));
    EXPECT_EQ(ReasonText(Reason::MinutesLimitReached), Utf8ToCp1250("Osiągnął limit łącznego czasu dyżurów"));
    EXPECT_EQ(ReasonText(Reason::None), "");
}

} // namespace
