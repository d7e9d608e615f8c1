#include "duty/optimiser.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/evaluation.h"
#include "duty/mip_problem.h"
#include "duty/open_cells.h"
#include "duty/presence.h"
#include "model/szkola.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// A cap on the minutes of every teacher counted for fairness: at most
// `Share` of his minutes limit, or strictly less; none when Share < 0.
struct ShareCap {
    double Share = -1;
    bool Strictly = false;
};

// A teacher the evaluation allows in an open cell, judged against the plan
// as it is: a variable of the program.
struct Pair {
    int Teacher = 0;
    int Cell = 0;
    int Strength = 0; // with the neighbouring duties the plan already has
    bool BothInArea = false; // lessons in the area on both sides: a neighbouring duty adds 10
    bool Preferred = false; // an entry the settings ask to keep
};

// What a program maximises.
enum class Goal { Cells, Preferred, Strength };

// Two pairs of one teacher in one area at consecutive moments of a day, and
// what holding both adds to their strengths.
struct Neighbours {
    int First = 0;
    int Second = 0;
    int Bonus = 0;
};

// The duty plan as a mixed-integer program. Which (teacher, cell) pairs exist
// is decided by the evaluation itself on the plan as it is; everything an
// entry can change for another (both limits, one area per moment, the long
// breaks of a day, the neighbouring duties) becomes rows and columns.
class DutyProgram {
public:
    DutyProgram(const TSzkola& school, const TDyzurowanie& duty, std::vector<DutyCell> cells, bool weakToo,
        const std::vector<OptimisedEntry>& preferred)
        : school_(school), duty_(duty), cells_(std::move(cells))
    {
        ComputeTeacherLoad(school, duty, load_);
        const int teachers = CandidateTeacherCount(school);
        pairsOfTeacher_.resize(static_cast<std::size_t>(teachers));
        std::vector<std::vector<int>> pairsOfCell(cells_.size());
        std::vector<int> cellAt(static_cast<std::size_t>(duty.AreaCount() * duty.MomentCount()), -1);
        for (std::size_t c = 0; c < cells_.size(); ++c) {
            const auto [a, m] = cells_[c];
            cellAt[static_cast<std::size_t>(m * duty.AreaCount() + a)] = static_cast<int>(c);
            for (int t = 0; t < teachers; ++t) {
                std::int32_t reason = Reason::None;
                std::uint8_t weak = 0;
                const int strength = EvaluateCandidate(school, duty, t, a, m, load_.DutyCount[static_cast<std::size_t>(t)],
                    load_.DutyMinutes[static_cast<std::size_t>(t)], EvaluationMode::Automatic, reason, weak);
                if (strength < 0 || (weak != 0 && !weakToo))
                    continue;
                const bool both = ClassifyPresence(school, duty, t, a, m) >= Presence::BothInArea;
                pairsOfTeacher_[static_cast<std::size_t>(t)].push_back(static_cast<int>(pairs_.size()));
                pairsOfCell[c].push_back(static_cast<int>(pairs_.size()));
                pairs_.push_back({t, static_cast<int>(c), strength, both, false});
            }
        }
        for (const OptimisedEntry& e : preferred) {
            if (e.Area < 0 || e.Area >= duty.AreaCount() || e.Moment < 0 || e.Moment >= duty.MomentCount())
                continue;
            const int c = cellAt[static_cast<std::size_t>(e.Moment * duty.AreaCount() + e.Area)];
            if (c < 0)
                continue;
            for (int p : pairsOfCell[static_cast<std::size_t>(c)]) {
                if (pairs_[static_cast<std::size_t>(p)].Teacher == e.Teacher)
                    pairs_[static_cast<std::size_t>(p)].Preferred = true;
            }
        }
        // Consecutive moments of one day in one area: a run of duties.
        for (std::size_t p = 0; p < pairs_.size(); ++p) {
            const Pair& first = pairs_[p];
            const auto [a, m] = cells_[static_cast<std::size_t>(first.Cell)];
            if (m + 1 >= duty.MomentCount() || school.Dni.DayHourOf(m + 1).first != school.Dni.DayHourOf(m).first)
                continue;
            const int next = cellAt[static_cast<std::size_t>((m + 1) * duty.AreaCount() + a)];
            if (next < 0)
                continue;
            for (int q : pairsOfCell[static_cast<std::size_t>(next)]) {
                const Pair& second = pairs_[static_cast<std::size_t>(q)];
                const int bonus = 10 * (first.BothInArea ? 1 : 0) + 10 * (second.BothInArea ? 1 : 0);
                if (second.Teacher == first.Teacher && bonus > 0)
                    neighbours_.push_back({static_cast<int>(p), q, bonus});
            }
        }
    }

