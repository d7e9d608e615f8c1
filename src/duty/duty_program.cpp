/*
 * Turns the selected duty cells into a 0-1 program for the optimiser and maps its solutions back
 * to teacher-cell choices. The constructor evaluates each cell once and keeps the usable
 * candidates as pairs. It marks pairs already chosen in an earlier result as preferred and links
 * pairs that make runs on consecutive moments. It then groups the cells of one moment that have
 * the same candidate teachers, with each group teacher becoming one slot column. Program, PointOf
 * and PlanOf share one column layout: slots first, then own columns of pairs whose exact cell
 * matters, then one bonus column per run link under the strength objective.
 */
#include "duty/duty_program.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/optimiser.h"
#include "duty/incremental_evaluation.h"
#include "duty/presence.h"
#include "model/szkola.h"

#include <algorithm>
#include <map>
#include <cmath>

namespace {

// 20 for being under both limits and 10 for each presence class step.
constexpr int StrengthBothInArea = 20 + 10 * Presence::BothInArea;

} // namespace

DutyProgram::DutyProgram(const TSzkola& school, const TDyzurowanie& duty, std::vector<DutyCell> cells, bool weakToo,
    const std::vector<OptimisedEntry>& preferred)
    : school_(school), duty_(duty), cells_(std::move(cells))
{
    // The load counts the duties already in the plan. The count limits below are measured against
    // it.
    ComputeTeacherLoad(school, duty, load_);
    const int teachers = CandidateTeacherCount(school);
    pairsOfTeacher_.resize(static_cast<std::size_t>(teachers));
    std::vector<std::vector<int>> pairsOfCell(cells_.size());
    // Indexed by moment times area count plus area. It holds -1 for table cells that are not among
    // the cells to fill.
    std::vector<int> cellAt(static_cast<std::size_t>(duty.AreaCount() * duty.MomentCount()), -1);
    // The evaluation's fast path judges every teacher for a cell at a small
    // constant cost; strength 90 and more means lessons in the area on both
    // sides of the break (presence class 7 and up).
    IncrementalEvaluation evaluation(school, duty);
    TListaWariantow list;
    TeacherLoad scratch;
    for (std::size_t c = 0; c < cells_.size(); ++c) {
        const auto [a, m] = cells_[c];
        cellAt[static_cast<std::size_t>(m * duty.AreaCount() + a)] = static_cast<int>(c);
        // Automatic mode gives each candidate its full or weak status. The scratch load is filled
        // by the evaluation and not used here.
        evaluation.Evaluate(a, m, EvaluationMode::Automatic, list, scratch);
        for (const TPozycjaListy& entry : list.Entries) {
            // Pairs are made only from candidates that are not excluded, that are full unless
            // weakToo is set, and whose teacher index is below the candidate teacher count.
            // Indices from that count on would fall outside the per-teacher vectors.
            if (entry.Strength < 0 || (entry.Weak != 0 && !weakToo) || entry.Teacher >= teachers)
                continue;
            const int t = entry.Teacher;
            pairsOfTeacher_[static_cast<std::size_t>(t)].push_back(static_cast<int>(pairs_.size()));
            pairsOfCell[c].push_back(static_cast<int>(pairs_.size()));
            // BothInArea holds only for a full candidate whose strength reaches
            // StrengthBothInArea. Run bonuses are built from this flag.
            pairs_.push_back(
                {t, static_cast<int>(c), entry.Strength, entry.Weak == 0 && entry.Strength >= StrengthBothInArea, false});
        }
    }
    for (const OptimisedEntry& e : preferred) {
        // Preferred entries outside the table or on cells not being filled are ignored.
        if (e.Area < 0 || e.Area >= duty.AreaCount() || e.Moment < 0 || e.Moment >= duty.MomentCount())
            continue;
        const int c = cellAt[static_cast<std::size_t>(e.Moment * duty.AreaCount() + e.Area)];
        if (c < 0)
            continue;
        for (int p : pairsOfCell[static_cast<std::size_t>(c)]) {
            DutyPair& pair = pairs_[static_cast<std::size_t>(p)];
            // The Preferred check keeps a duplicated preferred entry from counting the same pair
            // twice in preferredPairs_.
            if (pair.Teacher == e.Teacher && !pair.Preferred) {
                pair.Preferred = true;
                ++preferredPairs_;
            }
        }
    }
    // Consecutive moments of one day in one area: a run of duties.
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        const DutyPair& first = pairs_[p];
        const auto [a, m] = cells_[static_cast<std::size_t>(first.Cell)];
        // A run needs the next moment to exist and to fall on the same day, since
        // DayHourOf(...).first is compared. The last moment of one day and the first of the next
        // never form a run.
        if (m + 1 >= duty.MomentCount() || school.Dni.DayHourOf(m + 1).first != school.Dni.DayHourOf(m).first)
            continue;
        const int next = cellAt[static_cast<std::size_t>((m + 1) * duty.AreaCount() + a)];
        if (next < 0)
            continue;
        for (int q : pairsOfCell[static_cast<std::size_t>(next)]) {
            const DutyPair& second = pairs_[static_cast<std::size_t>(q)];
            // Each end with BothInArea adds 10. So both ends give 20, one end gives 10, and a link
            // is made only for the same teacher with a bonus above zero.
            const int bonus = 10 * (first.BothInArea ? 1 : 0) + 10 * (second.BothInArea ? 1 : 0);
            if (second.Teacher == first.Teacher && bonus > 0)
                neighbours_.push_back({static_cast<int>(p), q, bonus});
        }
    }

    // The groups: per moment, the cells with the same teachers.
    std::map<std::pair<int, std::vector<int>>, int> groupOf;
    // The key is the moment plus the sorted teacher list. Example: two cells at moment 5 that both
    // have candidates {2, 7} form one group with two cells, and that group gets the slots of
    // teachers 2 and 7.
    std::vector<std::vector<int>> teachersOfGroup;
    std::vector<int> groupOfCell(cells_.size(), -1);
    for (std::size_t c = 0; c < cells_.size(); ++c) {
        // A cell without pairs gets no group and keeps -1 in groupOfCell. No pair ever refers to
        // such a cell.
        if (pairsOfCell[c].empty())
            continue;
        std::vector<int> teachersHere;
        for (int q : pairsOfCell[c])
            teachersHere.push_back(pairs_[static_cast<std::size_t>(q)].Teacher);
        std::sort(teachersHere.begin(), teachersHere.end());
        const int moment = cells_[c].Moment;
        const auto [it, added] = groupOf.try_emplace({moment, teachersHere}, static_cast<int>(groups_.size()));
        if (added) {
            groups_.push_back({moment, {}});
            teachersOfGroup.push_back(teachersHere);
        }
        groups_[static_cast<std::size_t>(it->second)].Cells.push_back(static_cast<int>(c));
        groupOfCell[c] = it->second;
    }
    // Slots are laid out group after group, with teachers ascending inside each group. AddPlanRows
    // relies on slots of one group being contiguous and in group order.
    std::vector<int> firstSlot(groups_.size(), 0);
    slotsOfTeacher_.resize(static_cast<std::size_t>(teachers));
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        firstSlot[g] = static_cast<int>(slots_.size());
        for (int t : teachersOfGroup[g]) {
            slotsOfTeacher_[static_cast<std::size_t>(t)].push_back(static_cast<int>(slots_.size()));
            slots_.push_back({t, static_cast<int>(g)});
        }
    }
    slotOfPair_.resize(pairs_.size());
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        const auto g = static_cast<std::size_t>(groupOfCell[static_cast<std::size_t>(pairs_[p].Cell)]);
        const std::vector<int>& list = teachersOfGroup[g];
        // The teacher is certainly in the group's list, because that list was built from this very
        // cell's pairs. So the lower_bound position is the teacher's offset inside the group's
        // slots.
        const auto at = std::lower_bound(list.begin(), list.end(), pairs_[p].Teacher) - list.begin();
        slotOfPair_[p] = firstSlot[g] + static_cast<int>(at);
    }
    // Pairs of several-cell groups whose cell matters: those with strength,
    // those of a run and the preferred ones.
    std::vector<char> matters(pairs_.size(), 0);
    // A pair matters when it has positive strength, is preferred, or is an end of a run link.
    for (std::size_t p = 0; p < pairs_.size(); ++p)
        matters[p] = pairs_[p].Strength > 0 || pairs_[p].Preferred ? 1 : 0;
    for (const Neighbours& n : neighbours_)
        matters[static_cast<std::size_t>(n.First)] = matters[static_cast<std::size_t>(n.Second)] = 1;
    ownColumn_.assign(pairs_.size(), -1);
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        // Only pairs of groups with several cells need an own column, numbered after all slots. In
        // a single-cell group the slot already names the cell.
        if (matters[p] && !SingleCell(slots_[static_cast<std::size_t>(slotOfPair_[p])].Group))
            ownColumn_[p] = SlotCount() + ownColumns_++;
    }
    // Moved in last because the local copy is used throughout the construction above.
    pairsOfCell_ = std::move(pairsOfCell);
}

