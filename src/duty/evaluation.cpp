/*
 * Judges candidates for a duty cell by reading the school and the duty table directly each time a
 * fact is asked. ModelFacts wraps one teacher, area and moment and answers the questions
 * JudgeCandidate asks. Its duty count and minutes come from a load computed by ComputeTeacherLoad.
 * EvaluateCell clears the list, rebuilds that load from the whole table, then judges every
 * candidate teacher except the cell's current one, in index order. Nothing is cached, so each call
 * reflects the table as it stands.
 */
#include "duty/evaluation.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/judge.h"
#include "duty/presence.h"
#include "model/indices.h"
#include "model/szkola.h"

#include <algorithm>

namespace {

// Every fact asked of the model as it is, at the moment it is asked.
class ModelFacts {
public:
    // Members are references, so the school and the duty table must outlive the object; teacher
    // and moment index the vectors unchecked and must be valid.
    ModelFacts(const TSzkola& school, const TDyzurowanie& duty, int teacher, int area, int moment, int dutyCount, int dutyMinutes)
        : school_(school), duty_(duty), teacher_(school.Nauczle[static_cast<std::size_t>(teacher)]),
          moment_(duty.Momenty[static_cast<std::size_t>(moment)]), t_(teacher), a_(area), m_(moment), count_(dutyCount),
          minutes_(dutyMinutes)
    {
    }

    bool Banned() const { return BannedAt(teacher_, m_); }
    int DutyCount() const { return count_; }
    int CountLimit() const { return teacher_.DutyCountLimit; }
    int DutyMinutes() const { return minutes_; }
    int MinutesLimit() const { return teacher_.DutyMinutesLimit; }
    int MomentMinutes() const { return moment_.Minutes; }
    bool OnDutyAtMoment() const { return OnDutyAt(duty_, t_, m_); }
    bool MomentIsLong() const { return moment_.IsLong(); }
    // The leading :: calls the free function of the same name rather than this member.
    int LongBreakDutiesOnDay() const { return ::LongBreakDutiesOnDay(school_, duty_, t_, m_); }
    int Presence() const { return ClassifyPresence(school_, duty_, t_, a_, m_); }

private:
    const TSzkola& school_;
    const TDyzurowanie& duty_;
    const TNaucz& teacher_;
    const TMoment& moment_;
    int t_;
    int a_;
    int m_;
    int count_;
    int minutes_;
};

} // namespace

int EvaluateCandidate(const TSzkola& school, const TDyzurowanie& duty, int teacher, int area, int moment, int dutyCount,
    int dutyMinutes, EvaluationMode mode, std::int32_t& reason, std::uint8_t& weak)
{
    const ModelFacts facts(school, duty, teacher, area, moment, dutyCount, dutyMinutes);
    return JudgeCandidate(facts, mode, duty.Opcje, reason, weak);
}

int CandidateTeacherCount(const TSzkola& school)
{
    // Capping at NoIndex keeps every candidate's number small enough for the one-byte Teacher
    // field of an entry.
    return std::min(school.TeacherCount(), static_cast<int>(NoIndex));
}

void EvaluateCell(const TSzkola& school, const TDyzurowanie& duty, int area, int moment, EvaluationMode mode,
    TListaWariantow& list, TeacherLoad& load)
{
    list.Entries.clear();
    list.Moment = moment;
    list.Area = area;
    // Rebuilt from the whole table on every call, so counts match the table now, and the caller
    // gets the filled load back.
    ComputeTeacherLoad(school, duty, load);
    const int current = duty.Dyzury.Get(area, moment);
    const int teachers = CandidateTeacherCount(school);
    for (int t = 0; t < teachers; ++t) {
        // The teacher already in the cell is not offered as his own replacement.
        if (t == current)
            continue;
        TPozycjaListy entry;
        entry.Teacher = static_cast<std::uint8_t>(t);
        entry.Reason = Reason::None;
        entry.Weak = 0;
        entry.Strength = EvaluateCandidate(school, duty, t, area, moment, load.DutyCount[static_cast<std::size_t>(t)],
            load.DutyMinutes[static_cast<std::size_t>(t)], mode, entry.Reason, entry.Weak);
        list.Entries.push_back(entry);
    }
}
