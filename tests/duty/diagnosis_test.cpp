#include "duty/empty_cell_diagnosis.h"
#include "duty/fairness.h"
#include "duty/selection_walk.h"

#include "duty_fixture.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

namespace {

// One day of three hours, two areas without rooms, 10-minute moments, the
// first two long (one long break a day). Every teacher but 3 teaches in slot 0, so he
// is at school around moments 0 and 1. Area 1 holds teacher 6 at moment 0,
// teacher 4 at moment 1 and teacher 1 at moment 2; area 0 is empty.
struct DiagnosedSchool {
    TSzkola School;
    TDyzurowanie Duty;

    DiagnosedSchool()
    {
        std::vector<BuiltLesson> lessons;
        for (int t : {0, 1, 2, 4, 5, 6})
            lessons.push_back({t, t, t, 0, 0});
        School = SchoolBuilder({3}).Teachers(7).Classes(7).Rooms(7).Subjects(1).Lessons(lessons).Build();
        SetLimits(School, 5, 100);
        School.Nauczle[0].Availability[1].Mark = 1; // banned at moment 1
        School.Nauczle[1].DutyCountLimit = 1; // his one duty is at moment 2
        School.Nauczle[2].DutyMinutesLimit = 5;
        Duty = DutyFor(School, {{}, {}});
        Duty.Momenty[0].Long = 1;
        Duty.Momenty[1].Long = 1;
        Duty.Dyzury.Set(1, 0, 6);
        Duty.Dyzury.Set(1, 1, 4);
        Duty.Dyzury.Set(1, 2, 1);
    }
};

TEST(EmptyCellDiagnosis, CountsTheTeachersEachRuleExcludes)
{
    const DiagnosedSchool s;
    RectangleWalk all(0, 1, 0, 2);
    const PlanDiagnosis plan = DiagnoseEmptyCells(s.School, s.Duty, all);
    ASSERT_EQ(plan.Cells.size(), 3u); // area 0's three cells
    const CellDiagnosis& c = plan.Cells[1];
    EXPECT_EQ(c.Cell, (DutyCell{0, 1}));
    EXPECT_EQ(c.Teachers, 7);
    // Ban, count limit, minutes limit, absence, duty elsewhere, second long
    // break (teacher 6, and teacher 4 whose duty at this moment counts too).
    const std::array<int, ExclusionRule::Count> expected = {1, 1, 1, 1, 1, 2};
    EXPECT_EQ(c.Excluded, expected);
    EXPECT_EQ(c.Full, 1); // teacher 5
    EXPECT_EQ(c.Weak, 0);
    EXPECT_TRUE(c.AnyFullCandidate());

    // Nobody teaches around moment 2; teacher 1 is on duty there as well.
    const CellDiagnosis& last = plan.Cells[2];
    EXPECT_EQ(last.Excluded[ExclusionRule::Absent], 7);
    EXPECT_EQ(last.Excluded[ExclusionRule::OnDuty], 1);
    EXPECT_FALSE(last.AnyFullCandidate());

    // 30 minutes needed. Left under the limits: 100, 90, 5, 100, 90, 100, 90.
    // On the day each gives at most his minutes left and one 10-minute cell
    // per moment he is at school for, not banned and not on duty: 10, 20,
    // 5, 0, 10, 20, 10.
    EXPECT_EQ(plan.Total.Needed, 30);
    EXPECT_EQ(plan.Total.Allowed, 575);
    ASSERT_EQ(plan.Days.size(), 1u);
    EXPECT_EQ(plan.Days[0].Needed, 30);
    EXPECT_EQ(plan.Days[0].Allowed, 75);
    EXPECT_EQ(plan.DutiesLeft, 28);
}

TEST(EmptyCellDiagnosis, OneCellAsTheCursorAsksForIt)
{
    const DiagnosedSchool s;
    const CellDiagnosis c = DiagnoseCell(s.School, s.Duty, 0, 0);
    // Teacher 6 is on duty at moment 0; the others teaching in slot 0 could
    // take it, teacher 3 is absent, teacher 1 is at his count limit.
    EXPECT_EQ(c.Excluded[ExclusionRule::OnDuty], 1);
    EXPECT_EQ(c.Excluded[ExclusionRule::Absent], 1);
    EXPECT_EQ(c.Excluded[ExclusionRule::CountLimit], 1);
    // Teacher 2 is over his minutes; teacher 4 has his long break at moment
    // 1 and teacher 6 at this one.
    EXPECT_EQ(c.Excluded[ExclusionRule::LongBreak], 2);
    EXPECT_EQ(c.Full, 2); // teachers 0 and 5
}

TEST(Fairness, SharesOfTheLimitsAndOfAllMinutes)
{
    TSzkola school = SchoolBuilder({3}).Teachers(3).Build();
    school.Nauczle[0].DutyMinutesLimit = 100;
    school.Nauczle[1].DutyMinutesLimit = 40;
    school.Nauczle[2].DutyMinutesLimit = 0;
    TDyzurowanie duty = DutyFor(school, {{}});
    duty.Dyzury.Set(0, 0, 0);
    duty.Dyzury.Set(0, 1, 0);
    duty.Dyzury.Set(0, 2, 1);
    const FairnessReport r = ComputeFairness(school, duty);
    ASSERT_EQ(r.Teachers.size(), 3u);
    EXPECT_EQ(r.Teachers[0].Duties, 2);
    EXPECT_EQ(r.Teachers[0].Minutes, 20);
    EXPECT_DOUBLE_EQ(*r.Teachers[0].LimitShare, 0.2);
    EXPECT_DOUBLE_EQ(*r.Teachers[1].LimitShare, 0.25);
    EXPECT_FALSE(r.Teachers[2].LimitShare.has_value());
    EXPECT_DOUBLE_EQ(r.Teachers[0].PartOfMinutes, 20.0 / 30);
    EXPECT_DOUBLE_EQ(r.Teachers[0].PartOfLimits, 100.0 / 140);
    EXPECT_DOUBLE_EQ(r.Teachers[2].PartOfLimits, 0);
    EXPECT_DOUBLE_EQ(*r.LargestShare, 0.25);
    EXPECT_DOUBLE_EQ(*r.SmallestShare, 0.2);
    EXPECT_NEAR(r.Spread(), 0.05, 1e-12);

    // Without any positive limit there are no shares to compare.
    SetLimits(school, 0, 0);
    const FairnessReport none = ComputeFairness(school, duty);
    EXPECT_FALSE(none.LargestShare.has_value());
    EXPECT_EQ(none.Spread(), 0);
}

} // namespace
