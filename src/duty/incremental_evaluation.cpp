/*
 * Applies the same candidate rules as the plain evaluation, but from tables built once in the
 * constructor: per-moment facts, per-area room sets, and a moment-by-teacher grid of bans, lessons
 * and lesson rooms. The constructor then replays the current table through AddDuty to seed the
 * running loads, the duties per moment and the long-break duties per day. CellChanged keeps these
 * current by removing the old teacher and adding the new one. Facts reads the tables for one
 * teacher and cell, so Evaluate and BestFullCandidate cost a constant amount per teacher.
 */
#include "duty/incremental_evaluation.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/evaluation.h"
#include "duty/judge.h"
#include "duty/presence.h"
#include "model/indices.h"
#include "model/szkola.h"

#include <algorithm>

// The facts of one teacher for one cell, read from the kept tables.
class IncrementalEvaluation::Facts {
public:
    Facts(const IncrementalEvaluation& e, const MomentFacts& moment, int teacher, int area, int m)
        : e_(e), moment_(moment), t_(teacher), a_(area), m_(m)
    {
    }

    bool Banned() const { return e_.slots_[e_.SlotIndex(m_, t_)].Banned; }
    int DutyCount() const { return e_.dutyCount_[static_cast<std::size_t>(t_)]; }
    int CountLimit() const { return e_.countLimit_[static_cast<std::size_t>(t_)]; }
    int DutyMinutes() const { return e_.dutyMinutes_[static_cast<std::size_t>(t_)]; }
    int MinutesLimit() const { return e_.minutesLimit_[static_cast<std::size_t>(t_)]; }
    int MomentMinutes() const { return moment_.Minutes; }
    bool OnDutyAtMoment() const { return e_.dutiesAtMoment_[e_.SlotIndex(m_, t_)] > 0; }
    bool MomentIsLong() const { return moment_.Long; }
    int LongBreakDutiesOnDay() const
    {
        // Row-major [teacher][day]; e.g. teacher 3 on day 2 with 5 days is index 3*5+2 = 17.
        return e_.longDutiesOnDay_[static_cast<std::size_t>(t_) * static_cast<std::size_t>(e_.days_)
            + static_cast<std::size_t>(moment_.Day)];
    }
    int Presence() const { return e_.Presence(t_, a_, m_); }

private:
    const IncrementalEvaluation& e_;
    const MomentFacts& moment_;
    int t_;
    int a_;
    int m_;
};

IncrementalEvaluation::IncrementalEvaluation(const TSzkola& school, const TDyzurowanie& duty)
    : school_(school), duty_(duty), teachers_(school.TeacherCount()), candidates_(CandidateTeacherCount(school)),
      days_(std::max(school.Dni.DayCount(), 1))
{
    const int momentCount = duty.MomentCount();
    moments_.resize(static_cast<std::size_t>(momentCount));
    for (int m = 0; m < momentCount; ++m) {
        MomentFacts& f = moments_[static_cast<std::size_t>(m)];
        const TMoment& moment = duty.Momenty[static_cast<std::size_t>(m)];
        f.Minutes = moment.Minutes;
        f.Long = moment.IsLong();
        f.Day = school.Dni.DayHourOf(m).first;
        // Presence uses these flags so that a lesson on the previous day, or past the last moment,
        // never counts as before or after.
        f.PreviousSameDay = m > 0 && school.Dni.DayHourOf(m - 1).first == f.Day;
        f.NextSameDay = m + 1 < momentCount && school.Dni.DayHourOf(m + 1).first == f.Day;
    }

    areas_.resize(duty.Rejony.Size());
    for (std::size_t a = 0; a < areas_.size(); ++a) {
        // An area without rooms is flagged on its own because Presence then skips the room tests
        // entirely.
        areas_[a].HasRooms = !duty.Rejony[a].Rooms.Empty();
        for (std::uint8_t room : duty.Rejony[a].Rooms)
            areas_[a].Rooms.set(room);
    }

    // Slots cover only the candidate teachers, while dutyCount_ and dutyMinutes_ below cover every
    // teacher.
    slots_.resize(static_cast<std::size_t>(momentCount) * static_cast<std::size_t>(candidates_));
    for (int m = 0; m < momentCount; ++m) {
        for (int t = 0; t < candidates_; ++t) {
            TeacherSlot& s = slots_[SlotIndex(m, t)];
            s.Banned = BannedAt(school.Nauczle[static_cast<std::size_t>(t)], m);
            s.Lesson = school.TeacherHasLesson(t, m);
            s.Room = LessonRoomAt(school, t, m);
        }
    }

    for (const TNaucz& t : school.Nauczle) {
        countLimit_.push_back(t.DutyCountLimit);
        minutesLimit_.push_back(t.DutyMinutesLimit);
    }
    dutyCount_.assign(static_cast<std::size_t>(teachers_), 0);
    dutyMinutes_.assign(static_cast<std::size_t>(teachers_), 0);
    dutiesAtMoment_.assign(slots_.size(), 0);
    longDutiesOnDay_.assign(static_cast<std::size_t>(candidates_) * static_cast<std::size_t>(days_), 0);
    const int areaCount = duty.AreaCount();
    for (int m = 0; m < momentCount; ++m) {
        for (int a = 0; a < areaCount; ++a) {
            const std::uint8_t v = duty.Dyzury.Get(a, m);
            // Replaying every filled cell through AddDuty gives the counts CellChanged would build
            // one change at a time; values that are not a teacher number are skipped.
            if (IsTeacherValue(v, teachers_))
                AddDuty(v, m, +1);
        }
    }
}

