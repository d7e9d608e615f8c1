/*
 * Keeps an undo history of the duty data and of the teachers' duty fields (the two limits and the
 * ban mark of each availability slot). The history is a list of captured states with a current
 * position. Each state shares, through shared pointers, any half that equals the state before it,
 * and each entry's byte count covers only what it does not share. Record adds a step after the
 * current one, dropping any redo steps, or widens the last step when the same group repeats; Trim
 * then drops the oldest states beyond the step or byte limits. Undo and Redo first record any
 * unrecorded change, then move the position and restore that state.
 */
#include "app/plan_history.h"

#include "model/cp1250.h"
#include "model/szkola.h"

#include <algorithm>

namespace {

// Each slot's mark is compared with its stored ban, and a different number of teachers or slots
// counts as a mismatch.
bool TeachersMatch(const TNauczle& teachers, const TeachersDutyFields& fields)
{
    if (teachers.Size() != fields.size())
        return false;
    for (std::size_t t = 0; t < fields.size(); ++t) {
        const TNaucz& teacher = teachers[t];
        const TeacherDutyFields& f = fields[t];
        if (teacher.DutyCountLimit != f.CountLimit || teacher.DutyMinutesLimit != f.MinutesLimit
            || teacher.Availability.Size() != f.Bans.size())
            return false;
        for (std::size_t s = 0; s < f.Bans.size(); ++s)
            if (teacher.Availability[s].Mark != f.Bans[s])
                return false;
    }
    return true;
}

// Copies exactly the fields TeachersMatch compares, so a fresh capture matches the school it came
// from.
TeachersDutyFields TeachersOf(const TNauczle& teachers)
{
    TeachersDutyFields fields(teachers.Size());
    for (std::size_t t = 0; t < fields.size(); ++t) {
        const TNaucz& teacher = teachers[t];
        TeacherDutyFields& f = fields[t];
        f.CountLimit = teacher.DutyCountLimit;
        f.MinutesLimit = teacher.DutyMinutesLimit;
        f.Bans.resize(teacher.Availability.Size());
        for (std::size_t s = 0; s < f.Bans.size(); ++s)
            f.Bans[s] = teacher.Availability[s].Mark;
    }
    return fields;
}

// An estimate rather than an exact size: string capacities and the lengths of room lists and duty
// rows are added to the fixed element sizes.
std::size_t DutyBytes(const TDyzurowanie& duty)
{
    std::size_t bytes = sizeof(TDyzurowanie);
    for (const TMoment& m : duty.Momenty)
        bytes += sizeof(TMoment) + m.Name.capacity();
    for (const TRejon& a : duty.Rejony)
        bytes += sizeof(TRejon) + a.Name.capacity() + a.Rooms.Size();
    for (int r = 0; r < duty.Dyzury.TableRows(); ++r)
        bytes += 32 + duty.Dyzury.Row(r).Size();
    return bytes;
}

std::size_t TeachersBytes(const TeachersDutyFields& teachers)
{
    std::size_t bytes = sizeof(TeachersDutyFields);
    for (const TeacherDutyFields& t : teachers)
        bytes += sizeof(TeacherDutyFields) + t.Bans.capacity();
    return bytes;
}

} // namespace

bool PlanState::Matches(const TSzkola& school, const TDyzurowanie& duty) const
{
    // A state missing either half matches nothing.
    return Duty && Teachers && *Duty == duty && TeachersMatch(school.Nauczle, *Teachers);
}

PlanState PlanState::Capture(const TSzkola& school, const TDyzurowanie& duty, const PlanState* previous)
{
    PlanState state;
    // Reusing an equal predecessor's pointer lets consecutive states share memory, and OwnBytes
    // then counts nothing for that half.
    if (previous && previous->Duty && *previous->Duty == duty)
        state.Duty = previous->Duty;
    else
        state.Duty = std::make_shared<const TDyzurowanie>(duty);
    if (previous && previous->Teachers && TeachersMatch(school.Nauczle, *previous->Teachers))
        state.Teachers = previous->Teachers;
    else
        state.Teachers = std::make_shared<const TeachersDutyFields>(TeachersOf(school.Nauczle));
    return state;
}

void PlanState::Restore(TSzkola& school, TDyzurowanie& duty) const
{
    // Relies on both halves being set, as Capture always sets them.
    duty = *Duty;
    // One history belongs to one timetable, so the teachers and their slots
    // are the ones captured; the bounds are kept all the same.
    const std::size_t teachers = std::min(school.Nauczle.Size(), Teachers->size());
    for (std::size_t t = 0; t < teachers; ++t) {
        TNaucz& teacher = school.Nauczle[t];
        const TeacherDutyFields& f = (*Teachers)[t];
        teacher.DutyCountLimit = f.CountLimit;
        teacher.DutyMinutesLimit = f.MinutesLimit;
        const std::size_t slots = std::min(teacher.Availability.Size(), f.Bans.size());
        for (std::size_t s = 0; s < slots; ++s)
            teacher.Availability[s].Mark = f.Bans[s];
    }
}

// Pointer identity decides here, not content, so each shared object is counted once in the running
// total.
std::size_t PlanHistory::OwnBytes(const PlanState& state, const PlanState* previous)
{
    std::size_t bytes = 0;
    if (!previous || state.Duty != previous->Duty)
        bytes += DutyBytes(*state.Duty);
    if (!previous || state.Teachers != previous->Teachers)
        bytes += TeachersBytes(*state.Teachers);
    return bytes;
}