    int PairCount() const { return static_cast<int>(pairs_.size()); }
    const Pair& PairAt(int p) const { return pairs_[static_cast<std::size_t>(p)]; }
    const DutyCell& CellOf(const Pair& p) const { return cells_[static_cast<std::size_t>(p.Cell)]; }

    // Whether the teacher's share of his minutes limit counts for fairness:
    // he may take a cell and has a limit to take a share of.
    bool SharedOut(int teacher) const
    {
        return !pairsOfTeacher_[static_cast<std::size_t>(teacher)].empty() && MinutesLimit(teacher) > 0;
    }

    // The largest share of a minutes limit in use once the chosen pairs are entered.
    double MaxShare(const std::vector<double>& x) const
    {
        double share = 0;
        for (int t = 0; t < static_cast<int>(pairsOfTeacher_.size()); ++t) {
            if (SharedOut(t))
                share = std::max(share, static_cast<double>(MinutesWith(t, x)) / MinutesLimit(t));
        }
        return share;
    }

    static int Chosen(const std::vector<double>& x)
    {
        return static_cast<int>(std::count_if(x.begin(), x.end(), [](double v) { return v > 0.5; }));
    }

    bool HasPreferred() const
    {
        return std::any_of(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.Preferred; });
    }

    // How many preferred pairs a plan holds.
    int PreferredChosen(const std::vector<double>& x) const
    {
        int n = 0;
        for (int p = 0; p < PairCount(); ++p)
            n += pairs_[static_cast<std::size_t>(p)].Preferred && x[static_cast<std::size_t>(p)] > 0.5 ? 1 : 0;
        return n;
    }

    // The most cells, the most preferred pairs or the largest strength (one
    // more column per run of two), with at least `filled` cells, at least
    // `kept` preferred pairs and under the cap. The row of `filled` cells lets
    // the relaxation alone prove most caps too tight.
    MipProblem Program(Goal goal, int filled, int kept, ShareCap cap) const
    {
        const bool strength = goal == Goal::Strength;
        MipProblem program;
        program.Maximise = true;
        for (const Pair& p : pairs_) {
            const double cost = goal == Goal::Cells ? 1 : goal == Goal::Preferred ? (p.Preferred ? 1 : 0) : p.Strength;
            program.AddColumn(0, 1, cost, true);
        }
        AddPlanRows(program, cap);
        if (filled > 0) {
            std::vector<std::pair<int, double>> all;
            for (int p = 0; p < PairCount(); ++p)
                all.emplace_back(p, 1.0);
            program.AddRow(all, filled, MipProblem::Infinity);
        }
        if (kept > 0) {
            std::vector<std::pair<int, double>> preferred;
            for (int p = 0; p < PairCount(); ++p) {
                if (pairs_[static_cast<std::size_t>(p)].Preferred)
                    preferred.emplace_back(p, 1.0);
            }
            program.AddRow(preferred, kept, MipProblem::Infinity);
        }
        if (strength) {
            for (const Neighbours& n : neighbours_) {
                const int y = program.AddColumn(0, 1, n.Bonus, false);
                program.AddRow({{y, 1.0}, {n.First, -1.0}}, -MipProblem::Infinity, 0);
                program.AddRow({{y, 1.0}, {n.Second, -1.0}}, -MipProblem::Infinity, 0);
            }
        }
        return program;
    }

    // The largest share any fairness-counted teacher has before a cell is
    // filled: no plan goes below it.
    double FixedShare() const
    {
        const std::vector<double> none(pairs_.size(), 0.0);
        return MaxShare(none);
    }

    // Whether some fairness-counted teacher's share can lie strictly between
    // the two values: m / limit for a whole number of minutes m.
    bool ShareBetween(double low, double high) const
    {
        for (int t = 0; t < static_cast<int>(pairsOfTeacher_.size()); ++t) {
            if (!SharedOut(t))
                continue;
            const double limit = MinutesLimit(t);
            const double m = std::floor(low * limit + 1e-9) + 1;
            if (m / limit < high - 1e-12)
                return true;
        }
        return false;
    }

    // A plan as a point of stage 3: each run column as its two pairs give it.
    std::vector<double> RunPoint(const std::vector<double>& x) const
    {
        std::vector<double> start(x.begin(), x.begin() + PairCount());
        for (const Neighbours& n : neighbours_)
            start.push_back(x[static_cast<std::size_t>(n.First)] > 0.5 && x[static_cast<std::size_t>(n.Second)] > 0.5 ? 1 : 0);
        return start;
    }