int DutyProgram::MomentMinutes(int moment) const
{
    return duty_.Momenty[static_cast<std::size_t>(moment)].Minutes;
}

int DutyProgram::MinutesLimit(int t) const
{
    return school_.Nauczle[static_cast<std::size_t>(t)].DutyMinutesLimit;
}

// Counts the distinct cells that have at least one pair. Cells with no usable candidate are not
// counted.
int DutyProgram::CellsWithPairs() const
{
    std::vector<char> has(cells_.size(), 0);
    for (const DutyPair& p : pairs_)
        has[static_cast<std::size_t>(p.Cell)] = 1;
    return static_cast<int>(std::count(has.begin(), has.end(), 1));
}

bool DutyProgram::SharedOut(int teacher) const
{
    // Only teachers with pairs and a positive minutes limit enter the share measures. This also
    // keeps MaxShare from dividing by zero.
    return !pairsOfTeacher_[static_cast<std::size_t>(teacher)].empty() && MinutesLimit(teacher) > 0;
}

// Starts from the minutes the teacher already has and adds each chosen pair's moment length. A
// value above 0.5 counts as chosen.
long long DutyProgram::MinutesWith(int t, const std::vector<double>& x) const
{
    long long minutes = FixedMinutes(t);
    for (int p : pairsOfTeacher_[static_cast<std::size_t>(t)]) {
        if (x[static_cast<std::size_t>(p)] > 0.5)
            minutes += MomentMinutes(CellOf(PairAt(p)).Moment);
    }
    return minutes;
}

