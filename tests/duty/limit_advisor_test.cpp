#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "duty/limit_advisor.h"
#include "duty/open_cells.h"
#include "duty/optimiser.h"
#include "duty/selection_walk.h"

#include "duty_fixture.h"
#include "random_plan.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

namespace {

// Far beyond what these small schools need, so the proofs never depend on
// the speed of the machine.
LimitAdvice Advise(const TSzkola& school, const TDyzurowanie& duty, bool weakToo = false)
{
    AdvisorSettings settings;
    settings.WeakToo = weakToo;
    settings.Seconds = 600;
    RectangleWalk walk(0, duty.AreaCount() - 1, 0, duty.MomentCount() - 1);
    return AdviseLimits(school, duty, walk, settings);
}

} // namespace

TEST(LimitAdvisor, FindsTheSmallestRaiseAndListsTheCellNobodyCanTake)
{
    // One day of four hours, one area without rooms. Teacher 0 teaches in
    // slot 1 (at school at moments 1 and 2), teacher 1 in slot 0 (moments 0
    // and 1); nobody around moment 3. Teacher 0 may take one duty of 15
    // minutes, teacher 1 none. Covering moments 1 and 2 takes a raise of
    // teacher 0 by a duty and 5 minutes, or of teacher 1 by a duty and 10.
    TSzkola school = SchoolBuilder({4}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 1}, {1, 1, 1, 0, 0}})
                         .Build();
    school.Nauczle[0].DutyCountLimit = 1;
    school.Nauczle[0].DutyMinutesLimit = 15;
    school.Nauczle[1].DutyCountLimit = 0;
    school.Nauczle[1].DutyMinutesLimit = 0;
    TDyzurowanie duty = DutyFor(school, {{}}); // 10-minute moments
    duty.Dyzury.Set(0, 0, EntryBan);

    const LimitAdvice advice = Advise(school, duty);
    ASSERT_EQ(advice.Status, OptimiserStatus::Done);
    EXPECT_TRUE(advice.Optimal());
    EXPECT_EQ(advice.OpenCells, 3);
    EXPECT_EQ(advice.CoverableCells, 2);
    EXPECT_EQ(advice.CoveredNow.Value, 1);
    EXPECT_EQ(advice.Covered.Value, 2);
    ASSERT_EQ(advice.Raises.size(), 1u);
    const LimitRaise& r = advice.Raises[0];
    EXPECT_EQ(r.Teacher, 0);
    EXPECT_EQ(r.CountNow, 1);
    EXPECT_EQ(r.CountProposed, 2);
    EXPECT_EQ(r.MinutesNow, 15);
    EXPECT_EQ(r.MinutesProposed, 20);
    EXPECT_EQ(r.DutiesAfter, 2);
    EXPECT_EQ(r.MinutesAfter, 20);
    EXPECT_EQ(advice.ExtraMinutes.Value, 5);
    EXPECT_EQ(advice.ExtraDuties(), 1);

    ASSERT_EQ(advice.Uncoverable.size(), 1u);
    const CellDiagnosis& nobody = advice.Uncoverable[0].Diagnosis;
    EXPECT_EQ(nobody.Cell, (DutyCell{0, 3}));
    EXPECT_EQ(nobody.Excluded[ExclusionRule::Absent], nobody.Teachers);

    // Applied, the limits are raised and both cells filled.
    TSzkola raised = school;
    TDyzurowanie filled = duty;
    EXPECT_EQ(ApplyLimitAdvice(raised, filled, advice), 2);
    EXPECT_EQ(raised.Nauczle[0].DutyCountLimit, 2);
    EXPECT_EQ(raised.Nauczle[0].DutyMinutesLimit, 20);
    EXPECT_EQ(raised.Nauczle[1].DutyCountLimit, 0);
    EXPECT_EQ(filled.Dyzury.Get(0, 1), 0);
    EXPECT_EQ(filled.Dyzury.Get(0, 2), 0);
}

TEST(LimitAdvisor, SpreadsTheRaiseOverTeachersOnlyWhenMinutesDoNotTell)
{
    // Both teachers at school at moments 1 and 2, no duty allowed yet: two
    // cells need 20 minutes either way; one teacher changed beats two.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 1}, {1, 1, 1, 0, 1}})
                         .Build();
    SetLimits(school, 0, 0);
    const TDyzurowanie duty = DutyFor(school, {{}});
    RectangleWalk walk(0, 0, 1, 2);
    AdvisorSettings settings;
    settings.Seconds = 600;
    const LimitAdvice advice = AdviseLimits(school, duty, walk, settings);
    EXPECT_TRUE(advice.Optimal());
    EXPECT_EQ(advice.Covered.Value, 2);
    EXPECT_EQ(advice.ExtraMinutes.Value, 20);
    EXPECT_EQ(advice.Teachers.Value, 1);
    ASSERT_EQ(advice.Raises.size(), 1u);
    EXPECT_EQ(advice.Raises[0].CountProposed, 2);
    EXPECT_EQ(advice.Raises[0].MinutesProposed, 20);
}