private:
    int MinutesLimit(int t) const { return school_.Nauczle[static_cast<std::size_t>(t)].DutyMinutesLimit; }
    int FixedMinutes(int t) const { return load_.DutyMinutes[static_cast<std::size_t>(t)]; }
    int MomentMinutes(int moment) const { return duty_.Momenty[static_cast<std::size_t>(moment)].Minutes; }

    long long MinutesWith(int t, const std::vector<double>& x) const
    {
        long long minutes = FixedMinutes(t);
        for (int p : pairsOfTeacher_[static_cast<std::size_t>(t)]) {
            if (x[static_cast<std::size_t>(p)] > 0.5)
                minutes += MomentMinutes(CellOf(PairAt(p)).Moment);
        }
        return minutes;
    }

    std::vector<std::pair<int, double>> MinuteTerms(int t) const
    {
        std::vector<std::pair<int, double>> terms;
        for (int p : pairsOfTeacher_[static_cast<std::size_t>(t)])
            terms.emplace_back(p, MomentMinutes(CellOf(PairAt(p)).Moment));
        return terms;
    }

    // One teacher per cell; per teacher both limits, one cell per moment and,
    // with the option, one long moment per day; and the cap.
    void AddPlanRows(MipProblem& program, ShareCap cap) const
    {
        std::vector<std::vector<std::pair<int, double>>> ofCell(cells_.size());
        for (int p = 0; p < PairCount(); ++p)
            ofCell[static_cast<std::size_t>(PairAt(p).Cell)].emplace_back(p, 1.0);
        for (const auto& terms : ofCell) {
            if (terms.size() > 1)
                program.AddRow(terms, -MipProblem::Infinity, 1);
        }

        const bool oneLong = duty_.Opcje.OneLongBreakPerDay();
        for (int t = 0; t < static_cast<int>(pairsOfTeacher_.size()); ++t) {
            const std::vector<int>& mine = pairsOfTeacher_[static_cast<std::size_t>(t)];
            if (mine.empty())
                continue;
            const TNaucz& teacher = school_.Nauczle[static_cast<std::size_t>(t)];
            // Every pair of his already fits both limits alone (the evaluation
            // said so), so the differences below are positive.
            const long long countLeft
                = static_cast<long long>(teacher.DutyCountLimit) - load_.DutyCount[static_cast<std::size_t>(t)];
            if (static_cast<long long>(mine.size()) > countLeft) {
                std::vector<std::pair<int, double>> terms;
                for (int p : mine)
                    terms.emplace_back(p, 1.0);
                program.AddRow(terms, -MipProblem::Infinity, static_cast<double>(countLeft));
            }
            long long minutesLeft = static_cast<long long>(teacher.DutyMinutesLimit) - FixedMinutes(t);
            if (cap.Share >= 0 && SharedOut(t)) {
                // Whole minutes: at most share * limit, or fewer than it.
                const double most = cap.Share * teacher.DutyMinutesLimit;
                const double allowed = cap.Strictly ? std::ceil(most - 1e-9) - 1 : std::floor(most + 1e-9);
                minutesLeft = std::min(minutesLeft, static_cast<long long>(allowed) - FixedMinutes(t));
            }
            long long minutesAll = 0;
            for (int p : mine)
                minutesAll += MomentMinutes(CellOf(PairAt(p)).Moment);
            if (minutesAll > minutesLeft)
                program.AddRow(MinuteTerms(t), -MipProblem::Infinity, static_cast<double>(minutesLeft));

            // Groups of his pairs of which at most one may be chosen: those of
            // one moment and, with the option, those of the long moments of a day.
            std::vector<std::pair<long long, int>> groups;
            for (int p : mine) {
                const int m = CellOf(PairAt(p)).Moment;
                const bool longBreak = oneLong && duty_.Momenty[static_cast<std::size_t>(m)].IsLong();
                const long long key = longBreak ? -1 - school_.Dni.DayHourOf(m).first : m;
                groups.emplace_back(key, p);
            }
            std::sort(groups.begin(), groups.end());
            for (std::size_t i = 0; i < groups.size();) {
                std::size_t j = i;
                std::vector<std::pair<int, double>> terms;
                for (; j < groups.size() && groups[j].first == groups[i].first; ++j)
                    terms.emplace_back(groups[j].second, 1.0);
                if (terms.size() > 1)
                    program.AddRow(terms, -MipProblem::Infinity, 1);
                i = j;
            }
        }
    }

    const TSzkola& school_;
    const TDyzurowanie& duty_;
    std::vector<DutyCell> cells_;
    TeacherLoad load_;
    std::vector<Pair> pairs_;
    std::vector<std::vector<int>> pairsOfTeacher_;
    std::vector<Neighbours> neighbours_;
};

