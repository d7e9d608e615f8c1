#pragma once

#include <vector>

class TDyzurowanie;
class TSzkola;

// The duty plan carried onto a new lesson timetable by what things are, not
// where they stand in the lists: timetable programs list teachers and rooms
// alphabetically, so one new name shifts every later position.
//
//   moments   by (day, hour): name, minutes, long mark and colour kept;
//   rooms     by name, case folded as the room picker folds it;
//   teachers  by first name and surname, both; limits, bans per moment and
//             duties follow the teacher.
//
// Every kept duty is then judged again with its cell emptied, as automatic
// mode judges a candidate, and what no longer holds is reported.

// Where each thing of the old plan stands in the new timetable; -1 where it
// has no counterpart.
struct NameMatch {
    std::vector<int> Teacher; // per old teacher: the new teacher
    std::vector<int> Room; // per old room: the new room
    std::vector<int> OldMoment; // per new moment: the old moment of the same day and hour

    int NewTeacherOf(int oldTeacher) const;
};

// A new teacher who may be an old one under another surname: the same first
// name and the same classes in most lesson slots. Taken only when accepted.
struct RenameProposal {
    int OldTeacher = 0;
    int NewTeacher = 0;
    int SameSlots = 0; // slots where both teach the same classes
    int LessonSlots = 0; // the larger of their numbers of lesson slots

    bool operator==(const RenameProposal&) const = default;
};

// Why a duty of the old plan is not a duty that holds in the updated plan.
enum class BrokenCause {
    TeacherGone, // no teacher of that name in the new timetable: the cell is emptied
    MomentGone, // the new week has no such day and hour: the duty is gone
    Judged, // kept in its cell, but the evaluation no longer accepts it
};

struct BrokenDuty {
    int Area = 0;
    int Moment = -1; // in the new week; -1 when the moment is gone
    int OldMoment = -1; // in the old week; -1 for a duty judged on the updated plan alone
    int Teacher = -1; // in the new timetable; -1 when he is gone
    int OldTeacher = -1; // in the old timetable; -1 for a duty judged on the updated plan alone
    BrokenCause Cause = BrokenCause::Judged;
    int Reason = 11; // Judged: the evaluation's reason code (Reason::*)
    bool Weak = false; // Judged: a weak candidate rather than an excluded one

    bool operator==(const BrokenDuty&) const = default;
};

// A room of an area that the new timetable no longer has.
struct DroppedRoom {
    int Area = 0;
    int OldRoom = 0;

    bool operator==(const DroppedRoom&) const = default;
};

struct UpdateSettings {
    // Take every rename proposal (the user has seen them).
    bool AcceptRenames = false;
    // A weak candidate still holds his duty (the repair may enter weak ones).
    bool WeakToo = false;
};

struct UpdateReport {
    NameMatch Match;
    std::vector<RenameProposal> Proposals; // offered and not taken
    std::vector<RenameProposal> Renamed; // taken (AcceptRenames)
    std::vector<BrokenDuty> Broken; // old plan's order: moment by moment, areas in order
    std::vector<DroppedRoom> DroppedRooms;
    std::vector<int> GoneTeachers; // old teachers without a new one
    std::vector<int> NewTeachers; // new teachers without an old one: no limits yet
    int OldDuties = 0; // duties of the old plan
    int KeptDuties = 0; // duties in the updated plan (broken ones judged there included)

    // The cells of the updated plan a repair should look at: the duties
    // judged broken and the cells emptied of a gone teacher.
    std::vector<BrokenDuty> BrokenInPlan() const;
};

// Old and new positions by name and by (day, hour). Duplicate names pair in
// list order.
NameMatch MatchByNames(const TSzkola& oldSchool, const TSzkola& newSchool);

// Unmatched old teachers paired with unmatched new teachers of the same first
// name who teach the same classes in more than half of their lesson slots.
// Each teacher appears at most once; the best pairs first.
std::vector<RenameProposal> ProposeRenames(const TSzkola& oldSchool, const TSzkola& newSchool, const NameMatch& match);

// The old duty data carried onto `newSchool`, just read from the new
// timetable: its teachers' limits and bans are set from their old namesakes
// (new teachers get none), `duty` gets one moment and one table row per new
// slot, the old areas with their rooms found by name, the duties and entry
// bans of the same day, hour and area, and the old options. The old data
// need not match its week: only what it has is taken.
UpdateReport UpdateDutyPlan(const TSzkola& oldSchool, const TDyzurowanie& oldDuty, TSzkola& newSchool,
    TDyzurowanie& duty, const UpdateSettings& settings);

// Every duty of the plan judged with its own cell emptied, the others in
// place, by the evaluation in automatic mode; those that are no full
// candidate (with weakToo: neither full nor weak), areas in order within a
// moment. Needs DutyDataFits.
std::vector<BrokenDuty> JudgeDuties(const TSzkola& school, const TDyzurowanie& duty, bool weakToo);
