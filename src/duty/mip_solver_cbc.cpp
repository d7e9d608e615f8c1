// SolveMip on the branch-and-cut solver of COIN-OR (CBC), driven as its own
// command line drives it, so the search gets CBC's preprocessing, cuts and
// heuristics.
#include "duty/mip_problem.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <ClpEventHandler.hpp>
#include <ClpSimplex.hpp>
#include <CoinMessageHandler.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the search's watchers share: the settings, the deadline and whether
// the search was told to stop.
struct Watch {
    const MipSettings* Settings = nullptr;
    Clock::time_point Deadline;
    bool Stopped = false; // by KeepGoing
    bool SimplexCut = false; // a linear solve ended early: what it said proves nothing
    // A search that ended early maps its solution back through the
    // preprocessing, whose linear solves then run to their end.
    bool Finishing = false;
    Clock::time_point LastAsked;

    bool OutOfTime() const { return Clock::now() >= Deadline; }
    bool Ended() const { return Stopped || OutOfTime(); }
    // KeepGoing with nothing proven, at most every 20 ms.
    void AskNow()
    {
        const Clock::time_point now = Clock::now();
        if (Stopped || !Settings->KeepGoing || now - LastAsked < std::chrono::milliseconds(20))
            return;
        LastAsked = now;
        Stopped = !Settings->KeepGoing(MipProgress{});
    }
};

// The watch of the solve running on this thread, for BetweenSteps.
thread_local Watch* CurrentWatch = nullptr;

// Asks KeepGoing at the search's events and stops the search when told to.
// CBC copies the handler into the models it makes, so it holds only pointers.
class SearchWatch final : public CbcEventHandler {
public:
    explicit SearchWatch(Watch& watch) : watch_(&watch) {}

    CbcAction event(CbcEvent whichEvent) override
    {
        // Told to stop once, it is not asked again.
        if (watch_->Stopped || watch_->OutOfTime())
            return stop;
        if (!watch_->Settings->KeepGoing || !model_)
            return noAction;
        if (whichEvent != node && whichEvent != solution && whichEvent != heuristicSolution && whichEvent != treeStatus)
            return noAction;
        MipProgress progress;
        progress.HasSolution = model_->bestSolution() != nullptr;
        progress.Objective = model_->getObjValue();
        progress.Bound = model_->getBestPossibleObjValue();
        watch_->LastAsked = Clock::now();
        watch_->Stopped = !watch_->Settings->KeepGoing(progress);
        return watch_->Stopped ? stop : noAction;
    }
    CbcEventHandler* clone() const override { return new SearchWatch(*this); }

private:
    Watch* watch_;
};

// The same inside every linear solve (the first one of a large program takes
// seconds): the deadline, and KeepGoing at most every 20 ms.
class SimplexWatch final : public ClpEventHandler {
public:
    explicit SimplexWatch(Watch& watch) : watch_(&watch) {}

    int event(Event whichEvent) override
    {
        if (whichEvent != endOfIteration || watch_->Finishing)
            return -1;
        watch_->AskNow();
        if (watch_->Ended()) {
            watch_->SimplexCut = true;
            return 0;
        }
        return -1;
    }
    ClpEventHandler* clone() const override { return new SimplexWatch(*this); }

private:
    Watch* watch_;
};

// CbcMain1 calls this between its steps: 1 after the first linear solve, 2
// after preprocessing, 3 before the search, 4 after it (before its solution
// is mapped back through the preprocessing), 5 at the end. A non-zero answer
// ends the solve there, but only at step 1 cleanly: from the later steps
// CbcMain1 returns without freeing its copy of the solver and the
// preprocessing's records, a copy of the program lost at every stop. So a
// stop or the deadline seen later lets the solve run on to its end, briefly:
// the search gets no time and no root cut passes and ends at its first event
// (the watchers answer "stop" from then on), and what it found, or the
// start, is mapped back with linear solves left to run to their end, since a
// solve cut short there would spoil the solution.
int BetweenSteps(CbcModel* model, int whereFrom)
{
    Watch* watch = CurrentWatch;
    if (!watch || whereFrom < 1 || whereFrom > 4)
        return 0;
    watch->AskNow();
    if (!watch->Ended())
        return 0;
    if (whereFrom == 1)
        return 1;
    if (whereFrom == 3 && model) {
        model->setMaximumSeconds(0);
        model->setMaximumCutPassesAtRoot(0);
    }
    if (whereFrom == 4)
        watch->Finishing = true;
    return 0;
}

// The objective at a point.
double ObjectiveAt(const MipProblem& problem, const std::vector<double>& x)
{
    double sum = 0;
    for (std::size_t c = 0; c < x.size(); ++c)
        sum += problem.Cost()[c] * x[c];
    return sum;
}

