/*
 * Connects sections 0 to 4 of a plan file to the school's lists and answers timetable questions
 * from them. The lists refer to each other by byte index: a teacher's or room's availability names
 * classes per slot, a class's per-slot subject and room lists run in parallel, and a subject's
 * teaching row gives hours and teacher per class. Each index taken from a list is range-checked
 * before use. The hour totals share Ogolne.Scratch: TeachingUnits fills it and TeacherSubjectHours
 * reads it straight after.
 */
#include "model/szkola.h"

#include "model/indices.h"
#include "model/plan_file.h"
#include "model/plan_writer.h"

namespace {

// The hours and teacher of a subject's cell for a class; a class beyond the
// row counts as no hours and no teacher.
TOczkoProg CellOf(const TPrzedm& subject, std::size_t cls)
{
    return cls < subject.TeachingRow.Size() ? subject.TeachingRow[cls] : TOczkoProg{};
}

} // namespace

void TSzkola::AddSectionReaders(PlanFileReaders& readers)
{
    // Sizes are taken when each reader runs, not when it is registered, so the week must be read
    // before sections 1 to 3 and the classes before section 4; the readers capture this, so the
    // school must outlive them.
    readers.Sections[0] = [this](TMerinOdczyt& r, int kind) { Dni.Read(r, kind); };
    readers.Sections[1] = [this](TMerinOdczyt& r, int kind) { Nauczle.Read(r, kind, Dni.SlotCount()); };
    readers.Sections[2] = [this](TMerinOdczyt& r, int kind) { Oddzialy.Read(r, kind, Dni.SlotCount()); };
    readers.Sections[3] = [this](TMerinOdczyt& r, int kind) { Sale.Read(r, kind, Dni.SlotCount()); };
    readers.Sections[4] = [this](TMerinOdczyt& r, int kind) { Przedmioty.Read(r, kind, ClassCount()); };
}

void TSzkola::WriteSections(TMerinZapis& w) const
{
    w.BeginSection(0);
    Dni.Write(w);
    w.BeginSection(1);
    Nauczle.Write(w);
    w.BeginSection(2);
    Oddzialy.Write(w);
    w.BeginSection(3);
    Sale.Write(w);
    w.BeginSection(4);
    Przedmioty.Write(w);
}

bool TSzkola::TeacherHasLesson(int teacher, int slot) const
{
    if (teacher < 0 || teacher >= TeacherCount())
        return false;
    // A null list for the slot counts as no lesson.
    const TUCharWektor* classes = SlotList(Nauczle[static_cast<std::size_t>(teacher)].Availability, slot);
    return classes && !classes->Empty();
}

std::uint8_t TSzkola::TeacherRoomAt(int teacher, int slot) const
{
    if (teacher < 0 || teacher >= TeacherCount())
        return NoIndex;
    // Only the first class the teacher has at the slot is looked at.
    const ClassLessons lessons = FirstClassAt(Nauczle[static_cast<std::size_t>(teacher)].Availability, slot);
    if (!lessons.Subjects)
        return NoIndex;
    for (std::size_t i = 0; i < lessons.Subjects->Size(); ++i) {
        const std::size_t j = (*lessons.Subjects)[i];
        if (j >= Przedmioty.Size())
            continue;
        // The room sits at the subject's position in the class's parallel room list: subjects {5,
        // 9}, rooms {2, 7}, this teacher teaching subject 9 to the class gives room 7.
        if (CellOf(Przedmioty[j], lessons.Class).Teacher == teacher)
            return (lessons.Rooms && i < lessons.Rooms->Size()) ? (*lessons.Rooms)[i] : NoIndex;
    }
    return NoIndex;
}

