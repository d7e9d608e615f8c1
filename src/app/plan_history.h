#pragma once

#include "duty/dyzurowanie.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSzkola;

// What the duty-plan commands change in a teacher: both limits and the duty
// ban of every slot. The rest of a teacher (names, the lessons of each slot)
// comes from the timetable and no command changes it.
struct TeacherDutyFields {
    std::int32_t CountLimit = 0;
    std::int32_t MinutesLimit = 0;
    std::vector<std::uint8_t> Bans; // per slot, the ban mark

    bool operator==(const TeacherDutyFields&) const = default;
};
using TeachersDutyFields = std::vector<TeacherDutyFields>;

// The plan's data as one state of the history: the duty data (moments,
// areas, duty table, options) and the teachers' duty fields. The two parts
// are shared, read-only, between states that did not change them, so a step
// that changes only the duty table costs one copy of the duty data.
struct PlanState {
    std::shared_ptr<const TDyzurowanie> Duty;
    std::shared_ptr<const TeachersDutyFields> Teachers;

    // Whether `school` and `duty` hold exactly this state.
    bool Matches(const TSzkola& school, const TDyzurowanie& duty) const;
    // The state of `school` and `duty`; parts equal to `previous`'s are shared.
    static PlanState Capture(const TSzkola& school, const TDyzurowanie& duty, const PlanState* previous);
    // Writes the state back; the objects keep their addresses, so references
    // to them (the assignment's, a table's) stay valid.
    void Restore(TSzkola& school, TDyzurowanie& duty) const;
};

// The undo history of one open plan: a line of states, each step named after
// the command that made it, with the current position and the state last
// saved or loaded. Steps are whole states of the plan's data (tens of
// kilobytes for a large school), compared and copied in well under a
// millisecond, so a command needs no inverse of its own: it changes the
// data and the document records what changed.
//
// The history keeps the newest steps: at most MaxSteps, and fewer only when
// they would need more than MaxBytes (a large school's steps are a few tens
// of kilobytes, so 200 steps take a few megabytes).
class PlanHistory {
public:
    static constexpr std::size_t MaxSteps = 1000;
    static constexpr std::size_t MaxBytes = 64u << 20;

    // A new history whose only state is the current one, saved.
    void Start(const TSzkola& school, const TDyzurowanie& duty);
    bool Started() const { return !entries_.empty(); }

    // Records the change since the current state as one step named `name`
    // (Windows-1250), dropping the steps that could be redone; nothing when
    // the data did not change. A step of the same non-empty `group` as the
    // step just recorded joins it (the digits typed into one cell), unless an
    // undo, a redo or a save came between. Returns whether a step was made
    // or grown. Without a started history the history starts here, unsaved.
    bool Record(const std::string& name, const std::string& group, const TSzkola& school,
                const TDyzurowanie& duty);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < entries_.size(); }
    // The names of the step an undo (a redo) would take back (make again).
    std::string UndoName() const;
    std::string RedoName() const;

    // Steps back (forward) one step and writes that state into the data.
    // False, with nothing changed, when there is none. Data changed since the
    // last record is recorded first ("Zmiana"), so an undo never loses it.
    bool Undo(TSzkola& school, TDyzurowanie& duty);
    bool Redo(TSzkola& school, TDyzurowanie& duty);

    // `school` and `duty` were saved: they become the saved state. Data
    // changed since the last record is recorded first ("Zmiana"), so the
    // saved state is what the file holds and an undo back to it is right to
    // call the plan unmodified.
    void MarkSaved(const TSzkola& school, const TDyzurowanie& duty);
    // No state of the history is the one in the file (a plan restored from
    // a recovery copy).
    void ForgetSavePoint() { savedAt_.reset(); }
    // Whether the current state differs from the one last saved or loaded.
    bool Modified() const { return savedAt_ != current_; }

    std::size_t StepCount() const { return entries_.empty() ? 0 : entries_.size() - 1; }
    std::size_t Position() const { return current_; }
    // The memory the states hold, as counted against MaxBytes.
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::string Name;
        PlanState State;
        std::size_t Bytes = 0; // what this state holds that the one before it does not
    };

    void DropRedo();
    void Trim();
    static std::size_t OwnBytes(const PlanState& state, const PlanState* previous);

    std::deque<Entry> entries_; // entries_[0] is the oldest state kept, no step
    std::size_t current_ = 0;
    // The saved state's entry; none when it was dropped or never recorded.
    std::optional<std::size_t> savedAt_;
    std::string lastGroup_; // the group the current step may still grow in
    std::size_t bytes_ = 0;
};
