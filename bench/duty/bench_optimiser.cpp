#include "app/dokument.h"
#include "duty/assignment.h"
#include "duty/limit_advisor.h"
#include "duty/optimiser.h"
#include "duty/selection_walk.h"
#include "model/indices.h"
#include "model/plan_kind.h"

#include "bench_plan.h"
#include "schoolgen/duty_generator.h"
#include "schoolgen/school_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The sample plan shipped with the program.
const BenchPlan& SamplePlan()
{
    static const BenchPlan plan = [] {
        TDokument doc;
        if (!doc.Load(KORDAT_SAMPLE_PLAN, DutyPlanFile, UnboundedDesktop()))
            throw std::runtime_error("the sample plan did not load");
        return BenchPlan{doc.Szkola, doc.Dyzurowanie};
    }();
    return plan;
}

const BenchPlan& LargePlan()
{
    static const BenchPlan plan = LargeBenchPlan();
    return plan;
}

// The largest school the benchmarks take from kordat-gen: 250 teachers, 120
// classes over six days of ten lessons, 102 areas, normal limits and an
// empty table (6,120 cells, 18 of them banned), as
//   kordat-gen --teachers 250 --classes 120 --areas 102 --days 6 --hours 10
//              --filled-days 0 --seed 2024
const BenchPlan& LargestPlan()
{
    static const BenchPlan plan = [] {
        SchoolSize size = SchoolSize::LikeTheSample(250, 120);
        size.Areas = 102;
        size.Days = 6;
        size.MinHours = size.MaxHours = 10;
        BenchPlan p;
        p.School = GenerateSchool(2024, size);
        DutyShape shape;
        shape.Areas = size.Areas;
        shape.FilledDays = 0;
        GenerateDutyData(2024, p.School, p.Duty, shape);
        return p;
    }();
    return plan;
}

RectangleWalk WholeTable(const BenchPlan& p)
{
    return RectangleWalk(0, p.Duty.AreaCount() - 1, 0, p.Duty.MomentCount() - 1);
}

// The empty cells automatic assignment fills over the whole table, for
// comparison (it also replaces teachers in filled cells; those do not count).
int AutomaticallyFilled(const BenchPlan& start)
{
    BenchPlan p = start;
    DutyAssignment assignment(p.School, p.Duty);
    RectangleWalk walk = WholeTable(p);
    TeacherLoad load;
    assignment.FillAutomatically(false, walk, load);
    int filled = 0;
    for (int m = 0; m < p.Duty.MomentCount(); ++m) {
        for (int a = 0; a < p.Duty.AreaCount(); ++a)
            filled += start.Duty.Dyzury.Get(a, m) == NoIndex && p.Duty.Dyzury.Get(a, m) != NoIndex ? 1 : 0;
    }
    return filled;
}

// The whole table optimised (three stages), with the figures of the result:
// cells filled against automatic assignment, the objectives, whether all are
// proven optimal and the largest gap left.
void Optimise(benchmark::State& state, const BenchPlan& p, bool weakToo)
{
    OptimiserSettings settings;
    settings.WeakToo = weakToo;
    settings.Seconds = 60;
    OptimiserResult result;
    for (auto _ : state) {
        RectangleWalk walk = WholeTable(p);
        result = OptimiseDuties(p.School, p.Duty, walk, settings);
        benchmark::DoNotOptimize(result.Entries.data());
    }
    state.counters["open"] = result.OpenCells;
    state.counters["pairs"] = result.Candidates;
    state.counters["filled"] = result.Filled.Value;
    state.counters["auto_filled"] = AutomaticallyFilled(p);
    state.counters["max_share"] = result.MaxShare.Value;
    state.counters["strength"] = result.Strength.Value;
    state.counters["optimal"] = result.Optimal() ? 1 : 0;
    state.counters["gap"] = std::max({result.Filled.Gap(), result.MaxShare.Gap(), result.Strength.Gap()});
    const auto stage = [&result](OptimiserStage s) { return result.StageSeconds[static_cast<std::size_t>(s)]; };
    state.counters["build_s"] = result.StageSeconds[0];
    state.counters["cells_s"] = stage(OptimiserStage::Cells);
    state.counters["fairness_s"] = stage(OptimiserStage::Fairness);
    state.counters["strength_s"] = stage(OptimiserStage::Strength);
}

// The limits advisor over the whole table.
void Advise(benchmark::State& state, const BenchPlan& p, bool weakToo)
{
    AdvisorSettings settings;
    settings.WeakToo = weakToo;
    settings.Seconds = 60;
    LimitAdvice advice;
    for (auto _ : state) {
        RectangleWalk walk = WholeTable(p);
        advice = AdviseLimits(p.School, p.Duty, walk, settings);
        benchmark::DoNotOptimize(advice.Entries.data());
    }
    state.counters["open"] = advice.OpenCells;
    state.counters["covered_now"] = advice.CoveredNow.Value;
    state.counters["covered"] = advice.Covered.Value;
    state.counters["teachers_raised"] = advice.Teachers.Value;
    state.counters["extra_minutes"] = advice.ExtraMinutes.Value;
    state.counters["largest_raise"] = advice.LargestRaise.Value;
    state.counters["optimal"] = advice.Optimal() ? 1 : 0;
    state.counters["gap"] = std::max(
        {advice.Covered.Gap(), advice.ExtraMinutes.Gap(), advice.Teachers.Gap(), advice.LargestRaise.Gap()});
}

