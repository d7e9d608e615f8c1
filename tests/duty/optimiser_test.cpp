#include "duty/assignment.h"
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "duty/open_cells.h"
#include "duty/optimiser.h"
#include "duty/selection_walk.h"

#include "duty_fixture.h"
#include "model/indices.h"
#include "random_plan.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

namespace {

// The cells of a list, in its order.
class CellListWalk final : public SelectionWalk {
public:
    explicit CellListWalk(std::vector<DutyCell> cells) : cells_(std::move(cells)) {}
    void Begin() override { next_ = 0; }
    bool Next(int& x, int& y) override
    {
        if (next_ >= cells_.size())
            return false;
        x = cells_[next_].Area + 1;
        y = cells_[next_].Moment + 1;
        ++next_;
        return true;
    }

private:
    std::vector<DutyCell> cells_;
    std::size_t next_ = 0;
};

RectangleWalk WholeTable(const TDyzurowanie& duty)
{
    return RectangleWalk(0, duty.AreaCount() - 1, 0, duty.MomentCount() - 1);
}

// A limit far beyond what these small schools need (seconds at the most),
// so that the proofs never depend on the speed of the machine.
OptimiserResult Optimise(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& walk, bool weakToo = false)
{
    OptimiserSettings settings;
    settings.WeakToo = weakToo;
    settings.Seconds = 600;
    return OptimiseDuties(school, duty, walk, settings);
}

// The teacher in each cell of the result, for the small schools below.
int At(const OptimiserResult& result, int area, int moment)
{
    for (const OptimisedEntry& e : result.Entries) {
        if (e.Area == area && e.Moment == moment)
            return e.Teacher;
    }
    return -1;
}

// One day of three hours; every area without rooms, so a teacher with a
// lesson next to a break is a full candidate of strength 20 there.
// Moment 1 lies between slots 0 and 1, moment 2 between slots 1 and 2.

TEST(Optimiser, GivesTheOnlyPossibleTeacherHisCellWhereAutomaticAssignmentTakesHimFirst)
{
    // Teacher 0 is present at moments 1 and 2, teacher 1 only at moment 1;
    // one duty each. Automatic assignment gives moment 1 to teacher 0 (the
    // first of two equals) and has nobody left for moment 2.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 1}, {1, 1, 1, 0, 0}})
                         .Build();
    SetLimits(school, 1, 100);
    const TDyzurowanie duty = DutyFor(school, {{}});
    const std::vector<DutyCell> cells = {{0, 1}, {0, 2}};

    TDyzurowanie automatic = duty;
    DutyAssignment assignment(school, automatic);
    CellListWalk autoWalk(cells);
    TeacherLoad load;
    assignment.FillAutomatically(false, autoWalk, load);
    EXPECT_EQ(automatic.Dyzury.Get(0, 1), 0);
    EXPECT_EQ(automatic.Dyzury.Get(0, 2), NoIndex);

    CellListWalk walk(cells);
    const OptimiserResult result = Optimise(school, duty, walk);
    EXPECT_EQ(result.OpenCells, 2);
    EXPECT_EQ(result.Filled.Value, 2);
    EXPECT_EQ(At(result, 0, 1), 1);
    EXPECT_EQ(At(result, 0, 2), 0);
    EXPECT_TRUE(result.Optimal());
}

TEST(Optimiser, SpreadsTheDutiesByTheShareOfTheMinutesLimit)
{
    // Both teachers are present at both moments; either could take both cells.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 1}, {1, 1, 1, 0, 1}})
                         .Build();
    SetLimits(school, 5, 40);
    const TDyzurowanie duty = DutyFor(school, {{}}); // 10-minute moments
    CellListWalk walk({{0, 1}, {0, 2}});
    const OptimiserResult result = Optimise(school, duty, walk);
    EXPECT_EQ(result.Filled.Value, 2);
    EXPECT_NE(At(result, 0, 1), At(result, 0, 2));
    EXPECT_DOUBLE_EQ(result.MaxShare.Value, 0.25);
    EXPECT_TRUE(result.MaxShare.Proven);
}

TEST(Optimiser, KeepsOneLongBreakADayAndStillFillsBothLongBreaks)
{
    // Moments 1 and 2 are long and the option allows one a day. Teacher 0 can
    // take either, teacher 1 only moment 1.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 1}, {1, 1, 1, 0, 0}})
                         .Build();
    SetLimits(school, 5, 100);
    TDyzurowanie duty = DutyFor(school, {{}, {}});
    duty.Momenty[1].Long = 1;
    duty.Momenty[2].Long = 1;
    ASSERT_TRUE(duty.Opcje.OneLongBreakPerDay());
    CellListWalk walk({{0, 1}, {1, 2}});
    const OptimiserResult result = Optimise(school, duty, walk);
    EXPECT_EQ(result.Filled.Value, 2);
    EXPECT_EQ(At(result, 0, 1), 1);
    EXPECT_EQ(At(result, 1, 2), 0);
}

TEST(Optimiser, PrefersARunOfDutiesWhenFairnessCannotTell)
{
    // Both teachers teach in the area's room in all three slots: class 7 at
    // both breaks, 8 when on duty at the neighbouring one too. The moments
    // last 0 minutes, so every share is 0.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(2).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 2}, {1, 1, 1, 0, 0},
                             {1, 1, 1, 0, 1}, {1, 1, 1, 0, 2}})
                         .Build();
    SetLimits(school, 5, 100);
    TDyzurowanie duty = DutyFor(school, {{0, 1}});
    for (TMoment& m : duty.Momenty)
        m.Minutes = 0;
    CellListWalk walk({{0, 1}, {0, 2}});
    const OptimiserResult result = Optimise(school, duty, walk);
    EXPECT_EQ(result.Filled.Value, 2);
    EXPECT_EQ(At(result, 0, 1), At(result, 0, 2));
    EXPECT_EQ(result.Strength.Value, 200); // 100 + 100 against 90 + 90 apart
    EXPECT_TRUE(result.Optimal());
}

