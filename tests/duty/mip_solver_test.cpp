#include "duty/mip_problem.h"

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// x0 + 2 x1 - x2 = 0 hides x0 + x3 >= 5 with both at most 1. The solver
// library's presolve (CoinUtils 2.11.4) finds that row in its implied-free
// step and returns without freeing its records of the program: a program
// that may have no solution is solved without it and loses nothing.
MipProblem HiddenInfeasibleRow()
{
    MipProblem p;
    const int x0 = p.AddColumn(0, 1, 3, true);
    const int x1 = p.AddColumn(0, MipProblem::Infinity, -3, false);
    const int x2 = p.AddColumn(0, MipProblem::Infinity, 5, false);
    const int x3 = p.AddColumn(0, 1, 5, false);
    p.AddRow({{x3, 1}, {x2, 1}, {x1, -2}}, 5, MipProblem::Infinity);
    p.AddRow({{x2, -1}, {x1, 2}, {x0, 1}}, 0, 0);
    p.AddRow({{x2, 1}, {x0, 1}}, 2, MipProblem::Infinity);
    return p;
}

TEST(MipSolver, AProgramWithoutSolutionSolvedWithoutPresolveIsProvenInfeasibleAndLosesNothing)
{
    for (const bool heuristics : {false, true}) {
        SCOPED_TRACE(heuristics ? "with heuristics" : "without heuristics");
        MipSettings settings;
        settings.Presolve = false;
        settings.Preprocess = false;
        settings.Heuristics = heuristics;
        EXPECT_EQ(SolveMip(HiddenInfeasibleRow(), settings).Status, MipStatus::Infeasible);
#ifdef __SANITIZE_ADDRESS__
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    }
}

} // namespace
