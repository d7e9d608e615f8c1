#pragma once

#include "schoolgen/seeded_random.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

class TSzkola;

// The changes a school makes to its lesson timetable during the year, as a
// timetable program would export the result: its lists stay in alphabetical
// order and every per-slot list stays consistent with the others.
enum class TimetableChange {
    TeacherAdded, // a new teacher, sorted into the alphabet, takes over one class from a busy colleague
    TeacherRemoved, // a teacher leaves; his lessons are gone from the timetable
    TeacherRenamed, // a teacher takes a double-barrelled surname; first name and lessons stay
    LessonsMoved, // two lesson hours of one day swap, for everybody
    RoomAdded, // a new room, without lessons yet, listed after its neighbour by name
    RoomRenamed, // a room with lessons gets another name
    DayShortened, // the last lesson hour of the longest day is gone
};

// Every change, in the order above.
std::span<const TimetableChange> AllTimetableChanges();
// "teacher-added", "teacher-removed", ...: the names kordat-gen takes.
std::string_view ChangeName(TimetableChange change);
std::optional<TimetableChange> ChangeNamed(std::string_view name);

// Applies one change to the school, chosen from `random`; returns what was
// done, in Polish (UTF-8), for the summary. `addedSurname` (UTF-8) names the
// added teacher; empty: "Adamczyk", who comes first in most schools.
std::string ApplyTimetableChange(TSzkola& school, TimetableChange change, SeededRandom& random,
    std::string_view addedSurname = {});
