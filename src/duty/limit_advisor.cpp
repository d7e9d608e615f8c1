#include "duty/limit_advisor.h"

#include "duty/duty_program.h"
#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/open_cells.h"
#include "model/szkola.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// The program of the advice: the pairs any limits would allow, a count and a
// minutes raise per teacher who has pairs, and for the later stages a column
// per teacher saying his limits change and one for the largest raise.
class AdviceProgram {
public:
    AdviceProgram(const DutyProgram& pairs, const TSzkola& school) : pairs_(pairs)
    {
        const int teachers = pairs.TeacherCount();
        raise_.CountLimit.resize(static_cast<std::size_t>(teachers));
        raise_.MinutesLimit.resize(static_cast<std::size_t>(teachers));
        raise_.CountRaise.assign(static_cast<std::size_t>(teachers), -1);
        raise_.MinutesRaise.assign(static_cast<std::size_t>(teachers), -1);
        changed_.assign(static_cast<std::size_t>(teachers), -1);
        countCap_.assign(static_cast<std::size_t>(teachers), 0);
        minutesCap_.assign(static_cast<std::size_t>(teachers), 0);
        int column = pairs.SlotCount();
        for (int t = 0; t < teachers; ++t) {
            const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
            const auto i = static_cast<std::size_t>(t);
            raise_.CountLimit[i] = teacher.DutyCountLimit;
            raise_.MinutesLimit[i] = teacher.DutyMinutesLimit;
            if (pairs.PairsOfTeacher(t).empty())
                continue;
            // He takes at most a cell per moment: no raise beyond what all
            // his moments need is ever useful, and tight bounds keep the
            // later stages' relaxations close.
            std::vector<int> moments;
            for (int p : pairs.PairsOfTeacher(t))
                moments.push_back(pairs.CellOf(pairs.PairAt(p)).Moment);
            std::sort(moments.begin(), moments.end());
            moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
            int minutes = 0;
            for (int m : moments)
                minutes += pairs.MomentMinutes(m);
            countCap_[i] = std::clamp(pairs.Load().DutyCount[i] + static_cast<int>(moments.size()) - raise_.CountLimit[i], 0,
                std::max(0, LargestCountLimit - raise_.CountLimit[i]));
            minutesCap_[i] = std::clamp(pairs.Load().DutyMinutes[i] + minutes - raise_.MinutesLimit[i], 0,
                std::max(0, LargestMinutesLimit - raise_.MinutesLimit[i]));
            raise_.CountRaise[i] = column++;
            raise_.MinutesRaise[i] = column++;
            changed_[i] = column++;
            teachers_.push_back(t);
        }
        largest_ = column++;
        columns_ = column;
    }

    int ColumnCount() const { return columns_; }

    // Stage `stage`'s program, the earlier stages' values kept as rows. With
    // `raiseCap` at 0 or more the last stage asks only whether a plan raises
    // no minutes limit by more than that: a program without objective.
    MipProblem Build(AdvisorStage stage, double cells, double extraMinutes, double changedTeachers,
        int raiseCap = -1) const
    {
        MipProblem program;
        program.Maximise = stage == AdvisorStage::Cells;
        pairs_.AddSlotColumns(program, stage == AdvisorStage::Cells ? DutyObjective::Cells : DutyObjective::None);
        for (int t : teachers_) {
            const auto i = static_cast<std::size_t>(t);
            program.AddColumn(0, countCap_[i], 0, true);
            const int minutesCap = raiseCap >= 0 ? std::min(minutesCap_[i], raiseCap) : minutesCap_[i];
            program.AddColumn(0, minutesCap, stage == AdvisorStage::ExtraMinutes ? 1 : 0, true);
            program.AddColumn(0, 1, stage == AdvisorStage::Teachers ? 1 : 0, true);
        }
        program.AddColumn(0, LargestMinutesLimit, stage == AdvisorStage::LargestRaise && raiseCap < 0 ? 1 : 0, false);
        pairs_.AddPlanRows(program, {}, &raise_);
        if (stage == AdvisorStage::Cells)
            return program;
        std::vector<std::pair<int, double>> all;
        for (int s = 0; s < pairs_.SlotCount(); ++s)
            all.emplace_back(s, 1.0);
        program.AddRow(all, cells - 1e-6, MipProblem::Infinity);
        if (stage == AdvisorStage::ExtraMinutes)
            return program;
        std::vector<std::pair<int, double>> minutes;
        for (int t : teachers_)
            minutes.emplace_back(raise_.MinutesRaise[static_cast<std::size_t>(t)], 1.0);
        program.AddRow(minutes, -MipProblem::Infinity, extraMinutes + 1e-6);
        // A raise only for a teacher whose limits change.
        for (int t : teachers_) {
            const auto i = static_cast<std::size_t>(t);
            program.AddRow({{raise_.CountRaise[i], 1.0}, {changed_[i], -static_cast<double>(countCap_[i])}},
                -MipProblem::Infinity, 0);
            const int minutesCap = raiseCap >= 0 ? std::min(minutesCap_[i], raiseCap) : minutesCap_[i];
            program.AddRow({{raise_.MinutesRaise[i], 1.0}, {changed_[i], -static_cast<double>(minutesCap)}},
                -MipProblem::Infinity, 0);
        }
        if (stage == AdvisorStage::Teachers)
            return program;
        std::vector<std::pair<int, double>> changed;
        for (int t : teachers_)
            changed.emplace_back(changed_[static_cast<std::size_t>(t)], 1.0);
        program.AddRow(changed, -MipProblem::Infinity, changedTeachers + 1e-6);
        for (int t : teachers_)
            program.AddRow({{raise_.MinutesRaise[static_cast<std::size_t>(t)], 1.0}, {largest_, -1.0}}, -MipProblem::Infinity, 0);
        return program;
    }

