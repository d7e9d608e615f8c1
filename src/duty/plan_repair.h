#pragma once

#include "duty/optimiser.h"

class TDyzurowanie;
class TSzkola;

// A duty plan repaired after a timetable change with as few changes as
// possible. Every cell but the entry bans is refilled by the optimiser, the
// plan's duties that still hold (judged as JudgeDuties judges them) preferred
// where they stand. Objectives, in this order: the most cells; the fewest of
// those duties moved; then the optimiser's fairness and strength. Every
// teacher entered is a candidate the evaluation accepts in automatic mode
// with his cell emptied (full; with WeakToo full or weak).
struct RepairSummary {
    int Kept = 0; // cells whose teacher stayed
    int Moved = 0; // duties that still held, given to another teacher or emptied
    int Replaced = 0; // broken duties given to another teacher
    int Removed = 0; // broken duties left empty
    int Added = 0; // empty cells filled
    int Empty = 0; // cells left empty (entry bans not counted)
    int CellsBefore = 0; // duties before the repair
    int CellsAfter = 0; // duties after it

    bool operator==(const RepairSummary&) const = default;
};

struct RepairResult {
    OptimiserStatus Status = OptimiserStatus::Done;
    // The search, cut short, found no plan covering the cells whose duties
    // still hold: the plan is left as it was.
    bool GaveUp = false;
    RepairSummary Summary;
    OptimiserResult Optimiser; // the search behind it: proofs, time
};

// Repairs `duty` in place; nothing changes when the data does not fit the week.
RepairResult RepairDutyPlan(const TSzkola& school, TDyzurowanie& duty, const OptimiserSettings& settings);

// What changed from `before` to `after`, with `held` telling which of the
// cells held a duty that still held.
RepairSummary SummariseRepair(const TSzkola& school, const TDyzurowanie& before, const TDyzurowanie& after,
    const std::vector<char>& held);
