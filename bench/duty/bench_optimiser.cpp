#include "app/dokument.h"
#include "duty/assignment.h"
#include "duty/optimiser.h"
#include "duty/selection_walk.h"
#include "model/indices.h"
#include "model/plan_kind.h"

#include "bench_plan.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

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

} // namespace

BENCHMARK_MAIN();
