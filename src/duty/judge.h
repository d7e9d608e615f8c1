#pragma once

#include "duty/candidate.h"
#include "duty/opcje.h"
#include "duty/presence.h"

#include <cstdint>

// The rule set of candidate evaluation, shared by the plain evaluation and the
// incremental one of automatic assignment; they differ only in how they find
// the facts. `Facts` answers, for one teacher and one cell:
//   Banned(), DutyCount(), CountLimit(), DutyMinutes(), MinutesLimit(),
//   MomentMinutes(), OnDutyAtMoment(), MomentIsLong(), LongBreakDutiesOnDay(),
//   Presence().
// The tests run in a fixed order and the first excluding one decides the
// reason, so facts past it are never asked for. Returns the strength; sets
// `reason` and `weak` only as a test notes something (the caller starts them
// at Reason::None and 0).
template <class Facts>
int JudgeCandidate(const Facts& facts, EvaluationMode mode, const TOpcje& options, std::int32_t& reason, std::uint8_t& weak)
{
    if (facts.Banned()) {
        reason = Reason::Banned;
        return -1;
    }
    if (!(facts.DutyCount() < facts.CountLimit())) {
        reason = Reason::CountLimitReached;
        return -1;
    }
    if (facts.MinutesLimit() < facts.DutyMinutes() + facts.MomentMinutes()) {
        reason = Reason::MinutesLimitReached;
        return -1;
    }
    // 10 for being under each limit.
    int strength = 20;
    if (facts.OnDutyAtMoment()) {
        reason = Reason::AlreadyOnDuty;
        return -1;
    }
    const bool automatic = mode == EvaluationMode::Automatic;
    if (facts.MomentIsLong() && facts.LongBreakDutiesOnDay() > 0) {
        reason = Reason::SecondLongBreak;
        if (automatic) {
            if (options.OneLongBreakPerDay())
                return -1;
        } else {
            strength = 0;
            weak = 1;
        }
    }
    const auto weakWith = [&](int why) {
        reason = why;
        weak = 1;
        return 0;
    };
    const int presence = facts.Presence();
    switch (presence) {
    case Presence::Absent:
        reason = Reason::NotAtSchool;
        return -1;
    case Presence::AreaWithoutRooms:
        return strength;
    case Presence::AfterOnlyElsewhere:
        return weakWith(Reason::ElsewhereMustComeEarlier);
    case Presence::BeforeOnlyElsewhere:
        return weakWith(Reason::ElsewhereMustStay);
    case Presence::BothElsewhere:
        return weakWith(Reason::ElsewhereInSchool);
    case Presence::AfterOnlyInArea:
        return automatic && options.BeforeLessonsAllowed() ? strength : weakWith(Reason::MustComeEarlier);
    case Presence::BeforeOnlyInArea:
        return automatic && options.AfterLessonsAllowed() ? strength : weakWith(Reason::MustStay);
    default:
        return strength + 10 * presence;
    }
}
