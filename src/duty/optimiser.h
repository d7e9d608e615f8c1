#pragma once

#include <array>
#include <functional>
#include <vector>

class SelectionWalk;
class TDyzurowanie;
class TSzkola;

// The exact duty optimiser: fills the empty cells of a selection as a
// mixed-integer program. Cells holding a teacher or an entry ban stay as they
// are. Every teacher it enters is a candidate the evaluation accepts in
// automatic mode (a full one; with WeakToo a full or a weak one) for his cell
// with that cell emptied and every other entry of the result in place: bans,
// both limits counted with the duties the plan already has, presence around
// the break, one area per moment and the one-long-break-a-day option hold.
//
// Objectives, in this order: (1) as many filled cells as possible; (1b) with
// preferred entries given, as many of them as possible; (2) the largest share
// of a teacher's minutes limit in use as small as possible, over the teachers
// who may take any of the cells; (3) the largest total strength of the
// entered candidates. Each is solved in turn, the earlier ones kept as rows;
// past the time limit the best plan found is given with the proven bounds.

// The objectives, solved in this order.
enum class OptimiserStage {
    Cells = 1, // the most filled cells
    Kept = 2, // the most preferred entries (only with some given)
    Fairness = 3, // the smallest largest share of a minutes limit
    Strength = 4, // the largest total strength
};

// Where the search is, for a progress indication.
struct OptimiserProgress {
    OptimiserStage Stage = OptimiserStage::Cells;
    double Seconds = 0; // since the start
    bool HasSolution = false;
    double Objective = 0; // the stage's objective of the best plan so far
    double Bound = 0; // no plan can do better in this stage
};

struct OptimisedEntry {
    int Area = 0;
    int Moment = 0;
    int Teacher = 0;
    int Strength = 0; // as the evaluation judges him in the result
};

struct OptimiserSettings {
    bool WeakToo = false;
    // Teachers to leave in these cells where they can stay (the cells open,
    // the teachers candidates there): among the plans with the most cells, one
    // with as many of them as possible. A repair that moves few duties.
    std::vector<OptimisedEntry> Preferred;
    double Seconds = 60; // for all the stages together
    // Asked now and then during the search; false stops it, and the best plan
    // found so far is the result.
    std::function<bool(const OptimiserProgress&)> Progress;
};

// One objective of the result: its value, the best value any plan can reach
// as far as the search proved it, and whether the value is proven optimal.
// A stage cut short before its first linear solve ended, or never started,
// proves no bound: BoundKnown is false and Bound means nothing.
struct OptimisedObjective {
    double Value = 0;
    double Bound = 0;
    bool BoundKnown = false;
    bool Proven = false;
    // |Bound - Value| relative to |Value| (0 when proven; 0 for two zeros;
    // 1 when no bound is known).
    double Gap() const;
};

enum class OptimiserStatus {
    Done, // the result is the best plan found (see Optimal())
    DataDoesNotFit, // the duty data does not match the week; nothing was done
    TooLarge, // the program would need more memory than the optimiser allows; nothing was done
};

struct OptimiserResult {
    OptimiserStatus Status = OptimiserStatus::Done;
    int OpenCells = 0; // empty cells of the selection: the cells it may fill
    int Candidates = 0; // (teacher, cell) pairs the evaluation allows at all
    std::vector<OptimisedEntry> Entries; // area by area, moments in order
    OptimisedObjective Filled; // cells filled
    OptimisedObjective Kept; // preferred entries in the result
    OptimisedObjective MaxShare; // the largest share of a minutes limit in use, 0 to 1 and beyond
    OptimisedObjective Strength; // total strength of the entries
    bool StoppedByUser = false;
    double Seconds = 0;
    // Where the time went: building the program, then each stage (indexed by
    // OptimiserStage).
    std::array<double, 5> StageSeconds{};

    // Every objective proven optimal.
    bool Optimal() const { return Filled.Proven && Kept.Proven && MaxShare.Proven && Strength.Proven; }
};

// The most columns the optimiser's largest program (the strength stage's)
// may have; beyond it the result is TooLarge and a smaller selection is
// needed, so that the solver's memory stays well within 1 GB. Measured: the
// 250-teacher, 6,120-cell school with weak candidates stays under 200 MB in
// all.
constexpr int LargestOptimisedProgram = 600000;

// Reads the plan only; Apply writes the result.
OptimiserResult OptimiseDuties(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection,
    const OptimiserSettings& settings);

// Enters the result's teachers into their cells; returns how many changed.
int ApplyOptimisedEntries(TDyzurowanie& duty, const OptimiserResult& result);