TEST(LimitAdvisor, AmongEqualRaisesTakesTheOneWithTheSmallestLargestRaise)
{
    // Teacher 0 is at school at moments 0 and 1, teacher 1 at moments 1 and
    // 2; moment 2 lasts 30 minutes. Covering the three moments takes 50 extra
    // minutes over both teachers either way, but giving moment 1 to teacher
    // 0 raises the larger limit by 30 and giving it to teacher 1 by 40. The
    // even share, 25, is no plan's.
    TSzkola school = SchoolBuilder({4}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 0}, {1, 1, 1, 0, 1}})
                         .Build();
    SetLimits(school, 0, 0);
    TDyzurowanie duty = DutyFor(school, {{}});
    duty.Momenty[2].Minutes = 30;
    RectangleWalk walk(0, 0, 0, 2);
    AdvisorSettings settings;
    settings.Seconds = 600;
    const LimitAdvice advice = AdviseLimits(school, duty, walk, settings);
    EXPECT_TRUE(advice.Optimal());
    EXPECT_EQ(advice.Covered.Value, 3);
    EXPECT_EQ(advice.ExtraMinutes.Value, 50);
    EXPECT_EQ(advice.Teachers.Value, 2);
    EXPECT_EQ(advice.LargestRaise.Value, 30);
    ASSERT_EQ(advice.Raises.size(), 2u);
    EXPECT_EQ(advice.Raises[0].MinutesProposed, 20);
    EXPECT_EQ(advice.Raises[1].MinutesProposed, 30);
}

// On random schools: every entered teacher is a candidate under the raised
// limits with his cell emptied, no limit is lowered or leaves what the
// limits window accepts, the coverage is what the optimiser reaches with
// every limit at its largest, and the same plan gives the same advice.
TEST(LimitAdvisor, OnRandomSchoolsCoversWhatTheLargestLimitsCoverWithValidEntries)
{
    int raisedSomewhere = 0;
    for (unsigned seed = 0; seed < 12; ++seed) {
        const RandomPlan p(seed);
        for (bool weakToo : {false, true}) {
            const LimitAdvice advice = Advise(p.School, p.Duty, weakToo);
            ASSERT_EQ(advice.Status, OptimiserStatus::Done);
            ASSERT_TRUE(advice.Optimal()) << "seed " << seed;

            TSzkola school = p.School;
            TDyzurowanie duty = p.Duty;
            ApplyLimitAdvice(school, duty, advice);
            for (std::size_t t = 0; t < school.Nauczle.Size(); ++t) {
                const TNaucz& before = p.School.Nauczle[t];
                const TNaucz& after = school.Nauczle[t];
                ASSERT_GE(after.DutyCountLimit, before.DutyCountLimit);
                ASSERT_GE(after.DutyMinutesLimit, before.DutyMinutesLimit);
                if (after.DutyCountLimit != before.DutyCountLimit)
                    ASSERT_LE(after.DutyCountLimit, LargestCountLimit);
                if (after.DutyMinutesLimit != before.DutyMinutesLimit)
                    ASSERT_LE(after.DutyMinutesLimit, LargestMinutesLimit);
            }
            raisedSomewhere += advice.Raises.empty() ? 0 : 1;
            for (const OptimisedEntry& e : advice.Entries) {
                TDyzurowanie emptied = duty;
                emptied.Dyzury.Set(e.Area, e.Moment, NoIndex);
                TeacherLoad load;
                ComputeTeacherLoad(school, emptied, load);
                TPozycjaListy entry;
                entry.Strength = EvaluateCandidate(school, emptied, e.Teacher, e.Area, e.Moment,
                    load.DutyCount[static_cast<std::size_t>(e.Teacher)],
                    load.DutyMinutes[static_cast<std::size_t>(e.Teacher)], EvaluationMode::Automatic, entry.Reason,
                    entry.Weak);
                ASSERT_GE(EntryStatus(entry), weakToo ? 0 : 1) << "seed " << seed << " reason " << entry.Reason;
            }

            TSzkola widest = p.School;
            for (TNaucz& t : widest.Nauczle) {
                t.DutyCountLimit = std::max(t.DutyCountLimit, LargestCountLimit);
                t.DutyMinutesLimit = std::max(t.DutyMinutesLimit, LargestMinutesLimit);
            }
            OptimiserSettings settings;
            settings.WeakToo = weakToo;
            settings.Seconds = 600;
            RectangleWalk walk(0, p.Duty.AreaCount() - 1, 0, p.Duty.MomentCount() - 1);
            const OptimiserResult unlimited = OptimiseDuties(widest, p.Duty, walk, settings);
            ASSERT_EQ(advice.Covered.Value, unlimited.Filled.Value) << "seed " << seed;

            const LimitAdvice again = Advise(p.School, p.Duty, weakToo);
            ASSERT_EQ(again.Entries.size(), advice.Entries.size());
            for (std::size_t k = 0; k < advice.Entries.size(); ++k)
                ASSERT_EQ(again.Entries[k].Teacher, advice.Entries[k].Teacher) << "seed " << seed;
        }
    }
    EXPECT_GT(raisedSomewhere, 0);
}
