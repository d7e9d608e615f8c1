// What an undoable step and the recovery copy cost on the large school:
// recording a whole-table automatic fill as one step, undoing it, and the
// recovery copy's two halves (the plan's bytes made on the window's thread,
// the file written on the writer's thread).
#include "app/dokument.h"
#include "app/recovery.h"
#include "duty/assignment.h"
#include "duty/selection_walk.h"

#include "bench_plan.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct FilledDocument {
    TDokument Doc;
    TDyzury Empty;
    TDyzury Filled;
};

FilledDocument& Large()
{
    static FilledDocument d = [] {
        FilledDocument f;
        const BenchPlan p = LargeBenchPlan();
        f.Doc.Szkola = p.School;
        f.Doc.Dyzurowanie = p.Duty;
        f.Empty = p.Duty.Dyzury;
        DutyAssignment assignment(f.Doc.Szkola, f.Doc.Dyzurowanie);
        RectangleWalk all(0, p.Duty.AreaCount() - 1, 0, p.Duty.MomentCount() - 1);
        TeacherLoad load;
        assignment.FillAutomatically(false, all, load);
        f.Filled = f.Doc.Dyzurowanie.Dyzury;
        f.Doc.Dyzurowanie.Dyzury = f.Empty;
        f.Doc.StartHistory();
        return f;
    }();
    return d;
}

// The fill has run (not timed); the step is recorded.
void BM_RecordWholeTableFill(benchmark::State& state)
{
    FilledDocument& f = Large();
    for (auto _ : state) {
        state.PauseTiming();
        f.Doc.StartHistory();
        f.Doc.Dyzurowanie.Dyzury = f.Filled;
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.Doc.CommitStep("Wpisz automatycznie"));
    }
    state.counters["history_bytes"] = static_cast<double>(f.Doc.History().Bytes());
}
BENCHMARK(BM_RecordWholeTableFill)->Unit(benchmark::kMicrosecond);

void BM_UndoWholeTableFill(benchmark::State& state)
{
    FilledDocument& f = Large();
    f.Doc.StartHistory();
    f.Doc.Dyzurowanie.Dyzury = f.Filled;
    f.Doc.CommitStep("Wpisz automatycznie");
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.Doc.Undo());
        state.PauseTiming();
        f.Doc.Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoWholeTableFill)->Unit(benchmark::kMicrosecond);

// 200 recorded fills over alternate halves of the table: what the history
// holds for the large school.
void BM_HistoryOf200Steps(benchmark::State& state)
{
    FilledDocument& f = Large();
    for (auto _ : state) {
        f.Doc.StartHistory();
        for (int k = 0; k < 200; ++k) {
            f.Doc.Dyzurowanie.Dyzury = k % 2 ? f.Filled : f.Empty;
            f.Doc.Dyzurowanie.Dyzury.Set(0, k % f.Doc.Dyzurowanie.MomentCount(), EntryBan);
            f.Doc.CommitStep("Krok");
        }
    }
    state.counters["steps"] = static_cast<double>(f.Doc.History().StepCount());
    state.counters["history_MB"] = static_cast<double>(f.Doc.History().Bytes()) / (1 << 20);
}
BENCHMARK(BM_HistoryOf200Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

// On the window's thread: the plan's bytes and the copy's header.
void BM_RecoveryCopyBytes(benchmark::State& state)
{
    FilledDocument& f = Large();
    f.Doc.Dyzurowanie.Dyzury = f.Filled;
    std::size_t size = 0;
    for (auto _ : state) {
        RecoveryCopy copy{"/home/anna/plan.krd", 0, f.Doc.SaveBytes()};
        size = copy.Plan.size();
        benchmark::DoNotOptimize(copy);
    }
    state.counters["plan_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_RecoveryCopyBytes)->Unit(benchmark::kMicrosecond);

// On the writer's thread: the whole copy encoded and written safely (fsync
// of the file and the folder included) into a temporary folder.
void BM_RecoveryCopyWrite(benchmark::State& state)
{
    FilledDocument& f = Large();
    f.Doc.Dyzurowanie.Dyzury = f.Filled;
    const auto folder = std::filesystem::temp_directory_path() / "kordat-bench-recovery";
    RecoverySlot slot(folder);
    const RecoveryCopy copy{"/home/anna/plan.krd", 0, f.Doc.SaveBytes()};
    for (auto _ : state)
        benchmark::DoNotOptimize(slot.Write(copy));
    slot.Discard();
}
BENCHMARK(BM_RecoveryCopyWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
