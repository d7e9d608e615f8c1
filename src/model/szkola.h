#pragma once

#include "model/dni.h"
#include "model/indices.h"
#include "model/nauczyciele.h"
#include "model/oddzialy.h"
#include "model/ogolne.h"
#include "model/przedmioty.h"
#include "model/sale.h"

#include <cstdint>

struct PlanFileReaders;
class TMerinZapis;

// The school as the timetable gives it: the week, the teachers, classes,
// subjects and rooms with the lesson timetable, and the general record.
// The objects are plain values; copies are deep.
class TSzkola {
public:
    TSzkola() = default;
    explicit TSzkola(TOgolne ogolne) : Ogolne(std::move(ogolne)) {}

    TDni Dni;
    TNauczle Nauczle;
    TOddzialy Oddzialy;
    TPrzedmioty Przedmioty;
    TSale Sale;
    TOgolne Ogolne;

    // Registers the readers of sections 0 to 4.
    void AddSectionReaders(PlanFileReaders& readers);
    // Writes sections 0 to 4 in their duty-plan form, each with its directory entry.
    void WriteSections(TMerinZapis& w) const;

    int TeacherCount() const { return static_cast<int>(Nauczle.Size()); }
    int ClassCount() const { return static_cast<int>(Oddzialy.Size()); }
    int RoomCount() const { return static_cast<int>(Sale.Size()); }
    int SubjectCount() const { return static_cast<int>(Przedmioty.Size()); }

    // Timetable queries. A slot is a lesson slot of the week; every index taken
    // from a list is checked, and a failed check gives NoIndex.
    bool TeacherHasLesson(int teacher, int slot) const;
    std::uint8_t TeacherRoomAt(int teacher, int slot) const;
    std::uint8_t RoomTeacherAt(int room, int slot) const;
    // Fills Ogolne.Scratch with every class once, each class group of the
    // subject replaced by its class with the most hours (with groups on).
    int TeachingUnits(int subject, bool groups);
    int TeacherSubjectHours(int teacher, int subject, bool groups);
    int TeacherWeeklyHours(int teacher, bool groups);

    bool operator==(const TSzkola& other) const;

private:
    // The first class a per-slot list of classes names at a slot, with the
    // class's subject and room lists there (null where there are none).
    struct ClassLessons {
        std::size_t Class = 0;
        const TUCharWektor* Subjects = nullptr;
        const TUCharWektor* Rooms = nullptr;
    };
    ClassLessons FirstClassAt(const TDysp& classesBySlot, int slot) const;
};