void PlanHistory::Start(const TSzkola& school, const TDyzurowanie& duty)
{
    entries_.clear();
    Entry base;
    base.State = PlanState::Capture(school, duty, nullptr);
    base.Bytes = OwnBytes(base.State, nullptr);
    bytes_ = base.Bytes;
    entries_.push_back(std::move(base));
    current_ = 0;
    savedAt_ = 0;
    lastGroup_.clear();
}

bool PlanHistory::Record(const std::string& name, const std::string& group, const TSzkola& school,
                         const TDyzurowanie& duty)
{
    if (entries_.empty()) {
        // Nobody started the history, so the state before this change is
        // unknown: it starts here, and the plan counts as changed.
        Start(school, duty);
        savedAt_.reset();
        return false;
    }
    // Nothing differs from the current state, so no step is made and the caller learns nothing was
    // recorded.
    if (entries_[current_].State.Matches(school, duty))
        return false;
    DropRedo();
    // Repeated edits in one nonempty group fold into a single step. A step the plan was saved at
    // is never widened, so the saved position keeps the state it names. DropRedo has just run, so
    // the current step is the last entry.
    const bool grow = !group.empty() && group == lastGroup_ && current_ > 0 && savedAt_ != current_;
    lastGroup_ = group;
    if (grow) {
        Entry& step = entries_[current_];
        const PlanState& before = entries_[current_ - 1].State;
        bytes_ -= step.Bytes;
        if (before.Matches(school, duty)) {
            // Typed and taken back again: the step has nothing left to undo.
            entries_.pop_back();
            --current_;
            lastGroup_.clear();
            return true;
        }
        // The step is recaptured against its predecessor, so its sharing and byte count stay
        // relative to the state before it.
        step.State = PlanState::Capture(school, duty, &before);
        step.Bytes = OwnBytes(step.State, &before);
        bytes_ += step.Bytes;
        return true;
    }
    Entry step;
    step.Name = name;
    const PlanState& before = entries_[current_].State;
    step.State = PlanState::Capture(school, duty, &before);
    step.Bytes = OwnBytes(step.State, &before);
    bytes_ += step.Bytes;
    entries_.push_back(std::move(step));
    ++current_;
    Trim();
    return true;
}

void PlanHistory::DropRedo()
{
    // Entries after current_ are redo steps, which a new change makes unreachable.
    while (entries_.size() > current_ + 1) {
        bytes_ -= entries_.back().Bytes;
        entries_.pop_back();
    }
    // A saved position among the dropped steps no longer exists, so the plan then counts as
    // changed.
    if (savedAt_ && *savedAt_ > current_)
        savedAt_.reset();
}

void PlanHistory::Trim()
{
    // At least the base state and the newest step are always kept.
    while (entries_.size() > 2 && (entries_.size() - 1 > MaxSteps || bytes_ > MaxBytes)) {
        // Entry 1 counted only what it did not share with entry 0, so both counts are removed here
        // and the new oldest entry is counted again in full below.
        bytes_ -= entries_[0].Bytes + entries_[1].Bytes;
        entries_.pop_front();
        // The new oldest state now holds by itself what it shared.
        entries_[0].Bytes = OwnBytes(entries_[0].State, nullptr);
        entries_[0].Name.clear();
        bytes_ += entries_[0].Bytes;
        --current_;
        if (savedAt_)
            savedAt_ = *savedAt_ == 0 ? std::optional<std::size_t>{} : std::optional<std::size_t>{*savedAt_ - 1};
    }
}

// The undo name is the current entry's name, which is the change that undoing reverts.
std::string PlanHistory::UndoName() const { return CanUndo() ? entries_[current_].Name : std::string{}; }

std::string PlanHistory::RedoName() const { return CanRedo() ? entries_[current_ + 1].Name : std::string{}; }

bool PlanHistory::Undo(TSzkola& school, TDyzurowanie& duty)
{
    // A change made without Record is first stored as a step named Zmiana, so undo returns to the
    // state before it instead of losing it; this also drops the redo steps.
    if (!entries_.empty() && !entries_[current_].State.Matches(school, duty))
        Record(Utf8ToCp1250("Zmiana"), {}, school, duty);
    if (!CanUndo())
        return false;
    --current_;
    entries_[current_].State.Restore(school, duty);
    // Clearing the group keeps the next edit from widening a step the position has moved away
    // from.
    lastGroup_.clear();
    return true;
}

bool PlanHistory::Redo(TSzkola& school, TDyzurowanie& duty)
{
    // Recording an unrecorded change drops the steps Redo would move to.
    if (!entries_.empty() && !entries_[current_].State.Matches(school, duty))
        Record(Utf8ToCp1250("Zmiana"), {}, school, duty);
    if (!CanRedo())
        return false;
    ++current_;
    entries_[current_].State.Restore(school, duty);
    lastGroup_.clear();
    return true;
}

void PlanHistory::MarkSaved(const TSzkola& school, const TDyzurowanie& duty)
{
    if (entries_.empty())
        Start(school, duty);
    else if (!entries_[current_].State.Matches(school, duty))
        Record(Utf8ToCp1250("Zmiana"), {}, school, duty);
    // Recording first makes the saved position name a state equal to the plan as saved.
    savedAt_ = current_;
    lastGroup_.clear();
}