// The largest ratio of duty minutes to minutes limit over the shared-out teachers, or 0 when there
// are none. Example: 90 minutes against a limit of 120 gives 0.75.
double DutyProgram::MaxShare(const std::vector<double>& x) const
{
    double share = 0;
    for (int t = 0; t < TeacherCount(); ++t) {
        if (SharedOut(t))
            share = std::max(share, static_cast<double>(MinutesWith(t, x)) / MinutesLimit(t));
    }
    return share;
}

// The share before anything is chosen, that is, from existing duties only.
double DutyProgram::FixedShare() const
{
    const std::vector<double> none(pairs_.size(), 0.0);
    return MaxShare(none);
}

// Tells whether some teacher could reach a share strictly above low and below high with whole
// minutes. For each teacher it takes the smallest minute total above low times the limit. Example:
// low 0.5 and limit 120 give 61 minutes, whose share of about 0.508 is below a high of 0.51, so
// the result is true. The small epsilons absorb rounding in the products.
bool DutyProgram::ShareBetween(double low, double high) const
{
    for (int t = 0; t < TeacherCount(); ++t) {
        if (!SharedOut(t))
            continue;
        const double limit = MinutesLimit(t);
        const double m = std::floor(low * limit + 1e-9) + 1;
        if (m / limit < high - 1e-12)
            return true;
    }
    return false;
}