    // A plan as a point of every stage's program, each raise as small as the
    // plan needs.
    std::vector<double> Point(const std::vector<double>& x) const
    {
        std::vector<double> point = pairs_.PointOf(x, DutyObjective::Cells);
        point.resize(static_cast<std::size_t>(columns_), 0.0);
        double largest = 0;
        for (int t : teachers_) {
            const auto i = static_cast<std::size_t>(t);
            const auto [count, minutes] = Needed(t, x);
            point[static_cast<std::size_t>(raise_.CountRaise[i])] = count;
            point[static_cast<std::size_t>(raise_.MinutesRaise[i])] = minutes;
            point[static_cast<std::size_t>(changed_[i])] = count > 0 || minutes > 0 ? 1 : 0;
            largest = std::max(largest, static_cast<double>(minutes));
        }
        point[static_cast<std::size_t>(largest_)] = largest;
        return point;
    }

    // The raises of teacher t's count and minutes limits the chosen pairs need.
    std::pair<int, int> Needed(int t, const std::vector<double>& x) const
    {
        const auto i = static_cast<std::size_t>(t);
        int duties = pairs_.Load().DutyCount[i];
        int minutes = pairs_.Load().DutyMinutes[i];
        for (int p : pairs_.PairsOfTeacher(t)) {
            if (x[static_cast<std::size_t>(p)] > 0.5) {
                ++duties;
                minutes += pairs_.MomentMinutes(pairs_.CellOf(pairs_.PairAt(p)).Moment);
            }
        }
        return {std::max(0, duties - raise_.CountLimit[i]), std::max(0, minutes - raise_.MinutesLimit[i])};
    }

    const std::vector<int>& Teachers() const { return teachers_; }

private:
    const DutyProgram& pairs_;
    LimitRaiseColumns raise_;
    std::vector<int> changed_;
    std::vector<int> countCap_; // the largest useful raise of each limit
    std::vector<int> minutesCap_;
    std::vector<int> teachers_; // with pairs
    int largest_ = 0;
    int columns_ = 0;
};

// The largest raise of one teacher's minutes limit a plan needs.
int LargestRaiseOf(const AdviceProgram& program, const std::vector<double>& plan)
{
    int largest = 0;
    for (int t : program.Teachers())
        largest = std::max(largest, program.Needed(t, plan).second);
    return largest;
}

bool Found(const MipResult& r)
{
    return r.Status == MipStatus::Optimal || r.Status == MipStatus::Stopped;
}

} // namespace

int LimitAdvice::ExtraDuties() const
{
    int sum = 0;
    for (const LimitRaise& r : Raises)
        sum += r.CountProposed - r.CountNow;
    return sum;
}

