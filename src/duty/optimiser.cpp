#include "duty/optimiser.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/evaluation.h"
#include "duty/duty_program.h"
#include "model/szkola.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// The objective of a problem at a point (one value per column).
double ObjectiveOf(const MipProblem& problem, const std::vector<double>& x)
{
    double sum = 0;
    for (std::size_t c = 0; c < x.size() && c < problem.Cost().size(); ++c)
        sum += problem.Cost()[c] * x[c];
    return sum;
}

} // namespace

double OptimisedObjective::Gap() const
{
    if (Proven)
        return 0;
    if (!BoundKnown)
        return 1.0;
    const double difference = std::fabs(Bound - Value);
    if (difference < 1e-9)
        return 0;
    return std::fabs(Value) < 1e-9 ? 1.0 : difference / std::fabs(Value);
}

OptimiserResult OptimiseDuties(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection,
    const OptimiserSettings& settings)
{
    OptimiserResult result;
    if (!DutyDataFits(school, duty)) {
        result.Status = OptimiserStatus::DataDoesNotFit;
        return result;
    }
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto timeLeft = [&] { return settings.Seconds - elapsed(); };

    std::vector<DutyCell> cells = OpenCells(school, duty, selection);
    result.OpenCells = static_cast<int>(cells.size());
    const DutyProgram program(school, duty, std::move(cells), settings.WeakToo, settings.Preferred);
    result.Candidates = program.PairCount();
    double lap = 0;
    const auto stageEnds = [&](OptimiserStage stage) {
        const double now = elapsed();
        result.StageSeconds[static_cast<std::size_t>(stage)] = now - lap;
        lap = now;
    };
    // Building the program: before the first stage.
    result.StageSeconds[0] = lap = elapsed();
    if (program.LargestColumnCount() > LargestOptimisedProgram) {
        result.Status = OptimiserStatus::TooLarge;
        result.Seconds = elapsed();
        return result;
    }

    std::vector<double> plan(static_cast<std::size_t>(program.PairCount()), 0.0);
    const auto search = [&](OptimiserStage stage, const MipProblem& problem, double seconds, double objective,
                            double bound, std::vector<double> from) {
        MipSettings mip;
        mip.Seconds = std::max(0.0, std::min(seconds, timeLeft()));
        mip.Preprocess = stage == OptimiserStage::Strength;
        // Measured: the solver's heuristics find plans quickly and help some
        // cap steps, but slow the strength stage's proof threefold on the
        // large benchmark school; that stage always has the plan of the one
        // before to fall back on.
        mip.Heuristics = stage != OptimiserStage::Strength;
        mip.FewCuts = stage == OptimiserStage::Strength;
        // A cap step below the least share has no solution, a program on
        // which the presolve loses memory (MipSettings::Presolve).
        mip.Presolve = stage != OptimiserStage::Fairness;
        mip.Start = std::move(from);
        mip.KeepGoing = [&](const MipProgress& p) {
            if (!settings.Progress)
                return true;
            // Within the fairness stage the search is one step of several:
            // the stage's own figures tell more.
            const OptimiserProgress progress = stage == OptimiserStage::Fairness
                ? OptimiserProgress{stage, elapsed(), true, objective, bound}
                : OptimiserProgress{stage, elapsed(), p.HasSolution, p.Objective, p.Bound};
            if (settings.Progress(progress))
                return true;
            result.StoppedByUser = true;
            return false;
        };
        return SolveMip(problem, mip);
    };
    const auto found = [](const MipResult& r) { return r.Status == MipStatus::Optimal || r.Status == MipStatus::Stopped; };
    const auto planOf = [&](const MipResult& r, DutyObjective objective, int kept) {
        return program.PlanOf(r.Values, objective, kept);
    };
    // No stage starts without time left: its program alone may take long to build.
    const auto hasTime = [&] { return !result.StoppedByUser && timeLeft() > 0; };

    if (program.PairCount() == 0) {
        result.Filled.Proven = result.Kept.Proven = result.MaxShare.Proven = result.Strength.Proven = true;
        result.Kept.BoundKnown = true;
    } else if (hasTime()) {
        // 1: the most cells. No plan fills a cell nobody may take.
        const MipResult most
            = search(OptimiserStage::Cells, program.Program(DutyObjective::Cells, 0, {}), timeLeft() * 0.6, 0, 0, {});
        if (found(most))
            plan = planOf(most, DutyObjective::Cells, 0);
        int filled = DutyProgram::Chosen(plan);
        result.Filled.Proven = most.Status == MipStatus::Optimal;
        const double reachable = program.CellsWithPairs();
        result.Filled.Bound = std::clamp(most.BoundKnown ? std::floor(most.Bound + 1e-6) : reachable,
            static_cast<double>(filled), reachable);
        result.Filled.BoundKnown = true;
        stageEnds(OptimiserStage::Cells);

        // 1b: as many preferred entries as that many cells allow; the count
        // stays a row through the later stages.
        int kept = program.PreferredChosen(plan);
        result.Kept.Proven = result.Filled.Proven;
        result.Kept.Bound = kept;
        result.Kept.BoundKnown = true;
        if (program.HasPreferred() && hasTime()) {
            const MipResult most = search(OptimiserStage::Kept, program.Program(DutyObjective::Preferred, filled, {}),
                timeLeft() * 0.5, 0, 0, program.PointOf(plan, DutyObjective::Preferred));
            const std::vector<double> keptPlan
                = found(most) ? planOf(most, DutyObjective::Preferred, 0) : std::vector<double>{};
            if (found(most) && DutyProgram::Chosen(keptPlan) >= filled && program.PreferredChosen(keptPlan) > kept)
                plan = keptPlan;
            kept = program.PreferredChosen(plan);
            result.Kept.Proven = result.Filled.Proven && most.Status == MipStatus::Optimal;
            result.Kept.BoundKnown = most.BoundKnown;
            result.Kept.Bound = most.BoundKnown ? std::max(static_cast<double>(kept), std::floor(most.Bound + 1e-6))
                                                : static_cast<double>(kept);
            filled = DutyProgram::Chosen(plan);
        } else if (program.HasPreferred()) {
            result.Kept.Proven = false;
            result.Kept.BoundKnown = false;
        }
        stageEnds(OptimiserStage::Kept);

        // 2: the smallest largest share with that many cells. Each step asks
        // for the most cells with every share capped: at most the middle of
        // what is known (bisection), and, once no share can lie between,
        // strictly below the best share found, which proves it. `low` stays
        // a true bound: only a cap proven too tight raises it.
        double high = program.MaxShare(plan);
        double low = program.FixedShare();
        bool proven = result.Kept.Proven;
        const double fairnessEnd = elapsed() + timeLeft() * 0.5;
        while (hasTime()) {
            const bool between = program.ShareBetween(low, high);
            const ShareCap cap = between ? ShareCap{(low + high) / 2, false} : ShareCap{high, true};
            const MipResult step = search(OptimiserStage::Fairness,
                program.Program(DutyObjective::Cells, filled, cap, kept), fairnessEnd - elapsed(), high, low, {});
            const std::vector<double> stepPlan
                = found(step) ? planOf(step, DutyObjective::Cells, kept) : std::vector<double>{};
            const bool better
                = found(step) && DutyProgram::Chosen(stepPlan) >= filled && program.PreferredChosen(stepPlan) >= kept;
            if (better) {
                plan = stepPlan;
                filled = DutyProgram::Chosen(plan);
                high = program.MaxShare(plan);
            }
            if (step.Status != MipStatus::Optimal && step.Status != MipStatus::Infeasible) {
                proven = false; // out of time or stopped
                break;
            }
            if (better)
                continue;
            if (!between)
                break; // nothing below `high`
            low = cap.Share;
        }
        if (!hasTime() && high > low && program.ShareBetween(low, high))
            proven = false;
        result.MaxShare.Proven = proven;
        result.MaxShare.Bound = proven ? high : low;
        result.MaxShare.BoundKnown = true;
        stageEnds(OptimiserStage::Fairness);

        // 3: the largest strength with that many cells and no share above
        // it, from the plan so far.
        if (hasTime()) {
            const MipProblem strongest = program.Program(DutyObjective::Strength, filled, ShareCap{high, false}, kept);
            const std::vector<double> from = program.PointOf(plan, DutyObjective::Strength, kept);
            const double fromValue = ObjectiveOf(strongest, from);
            const MipResult best = search(OptimiserStage::Strength, strongest, timeLeft(), 0, 0, from);
            if (found(best) && best.Objective > fromValue + 1e-9)
                plan = planOf(best, DutyObjective::Strength, kept);
            result.Strength.Proven = proven && best.Status == MipStatus::Optimal;
            // The program's bound holds for every plan with that many cells
            // under that share, the best plan among them.
            result.Strength.BoundKnown = best.BoundKnown;
            result.Strength.Bound = best.Bound;
            stageEnds(OptimiserStage::Strength);
        }
    }

    for (int p = 0; p < program.PairCount(); ++p) {
        if (plan[static_cast<std::size_t>(p)] > 0.5) {
            const DutyPair& pair = program.PairAt(p);
            const DutyCell& cell = program.CellOf(pair);
            result.Entries.push_back({cell.Area, cell.Moment, pair.Teacher, 0});
        }
    }
    std::sort(result.Entries.begin(), result.Entries.end(), [](const OptimisedEntry& a, const OptimisedEntry& b) {
        return a.Area != b.Area ? a.Area < b.Area : a.Moment < b.Moment;
    });
    JudgeEntries(school, duty, result.Entries);
    result.Filled.Value = static_cast<double>(result.Entries.size());
    result.Kept.Value = program.PreferredChosen(plan);
    result.MaxShare.Value = program.MaxShare(plan);
    double strength = 0;
    for (const OptimisedEntry& e : result.Entries)
        strength += e.Strength;
    result.Strength.Value = strength;
    if (result.Strength.BoundKnown)
        result.Strength.Bound = std::max(result.Strength.Bound, strength);
    if (result.StoppedByUser)
        result.Filled.Proven = result.Kept.Proven = result.MaxShare.Proven = result.Strength.Proven = false;
    for (OptimisedObjective* o : {&result.Filled, &result.Kept, &result.MaxShare, &result.Strength}) {
        if (o->Proven) {
            o->Bound = o->Value;
            o->BoundKnown = true;
        }
    }
    result.Seconds = elapsed();
    return result;
}

int ApplyOptimisedEntries(TDyzurowanie& duty, const OptimiserResult& result)
{
    int changed = 0;
    for (const OptimisedEntry& e : result.Entries) {
        if (duty.Dyzury.Get(e.Area, e.Moment) != e.Teacher) {
            duty.Dyzury.Set(e.Area, e.Moment, static_cast<std::uint8_t>(e.Teacher));
            ++changed;
        }
    }
    return changed;
}
