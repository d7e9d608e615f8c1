#pragma once

#include "duty/evaluation.h"
#include "duty/mip_problem.h"
#include "duty/open_cells.h"
#include "duty/optimiser.h"

#include <vector>

class TDyzurowanie;
class TSzkola;

// A cap on the minutes of every teacher counted for fairness: at most
// `Share` of his minutes limit, or strictly less; none when Share < 0.
struct ShareCap {
    double Share = -1;
    bool Strictly = false;
};

// A teacher the evaluation allows in an open cell, judged against the plan
// as it is: a variable of the program.
struct DutyPair {
    int Teacher = 0;
    int Cell = 0;
    int Strength = 0; // with the neighbouring duties the plan already has
    bool BothInArea = false; // lessons in the area on both sides: a neighbouring duty adds 10
    bool Preferred = false; // an entry the settings ask to keep
};

// What the program's objective counts.
enum class DutyObjective {
    None, // nothing: the caller's own columns carry the objective
    Cells, // one per filled cell
    Preferred, // one per preferred pair chosen
    Strength, // the candidates' strengths, and 10 per neighbouring duty that raises one
};

// Limits that may be raised: teacher t's rows allow his CountLimit[t] and
// MinutesLimit[t] (in place of the school's) plus the values of columns
// CountRaise[t] and MinutesRaise[t] (-1 for none).
struct LimitRaiseColumns {
    std::vector<int> CountLimit;
    std::vector<int> MinutesLimit;
    std::vector<int> CountRaise;
    std::vector<int> MinutesRaise;
};

// The strength of every entry as the evaluation judges it in the finished
// plan, its cell emptied.
void JudgeEntries(const TSzkola& school, const TDyzurowanie& duty, std::vector<OptimisedEntry>& entries);

// The duty plan as a mixed-integer program. Which (teacher, cell) pairs exist
// is decided by the evaluation itself on the plan as it is; everything an
// entry can change for another (both limits, one area per moment, the long
// breaks of a day, the neighbouring duties) becomes rows and columns.
//
// The cells of one moment that the same teachers may take form a group, and
// a program's first columns are its slots, one per (teacher, group): the
// teacher takes some cell of the group. At most as many slots of a group as
// it has cells can be chosen, and any choice can be laid out on the cells,
// since each of those teachers may take each of them. With weak candidates
// every teacher at school around a break may take every area, so a moment
// is one group and the program has a column per (teacher, moment) in place
// of one per (teacher, area, moment). Only the strength tells cells of a
// group apart, and which teacher keeps a preferred entry: those programs add
// a column for each pair of a several-cell group that carries strength or is
// preferred ("own" columns, after the slots).
class DutyProgram {
public:
    // `preferred`: (teacher, cell) entries to keep where they can stay; those
    // outside the open cells or not allowed there are ignored.
    DutyProgram(const TSzkola& school, const TDyzurowanie& duty, std::vector<DutyCell> cells, bool weakToo,
        const std::vector<OptimisedEntry>& preferred = {});

