// SolveMip on the branch-and-cut solver of COIN-OR (CBC), driven as its own
// command line drives it, so the search gets CBC's preprocessing, cuts and
// heuristics.
#include "duty/mip_problem.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <CoinMessageHandler.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <string>

namespace {

// Asks KeepGoing at the search's events and stops the search when told to.
// CBC copies the handler into the models it makes, so it holds only pointers.
class SearchWatch final : public CbcEventHandler {
public:
    SearchWatch(const MipSettings& settings, bool& stopped) : settings_(&settings), stopped_(&stopped) {}

    CbcAction event(CbcEvent whichEvent) override
    {
        // Told to stop once, it is not asked again.
        if (*stopped_)
            return stop;
        if (!settings_->KeepGoing || !model_)
            return noAction;
        if (whichEvent != node && whichEvent != solution && whichEvent != heuristicSolution && whichEvent != treeStatus)
            return noAction;
        MipProgress progress;
        progress.HasSolution = model_->bestSolution() != nullptr;
        progress.Objective = model_->getObjValue();
        progress.Bound = model_->getBestPossibleObjValue();
        *stopped_ = !settings_->KeepGoing(progress);
        return *stopped_ ? stop : noAction;
    }
    CbcEventHandler* clone() const override { return new SearchWatch(*this); }

private:
    const MipSettings* settings_;
    bool* stopped_;
};

int NoCallBack(CbcModel*, int)
{
    return 0;
}

} // namespace

MipResult SolveMip(const MipProblem& problem, const MipSettings& settings)
{
    MipResult result;
    const int columns = problem.ColumnCount();
    if (columns == 0) {
        result.Status = MipStatus::Optimal;
        return result;
    }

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

    CbcModel model(solver);
    CbcSolverUsefulData data;
    data.noPrinting_ = true;
    CbcMain0(model, data);
    model.messageHandler()->setLogLevel(0);
    bool stopped = false;
    SearchWatch watch(settings, stopped);
    model.passInEventHandler(&watch);
    const std::string seconds = std::to_string(settings.Seconds > 0 ? settings.Seconds : 0.0);
    const char* argv[] = {"kordat", "-log", "0", "-slog", "0", "-threads", "0", "-sec", seconds.c_str(), "-ratioGap", "0",
        "-allowableGap", "1e-7", "-preprocess", settings.Preprocess ? "on" : "off", "-heuristicsOnOff",
        settings.Heuristics ? "on" : "off", "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(argv)), argv, model, NoCallBack, data);

    const double* best = model.bestSolution();
    if (best) {
        result.Values.assign(best, best + columns);
        result.Objective = model.getObjValue();
    }
    result.Bound = model.getBestPossibleObjValue();
    if (model.isProvenInfeasible() && !best)
        result.Status = MipStatus::Infeasible;
    else if (!best)
        result.Status = MipStatus::NoSolution;
    else if (model.isProvenOptimal())
        result.Status = MipStatus::Optimal;
    else
        result.Status = MipStatus::Stopped;
    if (result.Status == MipStatus::Optimal)
        result.Bound = result.Objective;
    return result;
}