LimitAdvice AdviseLimits(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection,
    const AdvisorSettings& settings)
{
    LimitAdvice advice;
    advice.WeakToo = settings.WeakToo;
    if (!DutyDataFits(school, duty)) {
        advice.Status = OptimiserStatus::DataDoesNotFit;
        return advice;
    }
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto timeLeft = [&] { return settings.Seconds - elapsed(); };

    const std::vector<DutyCell> cells = OpenCells(school, duty, selection);
    advice.OpenCells = static_cast<int>(cells.size());
    // Pairs are judged with every limit at its largest: whom some raise
    // would let in.
    TSzkola widest = school;
    for (TNaucz& t : widest.Nauczle) {
        t.DutyCountLimit = std::max(t.DutyCountLimit, LargestCountLimit);
        t.DutyMinutesLimit = std::max(t.DutyMinutesLimit, LargestMinutesLimit);
    }
    const DutyProgram pairs(widest, duty, cells, settings.WeakToo);
    if (pairs.LargestColumnCount() > LargestOptimisedProgram) {
        advice.Status = OptimiserStatus::TooLarge;
        advice.Seconds = elapsed();
        return advice;
    }
    const AdviceProgram program(pairs, school);
    advice.CoverableCells = pairs.CellsWithPairs();
    {
        std::vector<char> has(cells.size(), 0);
        for (int p = 0; p < pairs.PairCount(); ++p)
            has[static_cast<std::size_t>(pairs.PairAt(p).Cell)] = 1;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!has[c])
                advice.Uncoverable.push_back({DiagnoseCell(widest, duty, cells[c].Area, cells[c].Moment)});
        }
    }

    const auto search = [&](AdvisorStage stage, const MipProblem& problem, double seconds, std::vector<double> from) {
        MipSettings mip;
        mip.Seconds = std::max(0.0, seconds);
        mip.Preprocess = false;
        mip.Start = std::move(from);
        mip.KeepGoing = [&](const MipProgress&) {
            if (!settings.Progress || settings.Progress({stage, elapsed()}))
                return true;
            advice.StoppedByUser = true;
            return false;
        };
        return SolveMip(problem, mip);
    };

    // Now: what the limits as they are allow.
    {
        const DutyProgram now(school, duty, cells, settings.WeakToo);
        const MipResult r = search(AdvisorStage::Now, now.Program(DutyObjective::Cells, 0, {}), timeLeft() * 0.2, {});
        advice.CoveredNow.Value = Found(r) ? DutyProgram::Chosen(r.Values) : 0;
        advice.CoveredNow.Proven = r.Status == MipStatus::Optimal || now.PairCount() == 0;
        advice.CoveredNow.Bound = advice.CoveredNow.Proven ? advice.CoveredNow.Value : std::floor(r.Bound + 1e-6);
        advice.CoveredNow.BoundKnown = advice.CoveredNow.Proven || r.BoundKnown;
    }

    std::vector<double> plan(static_cast<std::size_t>(pairs.PairCount()), 0.0);
    bool proven = !advice.StoppedByUser;
    const auto take = [&](const MipResult& r) { plan = pairs.PlanOf(r.Values, DutyObjective::Cells); };
    double cellsBest = 0, minutesBest = 0, teachersBest = 0;
    if (pairs.PairCount() > 0 && !advice.StoppedByUser) {
        const MipResult most = search(AdvisorStage::Cells, program.Build(AdvisorStage::Cells, 0, 0, 0), timeLeft() * 0.4, {});
        if (Found(most))
            take(most);
        cellsBest = DutyProgram::Chosen(plan);
        proven = most.Status == MipStatus::Optimal;
        advice.Covered.Proven = proven;
        // No plan covers more than the cells with a pair.
        const double coverable = advice.CoverableCells;
        advice.Covered.Bound = most.BoundKnown ? std::clamp(std::floor(most.Bound + 1e-6), cellsBest, coverable) : coverable;
        advice.Covered.BoundKnown = true;

        // Each later stage starts from the plan before it, which keeps it.
        struct Later {
            AdvisorStage Stage;
            OptimisedObjective* Objective;
            double Share; // of the time left
        };
        for (const Later& later :
            {Later{AdvisorStage::ExtraMinutes, &advice.ExtraMinutes, 0.4}, Later{AdvisorStage::Teachers, &advice.Teachers, 0.5}}) {
            if (advice.StoppedByUser)
                break;
            const MipProblem problem = program.Build(later.Stage, cellsBest, minutesBest, teachersBest);
            const MipResult r = search(later.Stage, problem, timeLeft() * later.Share, program.Point(plan));
            if (Found(r))
                take(r);
            proven = proven && r.Status == MipStatus::Optimal;
            later.Objective->Proven = proven;
            later.Objective->Bound = r.Bound;
            later.Objective->BoundKnown = r.BoundKnown;
            // The stage's value as the plan gives it, raises no larger than needed.
            const std::vector<double> point = program.Point(plan);
            double value = 0;
            for (std::size_t c = 0; c < point.size(); ++c)
                value += problem.Cost()[c] * point[c];
            if (later.Stage == AdvisorStage::ExtraMinutes)
                minutesBest = value;
            else if (later.Stage == AdvisorStage::Teachers)
                teachersBest = value;
        }

        // 4: the smallest largest raise. Minimising it directly leaves the
        // solver a weak bound it rarely closes; instead each step asks for a
        // plan of the earlier stages' values with every raise capped
        // (bisection over whole minutes), which also tightens the link of a
        // raise to its teacher's change. `low` stays a true bound: the raises
        // add up to the extra minutes over at most that many teachers, and
        // only a cap proven too tight raises it. A step left undecided gets
        // half the time left and the search goes on above its cap.
        int high = LargestRaiseOf(program, plan);
        int low = teachersBest > 0 ? static_cast<int>(std::ceil(minutesBest / teachersBest - 1e-9)) : 0;
        low = std::min(low, high);
        int floor = low; // caps below are too tight or undecided
        bool decided = proven;
        bool firstStep = true;
        const double raiseEnd = elapsed() + std::max(0.0, timeLeft());
        while (floor < high && !advice.StoppedByUser && raiseEnd - elapsed() > 0) {
            // First one minute below the plan so far, which is often the
            // best already, then the middle.
            const int cap = firstStep ? high - 1 : floor + (high - floor) / 2;
            firstStep = false;
            const MipProblem problem = program.Build(AdvisorStage::LargestRaise, cellsBest, minutesBest, teachersBest, cap);
            const MipResult r = search(AdvisorStage::LargestRaise, problem, (raiseEnd - elapsed()) * 0.5, {});
            if (Found(r)) {
                const std::vector<double> capped = pairs.PlanOf(r.Values, DutyObjective::Cells);
                if (DutyProgram::Chosen(capped) >= cellsBest && LargestRaiseOf(program, capped) < high) {
                    plan = capped;
                    high = LargestRaiseOf(program, plan);
                    continue;
                }
            }
            if (r.Status == MipStatus::Infeasible)
                low = std::max(low, cap + 1);
            else
                decided = false;
            floor = cap + 1;
        }
        advice.LargestRaise.Proven = decided && !advice.StoppedByUser && low >= high;
        advice.LargestRaise.Bound = low;
        advice.LargestRaise.BoundKnown = true;
    } else {
        advice.Covered.Proven = advice.ExtraMinutes.Proven = advice.Teachers.Proven = advice.LargestRaise.Proven
            = !advice.StoppedByUser;
    }

    for (int p = 0; p < pairs.PairCount(); ++p) {
        if (plan[static_cast<std::size_t>(p)] > 0.5) {
            const DutyPair& pair = pairs.PairAt(p);
            const DutyCell& cell = pairs.CellOf(pair);
            advice.Entries.push_back({cell.Area, cell.Moment, pair.Teacher, 0});
        }
    }
    std::sort(advice.Entries.begin(), advice.Entries.end(), [](const OptimisedEntry& a, const OptimisedEntry& b) {
        return a.Area != b.Area ? a.Area < b.Area : a.Moment < b.Moment;
    });
    double extraMinutes = 0, largest = 0;
    for (int t : program.Teachers()) {
        const auto [count, minutes] = program.Needed(t, plan);
        if (count == 0 && minutes == 0)
            continue;
        const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        LimitRaise raise{t, teacher.DutyCountLimit, teacher.DutyCountLimit + count, teacher.DutyMinutesLimit,
            teacher.DutyMinutesLimit + minutes, 0, 0};
        raise.DutiesAfter = pairs.Load().DutyCount[static_cast<std::size_t>(t)];
        raise.MinutesAfter = pairs.Load().DutyMinutes[static_cast<std::size_t>(t)];
        for (int p : pairs.PairsOfTeacher(t)) {
            if (plan[static_cast<std::size_t>(p)] > 0.5) {
                ++raise.DutiesAfter;
                raise.MinutesAfter += pairs.MomentMinutes(pairs.CellOf(pairs.PairAt(p)).Moment);
            }
        }
        advice.Raises.push_back(raise);
        extraMinutes += minutes;
        largest = std::max(largest, static_cast<double>(minutes));
    }
    TSzkola raised = school;
    for (const LimitRaise& r : advice.Raises) {
        raised.Nauczle[static_cast<std::size_t>(r.Teacher)].DutyCountLimit = r.CountProposed;
        raised.Nauczle[static_cast<std::size_t>(r.Teacher)].DutyMinutesLimit = r.MinutesProposed;
    }
    JudgeEntries(raised, duty, advice.Entries);
    advice.Covered.Value = static_cast<double>(advice.Entries.size());
    advice.ExtraMinutes.Value = extraMinutes;
    advice.Teachers.Value = static_cast<double>(advice.Raises.size());
    advice.LargestRaise.Value = largest;
    for (OptimisedObjective* o : {&advice.Covered, &advice.ExtraMinutes, &advice.Teachers, &advice.LargestRaise}) {
        if (o->Proven) {
            o->Bound = o->Value;
            o->BoundKnown = true;
        }
    }
    advice.Seconds = elapsed();
    return advice;
}

int ApplyLimitAdvice(TSzkola& school, TDyzurowanie& duty, const LimitAdvice& advice)
{
    for (const LimitRaise& r : advice.Raises) {
        TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(r.Teacher)];
        teacher.DutyCountLimit = std::max(teacher.DutyCountLimit, r.CountProposed);
        teacher.DutyMinutesLimit = std::max(teacher.DutyMinutesLimit, r.MinutesProposed);
    }
    OptimiserResult result;
    result.Entries = advice.Entries;
    return ApplyOptimisedEntries(duty, result);
}