// Whether the point keeps every bound and row of the problem.
bool Feasible(const MipProblem& problem, const std::vector<double>& x)
{
    if (static_cast<int>(x.size()) != problem.ColumnCount())
        return false;
    for (int c = 0; c < problem.ColumnCount(); ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (x[i] < problem.ColumnLower()[i] - 1e-6 || x[i] > problem.ColumnUpper()[i] + 1e-6)
            return false;
        if (problem.Integer()[i] && std::fabs(x[i] - std::round(x[i])) > 1e-6)
            return false;
    }
    for (int r = 0; r < problem.RowCount(); ++r) {
        double sum = 0;
        for (int e = problem.RowStart()[static_cast<std::size_t>(r)]; e < problem.RowStart()[static_cast<std::size_t>(r) + 1]; ++e)
            sum += problem.Value()[static_cast<std::size_t>(e)] * x[static_cast<std::size_t>(problem.Element()[static_cast<std::size_t>(e)])];
        if (sum < problem.RowLower()[static_cast<std::size_t>(r)] - 1e-6 || sum > problem.RowUpper()[static_cast<std::size_t>(r)] + 1e-6)
            return false;
    }
    return true;
}

} // namespace

MipResult SolveMip(const MipProblem& problem, const MipSettings& settings)
{
    MipResult result;
    const int columns = problem.ColumnCount();
    if (columns == 0) {
        result.Status = MipStatus::Optimal;
        result.BoundKnown = true;
        return result;
    }
    Watch watch;
    watch.Settings = &settings;
    const double seconds = settings.Seconds > 0 ? settings.Seconds : 0.0;
    watch.Deadline = Clock::now() + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
    // Asked first before anything else: a stop pressed while the caller
    // built the program ends the solve here.
    watch.LastAsked = Clock::now() - std::chrono::seconds(1);
    watch.AskNow();
    if (watch.Ended())
        return result;

    // CBC takes the rows as a row-ordered sparse matrix.
    const CoinPackedMatrix matrix(false, columns, problem.RowCount(), static_cast<CoinBigIndex>(problem.Element().size()),
        problem.Value().data(), problem.Element().data(), problem.RowStart().data(), nullptr);
    OsiClpSolverInterface solver;
    solver.loadProblem(matrix, problem.ColumnLower().data(), problem.ColumnUpper().data(), problem.Cost().data(),
        problem.RowLower().data(), problem.RowUpper().data());
    solver.setObjSense(problem.Maximise ? -1.0 : 1.0);
    for (int c = 0; c < columns; ++c) {
        if (problem.Integer()[static_cast<std::size_t>(c)])
            solver.setInteger(c);
    }
    solver.messageHandler()->setLogLevel(0);
    SimplexWatch simplexWatch(watch);
    solver.getModelPtr()->passInEventHandler(&simplexWatch);
    solver.getModelPtr()->setMaximumSeconds(seconds);

    CbcModel model(solver);
    CbcSolverUsefulData data;
    data.noPrinting_ = true;
    CbcMain0(model, data);
    model.messageHandler()->setLogLevel(0);
    SearchWatch searchWatch(watch);
    model.passInEventHandler(&searchWatch);
    if (!settings.Start.empty() && Feasible(problem, settings.Start)) {
        double objective = 0;
        for (int c = 0; c < columns; ++c)
            objective += problem.Cost()[static_cast<std::size_t>(c)] * settings.Start[static_cast<std::size_t>(c)];
        model.setBestSolution(settings.Start.data(), columns, problem.Maximise ? -objective : objective, false);
    }
    const std::string secondsText = std::to_string(seconds);
    const std::string gapText = std::to_string(settings.AbsoluteGap > 1e-7 ? settings.AbsoluteGap : 1e-7);
    std::vector<const char*> argv = {"kordat", "-log", "0", "-slog", "0", "-threads", "0", "-sec", secondsText.c_str(),
        "-ratioGap", "0", "-allowableGap", gapText.c_str(), "-preprocess", settings.Preprocess ? "on" : "off",
        "-presolve", settings.Presolve ? "on" : "off", "-heuristicsOnOff", settings.Heuristics ? "on" : "off"};
    if (settings.FewCuts)
        argv.insert(argv.end(), {"-cuts", "off", "-gomory", "on", "-knapsack", "on"});
    argv.insert(argv.end(), {"-solve", "-quit"});
    Watch* const outer = CurrentWatch;
    CurrentWatch = &watch;
    CbcMain1(static_cast<int>(argv.size()), argv.data(), model, BetweenSteps, data);
    CurrentWatch = outer;

    // A search stopped at an awkward moment may hold a point that is no
    // solution; it is not given out.
    const double* best = model.bestSolution();
    if (best) {
        result.Values.assign(best, best + columns);
        if (!Feasible(problem, result.Values)) {
            result.Values.clear();
            best = nullptr;
        } else
            result.Objective = ObjectiveAt(problem, result.Values);
    }
    result.Bound = model.getBestPossibleObjValue();
    const bool cut = watch.Stopped || watch.SimplexCut;
    result.BoundKnown = !(watch.SimplexCut && model.getNodeCount() == 0) && std::fabs(result.Bound) < 1e20;
    if (model.isProvenInfeasible() && !best && !cut)
        result.Status = MipStatus::Infeasible;
    else if (!best)
        result.Status = MipStatus::NoSolution;
    else if (model.isProvenOptimal() && !cut)
        result.Status = MipStatus::Optimal;
    else
        result.Status = MipStatus::Stopped;
    if (result.Status == MipStatus::Optimal || result.Status == MipStatus::Infeasible) {
        result.Bound = result.Objective;
        result.BoundKnown = true;
    }
    return result;
}
