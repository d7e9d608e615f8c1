#include "app/dokument.h"
#include "duty/assignment.h"
#include "duty/cell_evaluation.h"
#include "duty/evaluation.h"
#include "duty/incremental_evaluation.h"
#include "duty/selection_walk.h"
#include "model/plan_kind.h"

#include "bench_plan.h"

#include <benchmark/benchmark.h>

namespace {

const BenchPlan& Plan()
{
    static const BenchPlan plan = LargeBenchPlan();
    return plan;
}

// The plan with the first half of the table filled automatically: the state
// a cell is evaluated in halfway through a real plan.
const BenchPlan& HalfFilledPlan()
{
    static const BenchPlan plan = [] {
        BenchPlan p = Plan();
        DutyAssignment assignment(p.School, p.Duty);
        RectangleWalk half(0, p.Duty.AreaCount() / 2 - 1, 0, p.Duty.MomentCount() - 1);
        TeacherLoad load;
        assignment.FillAutomatically(false, half, load);
        return p;
    }();
    return plan;
}

RectangleWalk WholeTable(const BenchPlan& p)
{
    return RectangleWalk(0, p.Duty.AreaCount() - 1, 0, p.Duty.MomentCount() - 1);
}

// Automatic assignment of every cell of the empty table (automatic mode),
// as "Wpisz automatycznie" over the whole duty plan does it.
void BM_FillWholeTableAutomatic(benchmark::State& state)
{
    int filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchPlan p = Plan();
        DutyAssignment assignment(p.School, p.Duty);
        RectangleWalk walk = WholeTable(p);
        TeacherLoad load;
        state.ResumeTiming();
        benchmark::DoNotOptimize(assignment.FillAutomatically(false, walk, load));
        state.PauseTiming();
        filled = 0;
        for (int c : load.DutyCount)
            filled += c;
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(Plan().Duty.AreaCount() * Plan().Duty.MomentCount());
    state.counters["filled"] = filled;
}
BENCHMARK(BM_FillWholeTableAutomatic)->Unit(benchmark::kMillisecond);

// The whole-table fill with a given evaluation, which judges every cell
// through its full candidate list.
template <class Evaluation>
void FillWholeTableWith(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchPlan p = Plan();
        DutyAssignment assignment(p.School, p.Duty);
        RectangleWalk walk = WholeTable(p);
        TeacherLoad load;
        Evaluation evaluation(p.School, p.Duty);
        state.ResumeTiming();
        benchmark::DoNotOptimize(assignment.FillAutomatically(false, walk, load, evaluation));
    }
}

// Lists built and ranked for every cell, as list mode needs them: what
// automatic mode cost before it looked only for the best-ranked candidate.
void BM_FillWholeTableAutomaticWithLists(benchmark::State& state)
{
    FillWholeTableWith<IncrementalEvaluation>(state);
}
BENCHMARK(BM_FillWholeTableAutomaticWithLists)->Unit(benchmark::kMillisecond);

// The same with every fact recounted for every cell: the reference.
void BM_FillWholeTableAutomaticPlain(benchmark::State& state)
{
    FillWholeTableWith<PlainEvaluation>(state);
}
BENCHMARK(BM_FillWholeTableAutomaticPlain)->Unit(benchmark::kMillisecond)->Iterations(3);

// One cell of a half-filled plan, every teacher judged.
void BM_EvaluateCellIncremental(benchmark::State& state)
{
    const BenchPlan& p = HalfFilledPlan();
    IncrementalEvaluation evaluation(p.School, p.Duty);
    TListaWariantow list;
    TeacherLoad load;
    int cell = 0;
    for (auto _ : state) {
        const int area = 20 + cell % 20;
        const int moment = (cell / 20) % p.Duty.MomentCount();
        evaluation.Evaluate(area, moment, EvaluationMode::Automatic, list, load);
        benchmark::DoNotOptimize(list.Entries.data());
        ++cell;
    }
}
BENCHMARK(BM_EvaluateCellIncremental)->Unit(benchmark::kMicrosecond);

void BM_EvaluateCellPlain(benchmark::State& state)
{
    const BenchPlan& p = HalfFilledPlan();
    TListaWariantow list;
    TeacherLoad load;
    int cell = 0;
    for (auto _ : state) {
        const int area = 20 + cell % 20;
        const int moment = (cell / 20) % p.Duty.MomentCount();
        EvaluateCell(p.School, p.Duty, area, moment, EvaluationMode::Automatic, list, load);
        benchmark::DoNotOptimize(list.Entries.data());
        ++cell;
    }
}
BENCHMARK(BM_EvaluateCellPlain)->Unit(benchmark::kMicrosecond);

// What a walk pays before its first cell.
void BM_IncrementalEvaluationSetUp(benchmark::State& state)
{
    const BenchPlan& p = HalfFilledPlan();
    for (auto _ : state) {
        IncrementalEvaluation evaluation(p.School, p.Duty);
        benchmark::DoNotOptimize(&evaluation);
    }
}
BENCHMARK(BM_IncrementalEvaluationSetUp)->Unit(benchmark::kMicrosecond);

// The whole duty-plan document of the half-filled plan: the school, the
// duty data with the options and every window's state, in memory.
TDokument Document()
{
    TDokument doc;
    doc.Szkola = HalfFilledPlan().School;
    doc.Dyzurowanie = HalfFilledPlan().Duty;
    return doc;
}

void BM_SaveDocument(benchmark::State& state)
{
    const TDokument doc = Document();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = doc.SaveBytes();
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

void BM_LoadDocument(benchmark::State& state)
{
    const std::vector<std::uint8_t> file = Document().SaveBytes();
    for (auto _ : state) {
        TDokument doc;
        if (!doc.LoadBytes(file, DutyPlanFile, UnboundedDesktop()))
            state.SkipWithError("the plan did not load");
        benchmark::DoNotOptimize(&doc);
    }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
