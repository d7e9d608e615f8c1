#pragma once

#include "duty/dyzurowanie.h"
#include "duty/limit_advisor.h"
#include "duty/optimiser.h"
#include "model/szkola.h"

#include <utility>
#include <vector>

class SelectionWalk;

// What one optimiser or limits advisor run reads, copied from the plan: the school, the duty
// data and the selected cells in the order the selection walked them. A run
// over the copy shares nothing with the plan, so it may go on another thread
// while the plan's windows keep painting; the result is entered into the plan
// afterwards (ApplyOptimisedEntries), on the thread that owns it.
class OptimiserInput {
public:
    OptimiserInput(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection);

    // OptimiseDuties over the copy. Several runs may go at once.
    OptimiserResult Run(const OptimiserSettings& settings) const;
    // AdviseLimits over the copy.
    LimitAdvice Advise(const AdvisorSettings& settings) const;
    // How many cells the selection walked.
    std::size_t CellCount() const { return cells_.size(); }

private:
    TSzkola school_;
    TDyzurowanie duty_;
    std::vector<std::pair<int, int>> cells_; // the grid's (x, y), as walked
};
