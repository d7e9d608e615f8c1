#include "duty/mip_problem.h"

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <string>
#include <vector>

namespace {

// Programs on which the presolve of the solver library (CoinUtils 2.11.4)
// loses memory of its own: the implied-free step that meets a row it cannot
// satisfy returns without freeing its records, and the doubleton step drops
// an empty copy. Nothing of ours can free them, so sanitizer builds pass over
// exactly these two allocation sites; anything else lost here is a leak.
struct PresolveCase {
    std::string Name;
    MipProblem Problem;
    MipStatus Status;
    double Objective;
};

std::vector<PresolveCase> PresolveCases()
{
    std::vector<PresolveCase> cases;
    {
        // x0 + 2 x1 - x2 = 0 hides x0 + x3 >= 5 with both at most 1.
        MipProblem p;
        const int x0 = p.AddColumn(0, 1, 3, true);
        const int x1 = p.AddColumn(0, MipProblem::Infinity, -3, false);
        const int x2 = p.AddColumn(0, MipProblem::Infinity, 5, false);
        const int x3 = p.AddColumn(0, 1, 5, false);
        p.AddRow({{x3, 1}, {x2, 1}, {x1, -2}}, 5, MipProblem::Infinity);
        p.AddRow({{x2, -1}, {x1, 2}, {x0, 1}}, 0, 0);
        p.AddRow({{x2, 1}, {x0, 1}}, 2, MipProblem::Infinity);
        cases.push_back({"implied free meets an infeasible row", p, MipStatus::Infeasible, 0});
    }
    {
        // min 2 x0 - 4 x1 - 3 x2 over x0 + x1 >= x2 >= x0: x1 = 5, x2 = 4, x0 = 0.
        MipProblem p;
        const int x0 = p.AddColumn(0, MipProblem::Infinity, 2, false);
        const int x1 = p.AddColumn(0, 5, -4, false);
        const int x2 = p.AddColumn(0, 4, -3, false);
        p.AddRow({{x2, -1}, {x1, 1}, {x0, 1}}, 0, MipProblem::Infinity);
        p.AddRow({{x2, -1}, {x0, 1}}, -MipProblem::Infinity, 0);
        cases.push_back({"a doubleton row", p, MipStatus::Optimal, -32});
    }
    return cases;
}

TEST(MipSolver, ProgramsWhosePresolveLosesLibraryMemoryAreSolvedAndLoseNothingOfOurs)
{
    for (const PresolveCase& c : PresolveCases()) {
        SCOPED_TRACE(c.Name);
        MipSettings settings;
        settings.Preprocess = false;
        settings.Heuristics = false;
        const MipResult result = SolveMip(c.Problem, settings);
        EXPECT_EQ(result.Status, c.Status);
        if (c.Status == MipStatus::Optimal)
            EXPECT_NEAR(result.Objective, c.Objective, 1e-6);
#ifdef __SANITIZE_ADDRESS__
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    }
}

} // namespace
