// The optimiser and the limits advisor stopped at moments spread over their
// whole search on the sample. The sample gives each of the solver's steps
// (first linear solve, preprocessing, search, mapping back) enough work for
// some of the stops to land in it; under the sanitizers this also shows that
// no stop leaves a copy of the program behind.
#include "app/dokument.h"
#include "app/window_state.h"
#include "duty/limit_advisor.h"
#include "duty/optimiser.h"
#include "duty/selection_walk.h"
#include "model/indices.h"
#include "model/plan_kind.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Stops = 40;

class SearchStopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.Load((SampleDataFolder() / "Przyklad.krd").string(), DutyPlanFile, UnboundedDesktop()));
    }
    RectangleWalk WholeTable() const
    {
        return RectangleWalk(0, doc.Dyzurowanie.AreaCount() - 1, 0, doc.Dyzurowanie.MomentCount() - 1);
    }
    // Runs the search once unstopped, then stopped at Stops moments spread
    // over the time that took.
    template <class Search>
    void StopAtMomentsOf(Search search)
    {
        const Clock::time_point begin = Clock::now();
        search([] { return true; }, -1);
        const Clock::duration whole = Clock::now() - begin;
        for (int k = 0; k < Stops; ++k) {
            const Clock::time_point start = Clock::now();
            const Clock::duration after = whole * k / Stops;
            search([start, after] { return Clock::now() - start < after; }, k);
        }
    }
    bool OpenCell(int area, int moment) const { return doc.Dyzurowanie.Dyzury.Get(area, moment) == NoIndex; }

    TDokument doc;
};

TEST_F(SearchStopTest, TheOptimiserStoppedAnywhereEntersOnlyOpenCells)
{
    StopAtMomentsOf([this](const auto& keepGoing, int k) {
        RectangleWalk walk = WholeTable();
        OptimiserSettings settings;
        settings.WeakToo = true;
        settings.Progress = [&](const OptimiserProgress&) { return keepGoing(); };
        const OptimiserResult result = OptimiseDuties(doc.Szkola, doc.Dyzurowanie, walk, settings);
        EXPECT_TRUE(result.StoppedByUser || result.Optimal()) << "stop " << k;
        for (const OptimisedEntry& e : result.Entries)
            ASSERT_TRUE(OpenCell(e.Area, e.Moment)) << "stop " << k;
    });
}

TEST_F(SearchStopTest, TheAdvisorStoppedAnywhereProposesOnlyOpenCells)
{
    StopAtMomentsOf([this](const auto& keepGoing, int k) {
        RectangleWalk walk = WholeTable();
        AdvisorSettings settings;
        settings.Progress = [&](const AdvisorProgress&) { return keepGoing(); };
        const LimitAdvice advice = AdviseLimits(doc.Szkola, doc.Dyzurowanie, walk, settings);
        EXPECT_TRUE(advice.StoppedByUser || advice.Optimal()) << "stop " << k;
        for (const OptimisedEntry& e : advice.Entries)
            ASSERT_TRUE(OpenCell(e.Area, e.Moment)) << "stop " << k;
    });
}

} // namespace