std::uint8_t TSzkola::RoomTeacherAt(int room, int slot) const
{
    if (room < 0 || room >= RoomCount())
        return NoIndex;
    const ClassLessons lessons = FirstClassAt(Sale[static_cast<std::size_t>(room)].Availability, slot);
    if (!lessons.Subjects || !lessons.Rooms)
        return NoIndex;
    for (std::size_t i = 0; i < lessons.Subjects->Size(); ++i) {
        // Positions holding another room are skipped; the first matching subject whose teacher
        // index is valid gives the answer.
        if (i >= lessons.Rooms->Size() || (*lessons.Rooms)[i] != room)
            continue;
        const std::size_t j = (*lessons.Subjects)[i];
        if (j >= Przedmioty.Size())
            continue;
        const std::uint8_t t = CellOf(Przedmioty[j], lessons.Class).Teacher;
        if (t < TeacherCount())
            return t;
    }
    return NoIndex;
}

TSzkola::ClassLessons TSzkola::FirstClassAt(const TDysp& classesBySlot, int slot) const
{
    const TUCharWektor* classes = SlotList(classesBySlot, slot);
    // An empty list or a class index beyond the classes gives the default value, with both list
    // pointers null.
    if (!classes || classes->Empty() || (*classes)[0] >= Oddzialy.Size())
        return {};
    const std::size_t c = (*classes)[0];
    return {c, SlotList(Oddzialy[c].Subjects, slot), SlotList(Oddzialy[c].Rooms, slot)};
}

int TSzkola::TeachingUnits(int subject, bool groups)
{
    // The result is left in Scratch for the caller; earlier contents are overwritten.
    TUCharWektor& units = Ogolne.Scratch;
    units.Resize(static_cast<std::size_t>(ClassCount()));
    for (std::size_t c = 0; c < units.Size(); ++c)
        units[c] = static_cast<std::uint8_t>(c);
    if (groups && subject >= 0 && subject < SubjectCount()) {
        const TPrzedm& s = Przedmioty[static_cast<std::size_t>(subject)];
        // Each non-empty group collapses to one unit: its classes are removed and the one with the
        // most hours (the first on ties) is appended. Classes 0 to 3 with group {1, 2} of 2 and 3
        // hours give {0, 3, 2}.
        for (const TUCharWektor& group : s.Groups) {
            if (group.Empty())
                continue;
            std::uint8_t best = group[0];
            int h = CellOf(s, best).Hours;
            units.RemoveLast(best);
            for (std::size_t k = 1; k < group.Size(); ++k) {
                const std::uint8_t c = group[k];
                units.RemoveLast(c);
                if (CellOf(s, c).Hours > h) {
                    best = c;
                    h = CellOf(s, c).Hours;
                }
            }
            units.Append(best);
        }
    }
    // The cursor is rewound so callers stepping with Next start at the first unit.
    units.ResetCursor();
    return static_cast<int>(units.Size());
}

int TSzkola::TeacherSubjectHours(int teacher, int subject, bool groups)
{
    // Runs before the range check, so Scratch is refilled even for an invalid subject.
    TeachingUnits(subject, groups);
    if (subject < 0 || subject >= SubjectCount())
        return 0;
    const TPrzedm& s = Przedmioty[static_cast<std::size_t>(subject)];
    int hours = 0;
    // With groups on, a group adds only the hours of its chosen class, and only when this teacher
    // teaches that class.
    for (std::uint8_t c : Ogolne.Scratch) {
        const TOczkoProg cell = CellOf(s, c);
        if (cell.Teacher == teacher)
            hours += cell.Hours;
    }
    return hours;
}

int TSzkola::TeacherWeeklyHours(int teacher, bool groups)
{
    int hours = 0;
    // Each call refills Scratch, so afterwards it holds the units of the last subject.
    for (int j = 0; j < SubjectCount(); ++j)
        hours += TeacherSubjectHours(teacher, j, groups);
    return hours;
}

bool TSzkola::operator==(const TSzkola& other) const
{
    // Ogolne takes no part in equality.
    return Dni == other.Dni && Nauczle == other.Nauczle && Oddzialy == other.Oddzialy
        && Przedmioty == other.Przedmioty && Sale == other.Sale;
}
