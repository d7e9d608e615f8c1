#pragma once

#include "duty/empty_cell_diagnosis.h"
#include "duty/optimiser.h"

#include <vector>

class SelectionWalk;
class TDyzurowanie;
class TSzkola;

// The limits advisor: the smallest raises of the teachers' count and minutes
// limits with which the optimiser's plan covers every open cell of a
// selection that some teacher could take if his limits allowed. Limits stay
// within what the limits window accepts and none is lowered.
//
// Objectives, in this order: (1) the most cells covered; (2) the least total
// raise of the minutes limits; (3) the fewest teachers whose limits change;
// (4) the smallest largest raise of one teacher's minutes limit. Each is
// solved in turn, the earlier ones kept as rows, as the optimiser does, the
// last by bisection over a cap on every raise; the count limits are raised
// by exactly what the plan needs.

// The largest limits the limits window accepts.
constexpr int LargestCountLimit = 100;
constexpr int LargestMinutesLimit = 200;

enum class AdvisorStage {
    Now = 0, // the cells the limits as they are let the optimiser cover
    Cells = 1,
    ExtraMinutes = 2,
    Teachers = 3,
    LargestRaise = 4,
};

struct AdvisorProgress {
    AdvisorStage Stage = AdvisorStage::Now;
    double Seconds = 0;
};

struct AdvisorSettings {
    bool WeakToo = false;
    double Seconds = 60; // for every stage together
    // Asked now and then; false stops the search with the best proposal found.
    std::function<bool(const AdvisorProgress&)> Progress;
};

// A teacher whose limits the proposal raises.
struct LimitRaise {
    int Teacher = 0;
    int CountNow = 0;
    int CountProposed = 0;
    int MinutesNow = 0;
    int MinutesProposed = 0;
    int DutiesAfter = 0; // his duties once the proposal's cells are filled
    int MinutesAfter = 0;
};

// An open cell no teacher can take whatever the limits are, judged with
// every limit at its largest: which rules exclude whom.
struct UncoverableCell {
    CellDiagnosis Diagnosis;
};

struct LimitAdvice {
    OptimiserStatus Status = OptimiserStatus::Done;
    bool WeakToo = false; // weak candidates were allowed
    int OpenCells = 0;
    // Open cells some teacher could take if his limits allowed; the others
    // are in Uncoverable.
    int CoverableCells = 0;
    OptimisedObjective CoveredNow; // cells the optimiser covers with the limits as they are
    OptimisedObjective Covered; // cells the proposal covers
    OptimisedObjective ExtraMinutes; // the raises of the minutes limits, summed
    OptimisedObjective Teachers; // teachers whose limits change
    OptimisedObjective LargestRaise; // of one teacher's minutes limit
    std::vector<LimitRaise> Raises; // teacher by teacher
    std::vector<OptimisedEntry> Entries; // the plan that covers the cells, area by area
    std::vector<UncoverableCell> Uncoverable;
    bool StoppedByUser = false;
    double Seconds = 0;

    int ExtraDuties() const;
    bool Optimal() const
    {
        return Covered.Proven && ExtraMinutes.Proven && Teachers.Proven && LargestRaise.Proven;
    }
};

// Reads the plan only; ApplyLimitAdvice writes the proposal.
LimitAdvice AdviseLimits(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection,
    const AdvisorSettings& settings);

// Raises the teachers' limits and enters the proposal's teachers into their
// cells; returns the cells that changed.
int ApplyLimitAdvice(TSzkola& school, TDyzurowanie& duty, const LimitAdvice& advice);
