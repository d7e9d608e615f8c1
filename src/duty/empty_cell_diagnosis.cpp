/*
 * Explains why open duty cells stay empty, and whether the teachers' remaining minutes could fill
 * them. For each cell, every other teacher is judged once per exclusion rule through OneRuleFacts,
 * which gives JudgeCandidate the real facts of that rule only and passing values for the rest. The
 * full evaluation then judges him once more to count full and weak candidates. DiagnoseEmptyCells
 * computes the load once and diagnoses each open cell with it. It then sums, per day and over the
 * week, the minutes the open cells need against what each teacher's minutes limit and presence
 * could still give.
 */
#include "duty/empty_cell_diagnosis.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/evaluation.h"
#include "duty/judge.h"
#include "duty/presence.h"
#include "model/szkola.h"

#include <algorithm>

namespace {

// The facts of one teacher for one cell with every rule but one made to
// pass, so the rules themselves (JudgeCandidate) tell whether that one rule
// excludes him.
class OneRuleFacts {
public:
    // Holds references to the school, the duty data and the load, which must outlive the object;
    // the teacher is looked up in school.Nauczle once here.
    OneRuleFacts(const TSzkola& school, const TDyzurowanie& duty, const TeacherLoad& load, int teacher, int area,
        int moment, int rule)
        : school_(school), duty_(duty), load_(load), teacher_(school.Nauczle[static_cast<std::size_t>(teacher)]),
          t_(teacher), a_(area), m_(moment), rule_(rule)
    {
    }

    // Each fact below gives the real value only under its own rule. Otherwise it gives a neutral
    // value: no ban, count 0 against limit 1, not on duty, no long-break duties, present on both
    // sides.
    bool Banned() const { return rule_ == ExclusionRule::Ban && BannedAt(teacher_, m_); }
    int DutyCount() const { return rule_ == ExclusionRule::CountLimit ? load_.DutyCount[static_cast<std::size_t>(t_)] : 0; }
    int CountLimit() const { return rule_ == ExclusionRule::CountLimit ? teacher_.DutyCountLimit : 1; }
    int DutyMinutes() const
    {
        return rule_ == ExclusionRule::MinutesLimit ? load_.DutyMinutes[static_cast<std::size_t>(t_)] : 0;
    }
    // Outside its rule the limit equals this moment's minutes, so 0 minutes served plus this
    // moment exactly reaches it.
    int MinutesLimit() const { return rule_ == ExclusionRule::MinutesLimit ? teacher_.DutyMinutesLimit : MomentMinutes(); }
    int MomentMinutes() const { return duty_.Momenty[static_cast<std::size_t>(m_)].Minutes; }
    bool OnDutyAtMoment() const { return rule_ == ExclusionRule::OnDuty && OnDutyAt(duty_, t_, m_); }
    // The moment's length and whether it is long stay real under every rule; only the facts that
    // can exclude are neutralised.
    bool MomentIsLong() const { return duty_.Momenty[static_cast<std::size_t>(m_)].IsLong(); }
    int LongBreakDutiesOnDay() const
    {
        // The global function is named explicitly because this member shadows it.
        return rule_ == ExclusionRule::LongBreak ? ::LongBreakDutiesOnDay(school_, duty_, t_, m_) : 0;
    }
    int Presence() const
    {
        return rule_ == ExclusionRule::Absent ? ClassifyPresence(school_, duty_, t_, a_, m_) : Presence::BothInArea;
    }

private:
    const TSzkola& school_;
    const TDyzurowanie& duty_;
    const TeacherLoad& load_;
    const TNaucz& teacher_;
    int t_;
    int a_;
    int m_;
    int rule_;
};

CellDiagnosis Diagnose(const TSzkola& school, const TDyzurowanie& duty, const TeacherLoad& load, int area, int moment)
{
    CellDiagnosis d;
    d.Cell = {area, moment};
    // The teacher already in the cell is not a candidate for it and is not counted in Teachers.
    const int current = duty.Dyzury.Get(area, moment);
    const int teachers = CandidateTeacherCount(school);
    for (int t = 0; t < teachers; ++t) {
        if (t == current)
            continue;
        ++d.Teachers;
        // One judgement per rule, each with only that rule's facts real, so a teacher excluded by
        // several rules adds to several counters.
        for (int rule = 0; rule < ExclusionRule::Count; ++rule) {
            std::int32_t reason = Reason::None;
            std::uint8_t weak = 0;
            const OneRuleFacts facts(school, duty, load, t, area, moment, rule);
            // A negative result counts as exclusion; the reason and weak flag are discarded.
            if (JudgeCandidate(facts, EvaluationMode::Automatic, duty.Opcje, reason, weak) < 0)
                ++d.Excluded[static_cast<std::size_t>(rule)];
        }
        TPozycjaListy entry;
        // The full evaluation uses all facts at once with the table's load. EntryStatus 1 counts
        // as full and 0 as weak; any other status counts as neither.
        entry.Strength = EvaluateCandidate(school, duty, t, area, moment, load.DutyCount[static_cast<std::size_t>(t)],
            load.DutyMinutes[static_cast<std::size_t>(t)], EvaluationMode::Automatic, entry.Reason, entry.Weak);
        const int status = EntryStatus(entry);
        d.Full += status == 1 ? 1 : 0;
        d.Weak += status == 0 ? 1 : 0;
    }
    return d;
}

} // namespace