int DutyProgram::Chosen(const std::vector<double>& x)
{
    return static_cast<int>(std::count_if(x.begin(), x.end(), [](double v) { return v > 0.5; }));
}

int DutyProgram::PreferredChosen(const std::vector<double>& x) const
{
    int n = 0;
    for (int p = 0; p < PairCount(); ++p)
        n += pairs_[static_cast<std::size_t>(p)].Preferred && x[static_cast<std::size_t>(p)] > 0.5 ? 1 : 0;
    return n;
}

// The column whose value tells whether this exact pair is chosen: its own column if it has one,
// else its slot when the group has a single cell. Otherwise it is -1, meaning the pair's own cell
// cannot be told apart.
int DutyProgram::StrengthColumn(int p) const
{
    const auto i = static_cast<std::size_t>(p);
    if (ownColumn_[i] >= 0)
        return ownColumn_[i];
    return SingleCell(slots_[static_cast<std::size_t>(slotOfPair_[i])].Group) ? slotOfPair_[i] : -1;
}

void DutyProgram::AddSlotColumns(MipProblem& program, DutyObjective objective) const
{
    // Under the cells objective each slot is worth 1, so the program maximises how many cells get
    // a teacher.
    std::vector<double> cost(slots_.size(), objective == DutyObjective::Cells ? 1.0 : 0.0);
    if (objective == DutyObjective::Strength || objective == DutyObjective::Preferred) {
        for (int p = 0; p < PairCount(); ++p) {
            // Pairs with own columns get their cost on those columns in Program. Here only the
            // single-cell pairs read through their slot carry strength or preference cost.
            if (ownColumn_[static_cast<std::size_t>(p)] < 0 && StrengthColumn(p) >= 0) {
                const DutyPair& pair = PairAt(p);
                cost[static_cast<std::size_t>(StrengthColumn(p))]
                    = objective == DutyObjective::Strength ? pair.Strength : pair.Preferred ? 1 : 0;
            }
        }
    }
    for (double c : cost)
        program.AddColumn(0, 1, c, true);
}

MipProblem DutyProgram::Program(DutyObjective objective, int filled, ShareCap cap, int kept) const
{
    MipProblem program;
    program.Maximise = true;
    AddSlotColumns(program, objective);
    const bool own = HasOwnColumns(objective, kept);
    if (own) {
        // Own columns were numbered in pair order. This inverts the numbering so they are added in
        // column order, which keeps each pair's index equal to its column.
        std::vector<int> ownPairs(static_cast<std::size_t>(ownColumns_));
        for (int p = 0; p < PairCount(); ++p) {
            if (ownColumn_[static_cast<std::size_t>(p)] >= 0)
                ownPairs[static_cast<std::size_t>(ownColumn_[static_cast<std::size_t>(p)] - SlotCount())] = p;
        }
        for (int p : ownPairs) {
            const DutyPair& pair = PairAt(p);
            const double cost = objective == DutyObjective::Strength ? pair.Strength
                : objective == DutyObjective::Preferred              ? (pair.Preferred ? 1 : 0)
                                                                     : 0;
            program.AddColumn(0, 1, cost, true);
        }
    }
    AddPlanRows(program, cap);
    // At least `filled` slots must be chosen. Each chosen slot fills one cell of its group.
    if (filled > 0) {
        std::vector<std::pair<int, double>> all;
        for (int s = 0; s < SlotCount(); ++s)
            all.emplace_back(s, 1.0);
        program.AddRow(all, filled, MipProblem::Infinity);
    }
    // At least `kept` preferred pairs whose choice is visible through a column must be chosen
    // again.
    if (kept > 0) {
        std::vector<std::pair<int, double>> preferred;
        for (int p = 0; p < PairCount(); ++p) {
            if (PairAt(p).Preferred && StrengthColumn(p) >= 0)
                preferred.emplace_back(StrengthColumn(p), 1.0);
        }
        program.AddRow(preferred, kept, MipProblem::Infinity);
    }
    if (own) {
        // A pair's own column only with its slot, one teacher per cell.
        std::vector<std::vector<std::pair<int, double>>> ofSlot(slots_.size());
        std::vector<std::vector<std::pair<int, double>>> ofCell(cells_.size());
        for (int p = 0; p < PairCount(); ++p) {
            const int own = ownColumn_[static_cast<std::size_t>(p)];
            if (own < 0)
                continue;
            ofSlot[static_cast<std::size_t>(slotOfPair_[static_cast<std::size_t>(p)])].emplace_back(own, 1.0);
            ofCell[static_cast<std::size_t>(PairAt(p).Cell)].emplace_back(own, 1.0);
        }
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            if (ofSlot[s].empty())
                continue;
            // The row sums the slot's own columns minus the slot column and caps the total at
            // zero. So a pair's own column can be 1 only when its teacher's slot in the group is
            // chosen.
            ofSlot[s].emplace_back(static_cast<int>(s), -1.0);
            program.AddRow(ofSlot[s], -MipProblem::Infinity, 0);
        }
        for (const auto& terms : ofCell) {
            // A cell with a single own column needs no row, because bounds of 0 to 1 already hold
            // it.
            if (terms.size() > 1)
                program.AddRow(terms, -MipProblem::Infinity, 1);
        }
    }
    if (objective == DutyObjective::Strength) {
        for (const Neighbours& n : neighbours_) {
            // Each end of a link has a column, because run ends always matter and get an own
            // column or a single-cell slot. The bonus column is capped by both ends, so it can be
            // 1 only when both pairs are chosen. Maximising then sets it to 1, earning the bonus,
            // for example 20 for two pairs with BothInArea.
            const int y = program.AddColumn(0, 1, n.Bonus, false);
            program.AddRow({{y, 1.0}, {StrengthColumn(n.First), -1.0}}, -MipProblem::Infinity, 0);
            program.AddRow({{y, 1.0}, {StrengthColumn(n.Second), -1.0}}, -MipProblem::Infinity, 0);
        }
    }
    return program;
}

