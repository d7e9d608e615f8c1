#include "duty/duty_queries.h"
#include "duty/plan_repair.h"
#include "duty/timetable_update.h"

#include "duty_fixture.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A school small enough to try every plan: two days of two hours (four
// moments), two areas, three teachers with random lessons, limits, long
// breaks and options, and a random plan of duties, some of which no longer
// hold.
struct TinySchool {
    TSzkola School;
    TDyzurowanie Duty;

    explicit TinySchool(unsigned seed)
    {
        std::mt19937 rng(seed);
        const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        SchoolBuilder b({2, 2});
        b.Teachers(3).Classes(3).Rooms(3).Subjects(1);
        for (int t = 0; t < 3; ++t) {
            for (int s = 0; s < 4; ++s) {
                if (pick(3) != 0)
                    b.Lesson({t, t, pick(3), 0, s});
            }
        }
        School = b.Build();
        for (TNaucz& t : School.Nauczle) {
            t.DutyCountLimit = 1 + pick(3);
            t.DutyMinutesLimit = 10 * (1 + pick(3));
        }
        Duty = DutyFor(School, {{0, 1}, {}});
        Duty.Opcje.Bytes[TOpcje::OneLongBreakByte] = pick(2) == 0 ? 1 : 0;
        for (TMoment& m : Duty.Momenty) {
            m.Long = pick(3) == 0 ? 1 : 0;
            m.Minutes = static_cast<std::uint8_t>(pick(2) == 0 ? 10 : 15);
        }
        for (int m = 0; m < 4; ++m) {
            for (int a = 0; a < 2; ++a) {
                const int v = pick(6);
                Duty.Dyzury.Set(a, m, v < 3 ? static_cast<std::uint8_t>(v) : v == 3 ? EntryBan : NoIndex);
            }
        }
    }
};

int CountDuties(const TSzkola& school, const TDyzurowanie& duty)
{
    int n = 0;
    for (int m = 0; m < duty.MomentCount(); ++m) {
        for (int a = 0; a < duty.AreaCount(); ++a)
            n += TeacherAt(school, duty, a, m) != NoIndex ? 1 : 0;
    }
    return n;
}

// The best (cells, duties that held and stay) over every plan whose entries
// all hold, found by trying them all.
std::pair<int, int> ExhaustiveBest(const TSzkola& school, const TDyzurowanie& start, bool weakToo)
{
    std::vector<char> held(8, 0);
    for (int m = 0; m < 4; ++m) {
        for (int a = 0; a < 2; ++a)
            held[static_cast<std::size_t>(m * 2 + a)] = TeacherAt(school, start, a, m) != NoIndex;
    }
    for (const BrokenDuty& b : JudgeDuties(school, start, weakToo))
        held[static_cast<std::size_t>(b.Moment * 2 + b.Area)] = 0;

    std::pair<int, int> best{-1, -1};
    TDyzurowanie plan = start;
    for (int code = 0; code < 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4; ++code) {
        int rest = code;
        bool skip = false;
        for (int cell = 0; cell < 8; ++cell) {
            const int v = rest % 4;
            rest /= 4;
            const int a = cell % 2;
            const int m = cell / 2;
            if (start.Dyzury.Get(a, m) == EntryBan) {
                skip = skip || v != 0; // one code per banned cell
                continue;
            }
            plan.Dyzury.Set(a, m, v == 3 ? NoIndex : static_cast<std::uint8_t>(v));
        }
        if (skip || !JudgeDuties(school, plan, weakToo).empty())
            continue;
        int cells = 0;
        int kept = 0;
        for (int cell = 0; cell < 8; ++cell) {
            const int a = cell % 2;
            const int m = cell / 2;
            const int t = TeacherAt(school, plan, a, m);
            cells += t != NoIndex ? 1 : 0;
            kept += held[static_cast<std::size_t>(cell)] && t == start.Dyzury.Get(a, m) ? 1 : 0;
        }
        best = std::max(best, std::make_pair(cells, kept));
    }
    return best;
}