CellDiagnosis DiagnoseCell(const TSzkola& school, const TDyzurowanie& duty, int area, int moment)
{
    TeacherLoad load;
    ComputeTeacherLoad(school, duty, load);
    return Diagnose(school, duty, load, area, moment);
}

PlanDiagnosis DiagnoseEmptyCells(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection)
{
    PlanDiagnosis plan;
    // A mismatched table gives an empty diagnosis instead of indexing moments or rows out of
    // range.
    if (!DutyDataFits(school, duty))
        return plan;
    TeacherLoad load;
    ComputeTeacherLoad(school, duty, load);
    // One load serves every cell, so each diagnosis judges against the table as it is, not against
    // cells considered earlier in the loop.
    const std::vector<DutyCell> cells = OpenCells(school, duty, selection);
    for (const DutyCell& c : cells)
        plan.Cells.push_back(Diagnose(school, duty, load, c.Area, c.Moment));

    const int days = school.Dni.DayCount();
    plan.Days.resize(static_cast<std::size_t>(days));
    // The moments with open cells, once each.
    std::vector<char> openMoment(static_cast<std::size_t>(duty.MomentCount()), 0);
    for (const DutyCell& c : cells) {
        // Each open cell adds its moment's minutes to its day and to the total; two open cells at
        // one 10-minute moment need 20.
        const int minutes = duty.Momenty[static_cast<std::size_t>(c.Moment)].Minutes;
        plan.Days[static_cast<std::size_t>(school.Dni.DayHourOf(c.Moment).first)].Needed += minutes;
        plan.Total.Needed += minutes;
        openMoment[static_cast<std::size_t>(c.Moment)] = 1;
    }
    const int teachers = CandidateTeacherCount(school);
    for (int t = 0; t < teachers; ++t) {
        const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        // A teacher over his limit adds 0, not a negative amount. For example, limit 60 with 75
        // served gives 0; the sum is taken in long long.
        const long long minutesLeft
            = std::max(0LL, static_cast<long long>(teacher.DutyMinutesLimit) - load.DutyMinutes[static_cast<std::size_t>(t)]);
        const long long dutiesLeft
            = std::max(0LL, static_cast<long long>(teacher.DutyCountLimit) - load.DutyCount[static_cast<std::size_t>(t)]);
        plan.Total.Allowed += minutesLeft;
        plan.DutiesLeft += dutiesLeft;
        std::vector<long long> couldGive(static_cast<std::size_t>(days), 0);
        // Only moments with an open cell count, and only where the teacher is neither banned nor
        // already on duty. Each such moment counts once even with several open cells, since he can
        // take one cell per moment.
        for (int m = 0; m < duty.MomentCount(); ++m) {
            if (!openMoment[static_cast<std::size_t>(m)] || BannedAt(teacher, m) || OnDutyAt(duty, t, m))
                continue;
            // Whether he is at school around the break does not depend on
            // the area; a moment with an open cell has area 0.
            if (ClassifyPresence(school, duty, t, 0, m) != Presence::Absent)
                couldGive[static_cast<std::size_t>(school.Dni.DayHourOf(m).first)] += duty.Momenty[static_cast<std::size_t>(m)].Minutes;
        }
        for (int d = 0; d < days; ++d)
            plan.Days[static_cast<std::size_t>(d)].Allowed += std::min(minutesLeft, couldGive[static_cast<std::size_t>(d)]);
    }
    return plan;
}