TEST(Optimiser, KeepsPreferredEntriesInTheirOwnCellsWhereNothingElseTellsTheCellsApart)
{
    // Both teachers teach in a third room around moment 1: weak candidates of
    // strength 0 in both areas, so the two cells form one group. Each is
    // preferred in the cell the group's order would not give him.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(3).Subjects(1)
                         .Lessons({{0, 0, 2, 0, 0}, {0, 0, 2, 0, 1}, {1, 1, 2, 0, 0}, {1, 1, 2, 0, 1}})
                         .Build();
    SetLimits(school, 1, 100);
    const TDyzurowanie duty = DutyFor(school, {{0}, {1}});
    CellListWalk walk({{0, 1}, {1, 1}});
    OptimiserSettings settings;
    settings.WeakToo = true;
    settings.Seconds = 600;
    settings.Preferred = {{1, 1, 0, 0}, {0, 1, 1, 0}};
    const OptimiserResult result = OptimiseDuties(school, duty, walk, settings);
    EXPECT_EQ(result.Filled.Value, 2);
    EXPECT_EQ(At(result, 1, 1), 0);
    EXPECT_EQ(At(result, 0, 1), 1);
    EXPECT_EQ(result.Kept.Value, 2);
    EXPECT_TRUE(result.Optimal());
}

TEST(Optimiser, ChangesNothingWhenTheDutyDataDoesNotFitTheWeek)
{
    const TSzkola school = SchoolBuilder({3}).Teachers(1).Build();
    TDyzurowanie duty = DutyFor(school, {{}});
    duty.Momenty.Resize(2);
    RectangleWalk walk = WholeTable(duty);
    const OptimiserResult result = Optimise(school, duty, walk);
    EXPECT_EQ(result.Status, OptimiserStatus::DataDoesNotFit);
    EXPECT_TRUE(result.Entries.empty());
}

// Every teacher the optimiser entered, judged by the plain evaluation in
// automatic mode in the result with his own cell emptied.
void ExpectEveryEntryAccepted(const RandomPlan& p, const OptimiserResult& result, bool weakToo, unsigned seed)
{
    TDyzurowanie plan = p.Duty;
    ApplyOptimisedEntries(plan, result);
    for (const OptimisedEntry& e : result.Entries) {
        ASSERT_EQ(p.Duty.Dyzury.Get(e.Area, e.Moment) == NoIndex
                || !IsTeacherValue(p.Duty.Dyzury.Get(e.Area, e.Moment), p.School.TeacherCount()),
            true);
        ASSERT_NE(p.Duty.Dyzury.Get(e.Area, e.Moment), EntryBan);
        TDyzurowanie emptied = plan;
        emptied.Dyzury.Set(e.Area, e.Moment, NoIndex);
        TeacherLoad load;
        ComputeTeacherLoad(p.School, emptied, load);
        TPozycjaListy entry;
        entry.Strength = EvaluateCandidate(p.School, emptied, e.Teacher, e.Area, e.Moment,
            load.DutyCount[static_cast<std::size_t>(e.Teacher)], load.DutyMinutes[static_cast<std::size_t>(e.Teacher)],
            EvaluationMode::Automatic, entry.Reason, entry.Weak);
        ASSERT_GE(EntryStatus(entry), weakToo ? 0 : 1)
            << "seed " << seed << " teacher " << e.Teacher << " cell " << e.Area << "," << e.Moment << " reason "
            << entry.Reason;
        ASSERT_EQ(entry.Strength, e.Strength);
    }
}