std::vector<double> DutyProgram::PlanOf(const std::vector<double>& solution, DutyObjective objective, int kept) const
{
    std::vector<double> x(pairs_.size(), 0.0);
    const auto chosen = [&solution](int column) {
        // Columns outside the solution, and -1, count as not chosen.
        return column >= 0 && static_cast<std::size_t>(column) < solution.size() && solution[static_cast<std::size_t>(column)] > 0.5;
    };
    std::vector<char> slotPlaced(slots_.size(), 0);
    std::vector<char> cellTaken(cells_.size(), 0);
    // Pairs with own columns are placed first. The first such pair in pair order wins a slot or
    // cell that several could claim.
    if (HasOwnColumns(objective, kept)) {
        for (int p = 0; p < PairCount(); ++p) {
            const auto i = static_cast<std::size_t>(p);
            const auto slot = static_cast<std::size_t>(slotOfPair_[i]);
            const auto cell = static_cast<std::size_t>(pairs_[i].Cell);
            if (ownColumn_[i] >= 0 && chosen(ownColumn_[i]) && chosen(slotOfPair_[i]) && !slotPlaced[slot] && !cellTaken[cell]) {
                x[i] = 1;
                slotPlaced[slot] = 1;
                cellTaken[cell] = 1;
            }
        }
    }
    // The other chosen teachers of each group on its free cells, in order.
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        if (slotPlaced[s] || !chosen(static_cast<int>(s)))
            continue;
        const Slot& slot = slots_[s];
        for (int c : groups_[static_cast<std::size_t>(slot.Group)].Cells) {
            if (cellTaken[static_cast<std::size_t>(c)])
                continue;
            for (int q : pairsOfCell_[static_cast<std::size_t>(c)]) {
                if (pairs_[static_cast<std::size_t>(q)].Teacher == slot.Teacher) {
                    x[static_cast<std::size_t>(q)] = 1;
                    break;
                }
            }
            cellTaken[static_cast<std::size_t>(c)] = 1;
            slotPlaced[s] = 1;
            break;
        }
    }
    return x;
}