// The objective of a problem at a point (one value per column).
double ObjectiveOf(const MipProblem& problem, const std::vector<double>& x)
{
    double sum = 0;
    for (std::size_t c = 0; c < x.size() && c < problem.Cost().size(); ++c)
        sum += problem.Cost()[c] * x[c];
    return sum;
}

// The strength of every entry as the evaluation judges it in the finished
// plan, its cell emptied; the sum is the third objective's value.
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
        plan.Dyzury.Set(e.Area, e.Moment, static_cast<std::uint8_t>(e.Teacher));
    }
}

} // namespace

double OptimisedObjective::Gap() const
{
    if (Proven)
        return 0;
    const double difference = std::fabs(Bound - Value);
    if (difference < 1e-9)
        return 0;
    return std::fabs(Value) < 1e-9 ? 1.0 : difference / std::fabs(Value);
}

OptimiserResult OptimiseDuties(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection,
    const OptimiserSettings& settings)
{
    OptimiserResult result;
    if (!DutyDataFits(school, duty)) {
        result.Status = OptimiserStatus::DataDoesNotFit;
        return result;
    }
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    std::vector<DutyCell> cells = OpenCells(school, duty, selection);
    result.OpenCells = static_cast<int>(cells.size());
    const DutyProgram program(school, duty, std::move(cells), settings.WeakToo, settings.Preferred);
    result.Candidates = program.PairCount();

    std::vector<double> plan(static_cast<std::size_t>(program.PairCount()), 0.0);
    const auto timeLeft = [&] { return settings.Seconds - elapsed(); };
    const auto search = [&](int stage, const MipProblem& problem, double seconds, double objective, double bound) {
        MipSettings mip;
        mip.Seconds = std::max(0.0, seconds);
        mip.Preprocess = stage == 3;
        // Measured: the solver's heuristics find plans quickly and help some
        // cap steps, but slow the strength stage's proof threefold on the
        // large benchmark school; that stage always has the plan of the one
        // before to fall back on.
        mip.Heuristics = stage != 3;
        mip.KeepGoing = [&](const MipProgress& p) {
            if (!settings.Progress)
                return true;
            // Within the fairness stage the search is one step of several:
            // the stage's own figures tell more.
            const OptimiserProgress progress = stage == 2 ? OptimiserProgress{stage, elapsed(), true, objective, bound}
                                                          : OptimiserProgress{stage, elapsed(), p.HasSolution, p.Objective, p.Bound};
            if (settings.Progress(progress))
                return true;
            result.StoppedByUser = true;
            return false;
        };
        return SolveMip(problem, mip);
    };
    const auto found = [](const MipResult& r) { return r.Status == MipStatus::Optimal || r.Status == MipStatus::Stopped; };
    const auto take = [&](const MipResult& r) { plan.assign(r.Values.begin(), r.Values.begin() + program.PairCount()); };

    if (program.PairCount() == 0) {
        result.Filled.Proven = result.Kept.Proven = result.MaxShare.Proven = result.Strength.Proven = true;
    } else {
        // 1: the most cells.
        const MipResult most = search(1, program.Program(Goal::Cells, 0, 0, {}), timeLeft() * 0.6, 0, 0);
        if (found(most))
            take(most);
        int filled = DutyProgram::Chosen(plan);
        result.Filled.Proven = most.Status == MipStatus::Optimal;
        result.Filled.Bound = std::clamp(std::floor(most.Bound + 1e-6), static_cast<double>(filled),
            static_cast<double>(result.OpenCells));

        // 1b: as many preferred entries as that many cells allow.
        int kept = program.PreferredChosen(plan);
        result.Kept.Proven = result.Filled.Proven;
        result.Kept.Bound = kept;
        if (program.HasPreferred() && !result.StoppedByUser) {
            const MipResult most = search(1, program.Program(Goal::Preferred, filled, 0, {}), timeLeft() * 0.5, 0, 0);
            if (found(most) && DutyProgram::Chosen(most.Values) >= filled
                && program.PreferredChosen(most.Values) > kept)
                take(most);
            kept = program.PreferredChosen(plan);
            result.Kept.Proven = result.Filled.Proven && most.Status == MipStatus::Optimal;
            result.Kept.Bound = std::max(static_cast<double>(kept), std::floor(most.Bound + 1e-6));
        }

        // 2: the smallest largest share with that many cells. Each step asks
        // for the most cells with every share capped: at most the middle of
        // what is known (bisection), and, once no share can lie between,
        // strictly below the best share found, which proves it.
        double high = program.MaxShare(plan);
        double low = program.FixedShare();
        bool proven = result.Kept.Proven;
        const double fairnessEnd = elapsed() + timeLeft() * 0.5;
        while (!result.StoppedByUser) {
            const bool between = program.ShareBetween(low, high);
            const ShareCap cap = between ? ShareCap{(low + high) / 2, false} : ShareCap{high, true};
            const MipResult step
                = search(2, program.Program(Goal::Cells, filled, kept, cap), fairnessEnd - elapsed(), high, low);
            if (found(step) && DutyProgram::Chosen(step.Values) >= filled) {
                take(step);
                filled = DutyProgram::Chosen(plan);
                high = program.MaxShare(plan);
            }
            if (step.Status != MipStatus::Optimal && step.Status != MipStatus::Infeasible) {
                proven = false; // out of time or stopped
                break;
            }
            if (found(step) && DutyProgram::Chosen(step.Values) >= filled)
                continue;
            if (!between)
                break; // nothing below `high`
            low = cap.Share;
        }
        result.MaxShare.Proven = proven;
        result.MaxShare.Bound = proven ? high : low;

        // 3: the largest strength with that many cells and no share above it.
        if (!result.StoppedByUser) {
            const MipProblem strongest = program.Program(Goal::Strength, filled, kept, ShareCap{high, false});
            const MipResult best = search(3, strongest, timeLeft(), 0, 0);
            if (found(best) && best.Objective > ObjectiveOf(strongest, program.RunPoint(plan)) + 1e-9)
                take(best);
            result.Strength.Proven = proven && best.Status == MipStatus::Optimal;
            result.Strength.Bound = best.Bound;
        }
    }

    for (int p = 0; p < program.PairCount(); ++p) {
        if (plan[static_cast<std::size_t>(p)] > 0.5) {
            const Pair& pair = program.PairAt(p);
            const DutyCell& cell = program.CellOf(pair);
            result.Entries.push_back({cell.Area, cell.Moment, pair.Teacher, 0});
        }
    }
    std::sort(result.Entries.begin(), result.Entries.end(), [](const OptimisedEntry& a, const OptimisedEntry& b) {
        return a.Area != b.Area ? a.Area < b.Area : a.Moment < b.Moment;
    });
    JudgeEntries(school, duty, result.Entries);
    result.Filled.Value = static_cast<double>(result.Entries.size());
    result.Kept.Value = program.PreferredChosen(plan);
    result.MaxShare.Value = program.MaxShare(plan);
    double strength = 0;
    for (const OptimisedEntry& e : result.Entries)
        strength += e.Strength;
    result.Strength.Value = strength;
    for (OptimisedObjective* o : {&result.Filled, &result.Kept, &result.MaxShare, &result.Strength}) {
        if (o->Proven)
            o->Bound = o->Value;
    }
    if (result.StoppedByUser)
        result.Filled.Proven = result.Kept.Proven = result.MaxShare.Proven = result.Strength.Proven = false;
    result.Seconds = elapsed();
    return result;
}

int ApplyOptimisedEntries(TDyzurowanie& duty, const OptimiserResult& result)
{
    int changed = 0;
    for (const OptimisedEntry& e : result.Entries) {
        if (duty.Dyzury.Get(e.Area, e.Moment) != e.Teacher) {
            duty.Dyzury.Set(e.Area, e.Moment, static_cast<std::uint8_t>(e.Teacher));
            ++changed;
        }
    }
    return changed;
}
