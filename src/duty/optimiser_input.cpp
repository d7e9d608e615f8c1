/*
 * Records a selection's walk once, in the constructor, so that later runs can replay it over the
 * copied school and duty data. Each Run or Advise builds its own ListedWalk over the stored cells,
 * and the optimiser or advisor walks it as if it were the live selection.
 */
#include "duty/optimiser_input.h"

#include "duty/selection_walk.h"

#include <tuple>

namespace {

// The cells a selection walked, walked again.
class ListedWalk final : public SelectionWalk {
public:
    explicit ListedWalk(const std::vector<std::pair<int, int>>& cells) : cells_(cells) {}
    void Begin() override { next_ = 0; }
    bool Next(int& x, int& y) override
    {
        if (next_ >= cells_.size())
            return false;
        std::tie(x, y) = cells_[next_++];
        return true;
    }

private:
    // This is a reference, so the walk must not outlive the list it replays; Run and Advise keep
    // both within one call.
    const std::vector<std::pair<int, int>>& cells_;
    std::size_t next_ = 0;
};

} // namespace

OptimiserInput::OptimiserInput(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection)
    : school_(school), duty_(duty)
{
    selection.Begin();
    int x = 0;
    int y = 0;
    while (selection.Next(x, y))
        cells_.emplace_back(x, y);
}

OptimiserResult OptimiserInput::Run(const OptimiserSettings& settings) const
{
    ListedWalk selection(cells_);
    return OptimiseDuties(school_, duty_, selection, settings);
}

LimitAdvice OptimiserInput::Advise(const AdvisorSettings& settings) const
{
    ListedWalk selection(cells_);
    return AdviseLimits(school_, duty_, selection, settings);
}