std::vector<double> DutyProgram::PointOf(const std::vector<double>& x, DutyObjective objective, int kept) const
{
    // The point is laid out like Program's columns: slots, then own columns, then the link
    // columns.
    const bool own = HasOwnColumns(objective, kept);
    std::vector<double> point(slots_.size(), 0.0);
    if (own)
        point.resize(slots_.size() + static_cast<std::size_t>(ownColumns_), 0.0);
    if (objective == DutyObjective::Strength)
        point.resize(slots_.size() + static_cast<std::size_t>(ownColumns_) + neighbours_.size(), 0.0);
    for (int p = 0; p < PairCount(); ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (x[i] <= 0.5)
            continue;
        // Marking the slot for every chosen pair sets a multi-cell group's slot from any cell
        // where the teacher was chosen.
        point[static_cast<std::size_t>(slotOfPair_[i])] = 1;
        if (own && ownColumn_[i] >= 0)
            point[static_cast<std::size_t>(ownColumn_[i])] = 1;
    }
    if (objective == DutyObjective::Strength) {
        for (std::size_t k = 0; k < neighbours_.size(); ++k) {
            const Neighbours& n = neighbours_[k];
            // A link column is 1 exactly when both its pairs are chosen, matching what the
            // maximising program would set.
            point[slots_.size() + static_cast<std::size_t>(ownColumns_) + k]
                = x[static_cast<std::size_t>(n.First)] > 0.5 && x[static_cast<std::size_t>(n.Second)] > 0.5 ? 1 : 0;
        }
    }
    return point;
}