TEST(Optimiser, OnRandomSchoolsEntersOnlyAcceptedTeachersAndFillsAtLeastWhatAutomaticAssignmentFills)
{
    int entered = 0;
    int beyondAutomatic = 0;
    for (unsigned seed = 0; seed < 80; ++seed) {
        const RandomPlan p(seed);
        RectangleWalk all = WholeTable(p.Duty);
        const std::vector<DutyCell> open = OpenCells(p.School, p.Duty, all);
        for (bool weakToo : {false, true}) {
            CellListWalk walk(open);
            const OptimiserResult result = Optimise(p.School, p.Duty, walk, weakToo);
            ASSERT_EQ(result.Status, OptimiserStatus::Done);
            ASSERT_TRUE(result.Optimal()) << "seed " << seed << " weak " << weakToo << " proven " << result.Filled.Proven << result.MaxShare.Proven << result.Strength.Proven << " s " << result.Seconds;
            ASSERT_EQ(result.Filled.Value, static_cast<double>(result.Entries.size()));
            ExpectEveryEntryAccepted(p, result, weakToo, seed);
            entered += static_cast<int>(result.Entries.size());

            // The same plan again gives the same result.
            CellListWalk again(open);
            const OptimiserResult second = Optimise(p.School, p.Duty, again, weakToo);
            ASSERT_EQ(second.Entries.size(), result.Entries.size()) << "seed " << seed;
            for (std::size_t k = 0; k < result.Entries.size(); ++k) {
                ASSERT_EQ(second.Entries[k].Teacher, result.Entries[k].Teacher) << "seed " << seed;
                ASSERT_EQ(second.Entries[k].Area, result.Entries[k].Area);
                ASSERT_EQ(second.Entries[k].Moment, result.Entries[k].Moment);
            }

            // Automatic assignment over the same empty cells.
            RandomPlan automatic = p;
            DutyAssignment assignment(automatic.School, automatic.Duty);
            CellListWalk autoWalk(open);
            TeacherLoad load;
            assignment.FillAutomatically(false, autoWalk, load);
            int autoFilled = 0;
            for (const DutyCell& c : open)
                autoFilled += automatic.Duty.Dyzury.Get(c.Area, c.Moment) != p.Duty.Dyzury.Get(c.Area, c.Moment) ? 1 : 0;
            ASSERT_GE(result.Filled.Value, autoFilled) << "seed " << seed;
            beyondAutomatic += static_cast<int>(result.Filled.Value) - autoFilled;
        }
    }
    // The schools leave the optimiser real work.
    EXPECT_GT(entered, 1000);
    EXPECT_GT(beyondAutomatic, 0);
}

// Stopped at its first report, or later (between the solver's steps, inside
// a linear solve, in the search), the optimiser asks nothing more (no
// further stage starts) and gives a plan of accepted teachers.
TEST(Optimiser, StoppedFromItsProgressReportItGivesTheValidPlanFoundSoFar)
{
    int stopped = 0;
    for (unsigned seed = 0; seed < 50; ++seed) {
        const RandomPlan p(seed);
        for (const int stopAt : {1, 3, 12}) {
            RectangleWalk walk = WholeTable(p.Duty);
            OptimiserSettings settings;
            settings.WeakToo = true;
            int calls = 0;
            settings.Progress = [&](const OptimiserProgress& progress) {
                EXPECT_GE(static_cast<int>(progress.Stage), static_cast<int>(OptimiserStage::Cells));
                EXPECT_LE(static_cast<int>(progress.Stage), static_cast<int>(OptimiserStage::Strength));
                return ++calls < stopAt;
            };
            const OptimiserResult result = OptimiseDuties(p.School, p.Duty, walk, settings);
            if (calls < stopAt)
                continue; // solved before the search reported that often
            ++stopped;
            EXPECT_TRUE(result.StoppedByUser);
            EXPECT_FALSE(result.Optimal());
            EXPECT_EQ(calls, stopAt) << "seed " << seed; // nothing runs after the stop
            ExpectEveryEntryAccepted(p, result, true, seed);
        }
    }
    EXPECT_GT(stopped, 50);
}

} // namespace
