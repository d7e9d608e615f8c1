/*
 * Repairs a duty plan by emptying every filled cell of a copy and letting the optimiser refill the
 * whole table, with each duty the evaluation still accepts given as a preferred entry.
 * RepairDutyPlan judges the duties first, builds the emptied copy, optimises over all cells and
 * commits the copy only when the refill fills at least as many cells as duties were kept.
 * SummariseRepair then tallies the change cell by cell, using the held flags.
 */
#include "duty/plan_repair.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/selection_walk.h"
#include "duty/timetable_update.h"
#include "model/szkola.h"

namespace {

// Cells are indexed moment by moment: area 2, moment 3 in a table of 5 areas is index 17.
std::size_t CellIndex(const TDyzurowanie& duty, int area, int moment)
{
    return static_cast<std::size_t>(moment) * static_cast<std::size_t>(duty.AreaCount()) + static_cast<std::size_t>(area);
}

} // namespace

RepairSummary SummariseRepair(const TSzkola& school, const TDyzurowanie& before, const TDyzurowanie& after,
    const std::vector<char>& held)
{
    RepairSummary s;
    for (int m = 0; m < after.MomentCount(); ++m) {
        for (int a = 0; a < after.AreaCount(); ++a) {
            // Ban cells enter no tally.
            if (after.Dyzury.Get(a, m) == EntryBan)
                continue;
            const int was = TeacherAt(school, before, a, m);
            const int now = TeacherAt(school, after, a, m);
            const bool stillHeld = held[CellIndex(after, a, m)] != 0;
            s.CellsBefore += was != NoIndex ? 1 : 0;
            s.CellsAfter += now != NoIndex ? 1 : 0;
            s.Empty += now == NoIndex ? 1 : 0;
            // A teacher change counts as moved when the old duty was held, as replaced when it was
            // broken and someone took the cell, and as removed when it was broken and the cell is
            // now empty.
            if (was == NoIndex)
                s.Added += now != NoIndex ? 1 : 0;
            else if (was == now)
                ++s.Kept;
            else if (stillHeld)
                ++s.Moved;
            else if (now != NoIndex)
                ++s.Replaced;
            else
                ++s.Removed;
        }
    }
    return s;
}

RepairResult RepairDutyPlan(const TSzkola& school, TDyzurowanie& duty, const OptimiserSettings& settings)
{
    RepairResult result;
    if (!DutyDataFits(school, duty)) {
        result.Status = OptimiserStatus::DataDoesNotFit;
        return result;
    }
    // held marks cells whose duty was offered as preferred; broken marks cells the evaluation
    // rejects.
    std::vector<char> held(static_cast<std::size_t>(duty.AreaCount()) * static_cast<std::size_t>(duty.MomentCount()), 0);
    std::vector<char> broken(held.size(), 0);
    for (const BrokenDuty& b : JudgeDuties(school, duty, settings.WeakToo))
        broken[CellIndex(duty, b.Area, b.Moment)] = 1;

    // Every duty leaves its cell; those that still hold are preferred there.
    OptimiserSettings repair = settings;
    repair.Preferred.clear();
    TDyzurowanie open = duty;
    for (int m = 0; m < duty.MomentCount(); ++m) {
        for (int a = 0; a < duty.AreaCount(); ++a) {
            const int t = TeacherAt(school, duty, a, m);
            if (t == NoIndex)
                continue;
            open.Dyzury.Set(a, m, NoIndex);
            if (!broken[CellIndex(duty, a, m)]) {
                held[CellIndex(duty, a, m)] = 1;
                repair.Preferred.push_back({a, m, t, 0});
            }
        }
    }
    RectangleWalk all(0, duty.AreaCount() - 1, 0, duty.MomentCount() - 1);
    result.Optimiser = OptimiseDuties(school, open, all, repair);
    result.Status = result.Optimiser.Status;
    // Fewer entries than preferred duties means the refill fills fewer cells than there were
    // acceptable duties. The plan is then left untouched, and the summary compares it with itself.
    if (result.Optimiser.Entries.size() < repair.Preferred.size()) {
        result.GaveUp = true;
        result.Summary = SummariseRepair(school, duty, duty, held);
        return result;
    }
    ApplyOptimisedEntries(open, result.Optimiser);
    result.Summary = SummariseRepair(school, duty, open, held);
    // The copy replaces the plan only after the summary, which still needs the old duty.
    duty = std::move(open);
    return result;
}