void DutyProgram::AddPlanRows(MipProblem& program, ShareCap cap, const LimitRaiseColumns* raise) const
{
    // A row caps how many of a group's slots can be chosen at its number of cells. It is added
    // only when the slots outnumber the cells. Example: a group of 2 cells with teachers {2, 5, 7}
    // gets the row s1 + s2 + s3 ≤ 2.
    for (std::size_t g = 0, s = 0; g < groups_.size(); ++g) {
        std::vector<std::pair<int, double>> terms;
        for (; s < slots_.size() && slots_[s].Group == static_cast<int>(g); ++s)
            terms.emplace_back(static_cast<int>(s), 1.0);
        if (terms.size() > groups_[g].Cells.size())
            program.AddRow(terms, -MipProblem::Infinity, static_cast<double>(groups_[g].Cells.size()));
    }

    const bool oneLong = duty_.Opcje.OneLongBreakPerDay();
    for (int t = 0; t < TeacherCount(); ++t) {
        const std::vector<int>& mine = slotsOfTeacher_[static_cast<std::size_t>(t)];
        if (mine.empty())
            continue;
        const auto momentOf = [this](int slot) {
            return groups_[static_cast<std::size_t>(slots_[static_cast<std::size_t>(slot)].Group)].Moment;
        };
        const TNaucz& teacher = school_.Nauczle[static_cast<std::size_t>(t)];
        const auto i = static_cast<std::size_t>(t);
        // With raise columns, the limits come from them, and the raise column is subtracted in
        // each row so the solver can go past the limit by choosing it.
        const int countLimit = raise ? raise->CountLimit[i] : teacher.DutyCountLimit;
        const int minutesLimit = raise ? raise->MinutesLimit[i] : teacher.DutyMinutesLimit;
        const int countRaise = raise ? raise->CountRaise[i] : -1;
        const int minutesRaise = raise ? raise->MinutesRaise[i] : -1;
        // Every pair of his already fits both limits alone (the evaluation
        // said so), so without raises the differences below are positive.
        const long long countLeft = static_cast<long long>(countLimit) - load_.DutyCount[i];
        // Example: limit 5 with 3 existing duties leaves 2. A teacher with 4 slots gets a row
        // capping their sum at 2, while one with 2 slots needs no row.
        if (static_cast<long long>(mine.size()) > countLeft || countRaise >= 0) {
            std::vector<std::pair<int, double>> terms;
            for (int s : mine)
                terms.emplace_back(s, 1.0);
            if (countRaise >= 0)
                terms.emplace_back(countRaise, -1.0);
            program.AddRow(terms, -MipProblem::Infinity, static_cast<double>(countLeft));
        }
        long long minutesLeft = static_cast<long long>(minutesLimit) - FixedMinutes(t);
        if (cap.Share >= 0 && SharedOut(t)) {
            // Whole minutes: at most share * limit, or fewer than it.
            const double most = cap.Share * teacher.DutyMinutesLimit;
            // Example: share 0.5 and limit 120 make 60 minutes. The cap allows 60, or 59 when the
            // share must be undershot strictly, less the minutes already held.
            const double allowed = cap.Strictly ? std::ceil(most - 1e-9) - 1 : std::floor(most + 1e-9);
            minutesLeft = std::min(minutesLeft, static_cast<long long>(allowed) - FixedMinutes(t));
        }
        long long minutesAll = 0;
        for (int s : mine)
            minutesAll += MomentMinutes(momentOf(s));
        if (minutesAll > minutesLeft || minutesRaise >= 0) {
            std::vector<std::pair<int, double>> terms;
            for (int s : mine)
                terms.emplace_back(s, MomentMinutes(momentOf(s)));
            if (minutesRaise >= 0)
                terms.emplace_back(minutesRaise, -1.0);
            program.AddRow(terms, -MipProblem::Infinity, static_cast<double>(minutesLeft));
        }

        // Groups of his slots of which at most one may be chosen: those of
        // one moment and, with the option, those of the long moments of a day.
        std::vector<std::pair<long long, int>> together;
        for (int s : mine) {
            const int m = momentOf(s);
            const bool longBreak = oneLong && duty_.Momenty[static_cast<std::size_t>(m)].IsLong();
            // Ordinary slots group by their moment. Long breaks under the one-per-day option group
            // by day under the key -1 minus the day, so day 0 gives -1 and day 2 gives -3, never
            // colliding with a moment number.
            const long long key = longBreak ? -1 - school_.Dni.DayHourOf(m).first : m;
            together.emplace_back(key, s);
        }
        std::sort(together.begin(), together.end());
        for (std::size_t k = 0; k < together.size();) {
            std::size_t j = k;
            std::vector<std::pair<int, double>> terms;
            for (; j < together.size() && together[j].first == together[k].first; ++j)
                terms.emplace_back(together[j].second, 1.0);
            // Only keys shared by at least two of his slots need an at-most-one row.
            if (terms.size() > 1)
                program.AddRow(terms, -MipProblem::Infinity, 1);
            k = j;
        }
    }
}

// Rates each optimised entry as if it had been entered last. All entries are written into a copy
// of the plan and the load is counted. Then each entry's own cell is cleared in turn and its
// teacher evaluated with the count and minutes minus that entry's share. Only the resulting
// strength is stored; the reason and weak flag are discarded.
void JudgeEntries(const TSzkola& school, const TDyzurowanie& duty, std::vector<OptimisedEntry>& entries)
{
    TDyzurowanie plan = duty;
    for (const OptimisedEntry& e : entries)
        plan.Dyzury.Set(e.Area, e.Moment, static_cast<std::uint8_t>(e.Teacher));
    TeacherLoad load;
    ComputeTeacherLoad(school, plan, load);
    for (OptimisedEntry& e : entries) {
        plan.Dyzury.Set(e.Area, e.Moment, NoIndex);
        std::int32_t reason = Reason::None;
        std::uint8_t weak = 0;
        const auto t = static_cast<std::size_t>(e.Teacher);
        e.Strength = EvaluateCandidate(school, plan, e.Teacher, e.Area, e.Moment, load.DutyCount[t] - 1,
            load.DutyMinutes[t] - plan.Momenty[static_cast<std::size_t>(e.Moment)].Minutes, EvaluationMode::Automatic,
            reason, weak);
        // Restoring the entry keeps it in place while the following entries are judged.
        plan.Dyzury.Set(e.Area, e.Moment, static_cast<std::uint8_t>(e.Teacher));
    }
}