void IncrementalEvaluation::AddDuty(int teacher, int moment, int sign)
{
    const MomentFacts& f = moments_[static_cast<std::size_t>(moment)];
    dutyCount_[static_cast<std::size_t>(teacher)] += sign;
    dutyMinutes_[static_cast<std::size_t>(teacher)] += sign * f.Minutes;
    int& held = dutiesAtMoment_[SlotIndex(moment, teacher)];
    // The long-break count sees a moment once, however many areas he holds in it.
    const bool wasOnDuty = held > 0;
    held += sign;
    const bool isOnDuty = held > 0;
    // Only a change between zero and non-zero moves the day count: taking two areas at a long
    // moment goes 0→1 (+1) then 1→2 (no change), and dropping one goes 2→1 (no change).
    if (f.Long && wasOnDuty != isOnDuty)
        longDutiesOnDay_[static_cast<std::size_t>(teacher) * static_cast<std::size_t>(days_) + static_cast<std::size_t>(f.Day)] += sign;
}

void IncrementalEvaluation::CellChanged(int area, int moment, std::uint8_t previous, std::uint8_t value)
{
    // Out-of-range cells leave the counts untouched; the old teacher is removed before the new one
    // is added, so a value equal to previous cancels out.
    if (area < 0 || area >= duty_.AreaCount() || moment < 0 || moment >= static_cast<int>(moments_.size()))
        return;
    if (IsTeacherValue(previous, teachers_))
        AddDuty(previous, moment, -1);
    if (IsTeacherValue(value, teachers_))
        AddDuty(value, moment, +1);
}

int IncrementalEvaluation::Presence(int teacher, int area, int moment) const
{
    const TeacherSlot& now = slots_[SlotIndex(moment, teacher)];
    const MomentFacts& f = moments_[static_cast<std::size_t>(moment)];
    // previous stays null without a same-day earlier moment; the moment - 1 reads below need
    // inBefore, so they are reached only when previous exists.
    const TeacherSlot* previous = f.PreviousSameDay ? &slots_[SlotIndex(moment - 1, teacher)] : nullptr;
    const bool before = previous && previous->Lesson;
    const bool after = now.Lesson;
    if (!before && !after)
        return Presence::Absent;
    const AreaFacts& rooms = areas_[static_cast<std::size_t>(area)];
    if (!rooms.HasRooms)
        return Presence::AreaWithoutRooms;

    // A lesson whose room is NoIndex is never tested against the set, so it counts as outside the
    // area.
    const bool inBefore = before && previous->Room != NoIndex && rooms.Rooms.test(previous->Room);
    const bool inAfter = after && now.Room != NoIndex && rooms.Rooms.test(now.Room);
    // The neighbouring duties matter only when both lessons are in the area.
    const bool both = inBefore && inAfter;
    const bool onBefore = both && duty_.Dyzury.Get(area, moment - 1) == teacher;
    // NextSameDay guards the read of moment + 1, so the last moment of a day never looks into the
    // next day.
    const bool onAfter = both && f.NextSameDay && duty_.Dyzury.Get(area, moment + 1) == teacher;
    return PresenceClassOf({before, after, inBefore, inAfter, onBefore, onAfter});
}

void IncrementalEvaluation::Evaluate(int area, int moment, EvaluationMode mode, TListaWariantow& list, TeacherLoad& load)
{
    list.Entries.clear();
    list.Moment = moment;
    list.Area = area;
    // The load is copied from the kept counts instead of rebuilt; the maxima start at -1, so with
    // no teachers they stay -1.
    load.DutyCount = dutyCount_;
    load.DutyMinutes = dutyMinutes_;
    load.MaxCount = -1;
    load.MaxMinutes = -1;
    for (int t = 0; t < teachers_; ++t) {
        load.MaxCount = std::max(load.MaxCount, dutyCount_[static_cast<std::size_t>(t)]);
        load.MaxMinutes = std::max(load.MaxMinutes, dutyMinutes_[static_cast<std::size_t>(t)]);
    }

    const MomentFacts& f = moments_[static_cast<std::size_t>(moment)];
    const int current = duty_.Dyzury.Get(area, moment);
    list.Entries.reserve(static_cast<std::size_t>(candidates_));
    // Only the first candidates_ teachers are judged, in index order, skipping the cell's own
    // teacher, so the list matches EvaluateCell's.
    for (int t = 0; t < candidates_; ++t) {
        if (t == current)
            continue;
        TPozycjaListy entry;
        entry.Teacher = static_cast<std::uint8_t>(t);
        entry.Strength = JudgeCandidate(Facts(*this, f, t, area, moment), mode, duty_.Opcje, entry.Reason, entry.Weak);
        list.Entries.push_back(entry);
    }
}

// Flattened: the rules and the facts are inlined into the one loop over the
// teachers, which is what a whole-table fill spends its time in.
[[gnu::flatten]] int IncrementalEvaluation::BestFullCandidate(int area, int moment) const
{
    const MomentFacts& f = moments_[static_cast<std::size_t>(moment)];
    const int current = duty_.Dyzury.Get(area, moment);
    int best = -1;
    int bestKey = -1;
    for (int t = 0; t < candidates_; ++t) {
        if (t == current)
            continue;
        std::int32_t reason = Reason::None;
        std::uint8_t weak = 0;
        const int strength = JudgeCandidate(Facts(*this, f, t, area, moment), EvaluationMode::Automatic, duty_.Opcje, reason, weak);
        // Excluded candidates (negative strength) and weak ones are never picked.
        if (strength < 0 || weak != 0)
            continue;
        // Ranked by higher strength, then the smaller reason; among equals the
        // list keeps teacher order, so the earlier teacher keeps the place.
        const int key = strength * 16 + (Reason::None - reason);
        // E.g. strength 20 with no reason noted gives key 320; best stays -1 when no teacher
        // qualifies.
        if (key > bestKey) {
            bestKey = key;
            best = t;
        }
    }
    return best;
}