TEST(PlanRepair, MatchesExhaustiveSearchOnTinySchools)
{
    for (unsigned seed = 1; seed <= 24; ++seed) {
        const TinySchool tiny(seed);
        const bool weakToo = seed % 3 == 0;
        const std::pair<int, int> best = ExhaustiveBest(tiny.School, tiny.Duty, weakToo);

        TDyzurowanie repaired = tiny.Duty;
        OptimiserSettings settings;
        settings.WeakToo = weakToo;
        settings.Seconds = 600;
        const RepairResult result = RepairDutyPlan(tiny.School, repaired, settings);
        ASSERT_FALSE(result.GaveUp) << seed;
        EXPECT_TRUE(result.Optimiser.Optimal()) << seed;
        // Every entry of the repaired plan holds, judged with its cell emptied.
        EXPECT_TRUE(JudgeDuties(tiny.School, repaired, weakToo).empty()) << seed;
        const RepairSummary& s = result.Summary;
        EXPECT_EQ(s.CellsAfter, best.first) << seed;
        EXPECT_EQ(s.CellsAfter, CountDuties(tiny.School, repaired)) << seed;
        // Duties that held and stay: the optimum, and never fewer for nothing.
        int heldKept = 0;
        std::vector<char> broken(8, 0);
        for (const BrokenDuty& b : JudgeDuties(tiny.School, tiny.Duty, weakToo))
            broken[static_cast<std::size_t>(b.Moment * 2 + b.Area)] = 1;
        for (int m = 0; m < 4; ++m) {
            for (int a = 0; a < 2; ++a) {
                const int t = TeacherAt(tiny.School, tiny.Duty, a, m);
                heldKept += t != NoIndex && !broken[static_cast<std::size_t>(m * 2 + a)]
                        && repaired.Dyzury.Get(a, m) == t
                    ? 1
                    : 0;
                if (tiny.Duty.Dyzury.Get(a, m) == EntryBan) {
                    EXPECT_EQ(repaired.Dyzury.Get(a, m), EntryBan);
                }
            }
        }
        EXPECT_EQ(heldKept, best.second) << seed;
        EXPECT_EQ(s.Kept + s.Moved + s.Replaced + s.Removed, CountDuties(tiny.School, tiny.Duty)) << seed;
    }
}

TEST(PlanRepair, IsDeterministic)
{
    for (unsigned seed = 30; seed < 36; ++seed) {
        const TinySchool tiny(seed);
        TDyzurowanie first = tiny.Duty;
        TDyzurowanie second = tiny.Duty;
        const RepairResult a = RepairDutyPlan(tiny.School, first, {});
        const RepairResult b = RepairDutyPlan(tiny.School, second, {});
        EXPECT_EQ(first, second) << seed;
        EXPECT_EQ(a.Summary, b.Summary) << seed;
    }
}

TEST(PlanRepair, KeepsAPlanWhoseDutiesAllHold)
{
    // One teacher present at both breaks of one day: his duty at moment 1
    // holds, and the repair fills moment 2 without moving it.
    TSzkola school = SchoolBuilder({3}).Teachers(2).Classes(2).Rooms(1).Subjects(1)
                         .Lessons({{0, 0, 0, 0, 0}, {1, 1, 0, 0, 1}, {1, 1, 0, 0, 2}})
                         .Build();
    SetLimits(school, 1, 100);
    TDyzurowanie duty = DutyFor(school, {{}});
    duty.Dyzury.Set(0, 0, EntryBan); // before the first lesson nobody is on duty
    duty.Dyzury.Set(0, 1, 1); // teacher 1 could also take moment 2, teacher 0 only moment 1
    const RepairResult result = RepairDutyPlan(school, duty, {});
    // Covering both cells needs teacher 1 moved to moment 2: more cells win.
    EXPECT_EQ(duty.Dyzury.Get(0, 1), 0);
    EXPECT_EQ(duty.Dyzury.Get(0, 2), 1);
    EXPECT_EQ(result.Summary.Moved, 1);
    EXPECT_EQ(result.Summary.Added, 1);

    // With teacher 0 unable to take moment 1, nothing is gained by a move.
    school.Nauczle[0].DutyCountLimit = 0;
    TDyzurowanie kept = DutyFor(school, {{}});
    kept.Dyzury.Set(0, 0, EntryBan);
    kept.Dyzury.Set(0, 1, 1);
    const RepairResult none = RepairDutyPlan(school, kept, {});
    EXPECT_EQ(kept.Dyzury.Get(0, 1), 1);
    EXPECT_EQ(kept.Dyzury.Get(0, 2), NoIndex);
    EXPECT_EQ(none.Summary.Kept, 1);
    EXPECT_EQ(none.Summary.Moved, 0);
}

} // namespace