void BM_OptimiseSample(benchmark::State& state)
{
    Optimise(state, SamplePlan(), false);
}
BENCHMARK(BM_OptimiseSample)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OptimiseSampleWeakToo(benchmark::State& state)
{
    Optimise(state, SamplePlan(), true);
}
BENCHMARK(BM_OptimiseSampleWeakToo)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OptimiseLarge(benchmark::State& state)
{
    Optimise(state, LargePlan(), false);
}
BENCHMARK(BM_OptimiseLarge)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OptimiseLargestWeakToo(benchmark::State& state)
{
    Optimise(state, LargestPlan(), true);
}
BENCHMARK(BM_OptimiseLargestWeakToo)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Przerwij" on the largest school with weak candidates, pressed at several
// moments of the search: how long after the press the optimiser returns, and
// how long after the progress report that first said stop (the stage it
// fell in as stage_...). Presses every 0.1 s from the optimiser's start
// until the search ends by itself; max_latency is the worst of them.
void BM_StopLargestWeakToo(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const BenchPlan& p = LargestPlan();
    std::vector<double> moments;
    for (int k = 1; k <= 20; ++k)
        moments.push_back(0.1 * k);
    double worst = 0;
    double worstAfterFalse = 0;
    for (auto _ : state) {
        for (double at : moments) {
            OptimiserSettings settings;
            settings.WeakToo = true;
            settings.Seconds = 60;
            Clock::time_point start;
            Clock::time_point toldToStop;
            bool told = false;
            int stage = 0;
            settings.Progress = [&](const OptimiserProgress& progress) {
                if (told || std::chrono::duration<double>(Clock::now() - start).count() < at)
                    return true;
                told = true;
                stage = static_cast<int>(progress.Stage);
                toldToStop = Clock::now();
                return false;
            };
            RectangleWalk walk = WholeTable(p);
            start = Clock::now();
            const OptimiserResult result = OptimiseDuties(p.School, p.Duty, walk, settings);
            const Clock::time_point end = Clock::now();
            const std::string name = std::to_string(static_cast<int>(at * 1000 + 0.5));
            if (!told) {
                state.counters["finished_before_" + name] = result.Seconds;
                continue;
            }
            const Clock::time_point pressed = start + std::chrono::microseconds(static_cast<long long>(at * 1e6));
            const double afterPress = std::chrono::duration<double>(end - pressed).count();
            const double afterFalse = std::chrono::duration<double>(end - toldToStop).count();
            state.counters["latency_" + name] = afterPress;
            state.counters["after_false_" + name] = afterFalse;
            state.counters["stage_" + name] = stage;
            state.counters["filled_" + name] = result.Filled.Value;
            worst = std::max(worst, afterPress);
            worstAfterFalse = std::max(worstAfterFalse, afterFalse);
        }
    }
    state.counters["max_latency"] = worst;
    state.counters["max_after_false"] = worstAfterFalse;
}
BENCHMARK(BM_StopLargestWeakToo)->Unit(benchmark::kMillisecond)->Iterations(1);

// Time limits that end the largest school's search in each stage: how far
// past its limit each run returns.
void BM_TimeLimitLargestWeakToo(benchmark::State& state)
{
    const BenchPlan& p = LargestPlan();
    double worst = 0;
    for (auto _ : state) {
        for (int k = 1; k <= 8; ++k) {
            OptimiserSettings settings;
            settings.WeakToo = true;
            settings.Seconds = 0.2 * k;
            RectangleWalk walk = WholeTable(p);
            const OptimiserResult result = OptimiseDuties(p.School, p.Duty, walk, settings);
            const std::string name = std::to_string(static_cast<int>(settings.Seconds * 1000 + 0.5));
            state.counters["over_" + name] = result.Seconds - settings.Seconds;
            state.counters["filled_" + name] = result.Filled.Value;
            worst = std::max(worst, result.Seconds - settings.Seconds);
        }
    }
    state.counters["max_over"] = worst;
}
BENCHMARK(BM_TimeLimitLargestWeakToo)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AdviseSample(benchmark::State& state)
{
    Advise(state, SamplePlan(), false);
}
BENCHMARK(BM_AdviseSample)->Unit(benchmark::kMillisecond)->Iterations(1);

// Weak candidates let many more teachers in: the last stage (the smallest
// largest raise) is the one left unproven within the minute.
void BM_AdviseSampleWeakToo(benchmark::State& state)
{
    Advise(state, SamplePlan(), true);
}
BENCHMARK(BM_AdviseSampleWeakToo)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AdviseLargestWeakToo(benchmark::State& state)
{
    Advise(state, LargestPlan(), true);
}
BENCHMARK(BM_AdviseLargestWeakToo)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