    int PairCount() const { return static_cast<int>(pairs_.size()); }
    const DutyPair& PairAt(int p) const { return pairs_[static_cast<std::size_t>(p)]; }
    const DutyCell& CellOf(const DutyPair& p) const { return cells_[static_cast<std::size_t>(p.Cell)]; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    int TeacherCount() const { return static_cast<int>(pairsOfTeacher_.size()); }
    const std::vector<int>& PairsOfTeacher(int t) const { return pairsOfTeacher_[static_cast<std::size_t>(t)]; }
    const TeacherLoad& Load() const { return load_; }
    int MomentMinutes(int moment) const;
    // Cells some pair may fill.
    int CellsWithPairs() const;
    // Columns of the slots, the first of every program.
    int SlotCount() const { return static_cast<int>(slots_.size()); }
    // Columns of the largest program it builds (the strength's).
    long long LargestColumnCount() const
    {
        return static_cast<long long>(slots_.size()) + ownColumns_ + static_cast<long long>(neighbours_.size());
    }

    // Whether the teacher's share of his minutes limit counts for fairness:
    // he may take a cell and has a limit to take a share of.
    bool SharedOut(int teacher) const;
    // The largest share of a minutes limit in use once the chosen pairs are
    // entered (x: one value per pair).
    double MaxShare(const std::vector<double>& x) const;
    // The largest share any fairness-counted teacher has before a cell is
    // filled: no plan goes below it.
    double FixedShare() const;
    // Whether some fairness-counted teacher's share can lie strictly between
    // the two values: m / limit for a whole number of minutes m.
    bool ShareBetween(double low, double high) const;
    // Pairs chosen in a point (values above one half).
    static int Chosen(const std::vector<double>& x);
    bool HasPreferred() const { return preferredPairs_ > 0; }
    // Preferred pairs chosen in a plan (one value per pair).
    int PreferredChosen(const std::vector<double>& x) const;

    // The objective maximised, with at least `filled` cells, at least `kept`
    // preferred pairs and under the cap. The row of `filled` cells lets the
    // relaxation alone prove most caps too tight.
    MipProblem Program(DutyObjective objective, int filled, ShareCap cap, int kept = 0) const;
    // A solution of such a program as a plan: one value per pair, each
    // group's chosen teachers laid out on its cells (the own columns' cells
    // first, the others in the group's order).
    std::vector<double> PlanOf(const std::vector<double>& solution, DutyObjective objective, int kept = 0) const;
    // A plan (one value per pair) as a point of such a program.
    std::vector<double> PointOf(const std::vector<double>& x, DutyObjective objective, int kept = 0) const;

    // The slots' columns (cost 1 each for Cells, the strength of a one-cell
    // group's pair for Strength, 1 for a one-cell group's preferred pair for
    // Preferred, else 0), then the rows every
    // plan keeps: as many slots per group as it has cells; per teacher both
    // limits (raised by `raise` where given), one cell per moment and, with
    // the option, one long moment per day; and the cap.
    void AddSlotColumns(MipProblem& program, DutyObjective objective) const;
    void AddPlanRows(MipProblem& program, ShareCap cap, const LimitRaiseColumns* raise = nullptr) const;

private:
    // Two strength carriers (columns) of one teacher in one area at
    // consecutive moments of a day, and what holding both adds.
    struct Neighbours {
        int First = 0; // pairs
        int Second = 0;
        int Bonus = 0;
    };
    struct Group {
        int Moment = 0;
        std::vector<int> Cells;
    };
    struct Slot {
        int Teacher = 0;
        int Group = 0;
    };

    int MinutesLimit(int t) const;
    int FixedMinutes(int t) const { return load_.DutyMinutes[static_cast<std::size_t>(t)]; }
    long long MinutesWith(int t, const std::vector<double>& x) const;
    bool SingleCell(int group) const { return groups_[static_cast<std::size_t>(group)].Cells.size() == 1; }
    // The column that tells pair p's cell (its strength, whether it is
    // kept): its slot's in a one-cell group, its own in a larger one; -1 for
    // none.
    int StrengthColumn(int p) const;
    // Whether a program has the own columns: those that tell cells apart.
    static bool HasOwnColumns(DutyObjective objective, int kept)
    {
        return objective == DutyObjective::Strength || objective == DutyObjective::Preferred || kept > 0;
    }

    const TSzkola& school_;
    const TDyzurowanie& duty_;
    std::vector<DutyCell> cells_;
    TeacherLoad load_;
    std::vector<DutyPair> pairs_;
    std::vector<std::vector<int>> pairsOfTeacher_;
    std::vector<Neighbours> neighbours_;
    std::vector<Group> groups_;
    std::vector<Slot> slots_;
    std::vector<std::vector<int>> slotsOfTeacher_;
    std::vector<int> slotOfPair_;
    std::vector<std::vector<int>> pairsOfCell_;
    std::vector<int> ownColumn_; // per pair: its own column in a several-cell group, or -1
    int ownColumns_ = 0;
    int preferredPairs_ = 0;
};
