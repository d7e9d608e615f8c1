/*
 * Applies one change to a loaded school timetable, each kind handled by its own helper that edits
 * the school's parallel lists together. Teacher and room availability lists hold classes per slot,
 * a class's subject and room lists run side by side index by index, and each subject's teaching
 * row holds a teacher and weekly hours per class. Adding or removing a teacher or adding a room
 * renumbers every stored index past that point, and shortening a day erases its slot from every
 * per-slot list. Random picks come only from the caller's SeededRandom, so the same seed and
 * school give the same change.
 */
#include "schoolgen/timetable_changes.h"

#include "schoolgen/polish_names.h"

#include "model/cp1250.h"
#include "model/szkola.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Kept in enum order and index for index with Names: ChangeName indexes Names by the enum's value
// and ChangeNamed returns Changes at the matching name's index, so reordering one of the arrays or
// the enum alone mismatches names and changes.
constexpr std::array Changes = {TimetableChange::TeacherAdded, TimetableChange::TeacherRemoved,
    TimetableChange::TeacherRenamed, TimetableChange::LessonsMoved, TimetableChange::RoomAdded,
    TimetableChange::RoomRenamed, TimetableChange::DayShortened};
constexpr std::array<std::string_view, Changes.size()> Names = {"teacher-added", "teacher-removed",
    "teacher-renamed", "lessons-moved", "room-added", "room-renamed", "day-shortened"};

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

// First name (held in SecondName) then surname, converted from the model's CP-1250 for the UTF-8
// summary.
std::string Label(const TNaucz& t)
{
    return Cp1250ToUtf8(t.SecondName + " " + t.Name);
}

int SlotCount(const TSzkola& school)
{
    return school.Dni.SlotCount();
}

// Teachers with lessons, by number.
std::vector<int> TeachingTeachers(const TSzkola& school)
{
    std::vector<int> teachers;
    // A teacher is listed once, at his first slot with a lesson; the break skips the rest of his
    // slots.
    for (int t = 0; t < school.TeacherCount(); ++t) {
        for (int s = 0; s < SlotCount(school); ++s) {
            if (school.TeacherHasLesson(t, s)) {
                teachers.push_back(t);
                break;
            }
        }
    }
    return teachers;
}

// Every teacher reference of the teaching rows at or above `from` moves by `by`;
// one equal to `gone` becomes none.
void RenumberTeachers(TSzkola& school, int from, int by, int gone = -1)
{
    // The check against `gone` comes before the shift, so the removed teacher's cells are cleared
    // rather than renumbered; the default -1 never equals an 8-bit teacher number, so a plain
    // shift clears nothing. NoIndex cells are never shifted.
    for (TPrzedm& subject : school.Przedmioty) {
        for (TOczkoProg& cell : subject.TeachingRow) {
            if (cell.Teacher == NoIndex)
                continue;
            if (cell.Teacher == gone)
                cell.Teacher = NoIndex;
            else if (cell.Teacher >= from)
                cell.Teacher = static_cast<std::uint8_t>(cell.Teacher + by);
        }
    }
}

// Builds a teacher sized to the week's slots, inserts him at his alphabetical place, then may move
// one whole class's lessons to him.
std::string AddTeacher(TSzkola& school, SeededRandom& random, std::string_view surname)
{
    TNaucz added(SlotCount(school));
    added.Name = Utf8ToCp1250(surname.empty() ? "Adamczyk" : surname);
    // Three in four added teachers are women; the draws come in a fixed order (sex, first name,
    // later the class), so for the same school a seed always gives the same teacher and class.
    const bool female = random.Chance(75);
    const auto firsts = female ? FemaleFirstNames() : MaleFirstNames();
    added.SecondName = Utf8ToCp1250(firsts[At(random.Below(static_cast<int>(firsts.size())))]);
    if (female)
        added.Name = Utf8ToCp1250(FeminineSurname(Cp1250ToUtf8(added.Name)));
    // Stops at the first teacher who sorts after the new one, by surname and then first name; with
    // teachers B and D and the new one sorting between, position is 1, and with none after him he
    // goes at the end.
    int position = 0;
    while (position < school.TeacherCount()) {
        const TNaucz& t = school.Nauczle[At(position)];
        if (PolishLess(added.Name, t.Name) || (added.Name == t.Name && PolishLess(added.SecondName, t.SecondName)))
            break;
        ++position;
    }
    school.Nauczle.Insert(At(position), added);
    // Stored teacher numbers at or above the new position move up one, so the teachers he pushed
    // down keep their lessons.
    RenumberTeachers(school, position, 1);

    // He takes over the lessons of one class from the busiest teacher.
    int busiest = -1;
    int most = 0;
    // Only a strictly greater count replaces the best, so ties go to the lowest number and a
    // teacher with no hours is never chosen; when nobody has hours the new teacher gets nothing.
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const int hours = school.TeacherWeeklyHours(t, true);
        if (t != position && hours > most) {
            most = hours;
            busiest = t;
        }
    }
    std::string text = "dodany nauczyciel " + Label(school.Nauczle[At(position)]) + " (pozycja "
        + std::to_string(position) + ")";
    if (busiest < 0)
        return text;
    // Each class the busiest teacher meets in any slot, sorted and deduplicated so every class is
    // an equal candidate however many lessons it has.
    std::vector<std::uint8_t> classes;
    for (const TPozycjaDysp& slot : school.Nauczle[At(busiest)].Availability)
        classes.insert(classes.end(), slot.List.Elements().begin(), slot.List.Elements().end());
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    // Not a class he teaches together with another one: a group keeps one teacher.
    const auto inGroup = [&school, busiest](std::uint8_t c) {
        // A class drops out when any subject he teaches it lists the class in any of its groups.
        for (const TPrzedm& subject : school.Przedmioty) {
            if (c >= subject.TeachingRow.Size() || subject.TeachingRow[c].Teacher != busiest)
                continue;
            for (const TUCharWektor& group : subject.Groups) {
                if (group.Contains(c))
                    return true;
            }
        }
        return false;
    };
    classes.erase(std::remove_if(classes.begin(), classes.end(), inGroup), classes.end());
    // With every candidate in a group, the teacher is added without lessons.
    if (classes.empty())
        return text;
    const std::uint8_t taken = classes[At(random.Below(static_cast<int>(classes.size())))];
    TDysp& from = school.Nauczle[At(busiest)].Availability;
    TDysp& to = school.Nauczle[At(position)].Availability;
    // Each slot where the busiest teacher meets the class passes to the new teacher, so the
    // lessons keep their times and only the teacher changes.
    for (int s = 0; s < SlotCount(school) && At(s) < from.Size(); ++s) {
        if (from[At(s)].List.Contains(taken)) {
            from[At(s)].List.RemoveLast(taken);
            to[At(s)].List.Append(taken);
        }
    }
    // Then every subject the busiest teacher taught that class names the new teacher in its row;
    // that class's subjects taught by others are untouched.
    for (TPrzedm& subject : school.Przedmioty) {
        if (taken < subject.TeachingRow.Size() && subject.TeachingRow[taken].Teacher == busiest)
            subject.TeachingRow[taken].Teacher = static_cast<std::uint8_t>(position);
    }
    return text + ", przejmuje klasę " + Cp1250ToUtf8(school.Oddzialy[taken].Name) + " od "
        + Label(school.Nauczle[At(busiest)]);
}

// Picks a teacher with lessons, strips his lessons from class and room lists, zeroes his hours,
// then erases and renumbers; each step reads state the next one changes, so the order matters.
std::string RemoveTeacher(TSzkola& school, SeededRandom& random)
{
    const std::vector<int> teaching = TeachingTeachers(school);
    if (teaching.empty())
        return "brak nauczyciela do usunięcia";
    const int gone = teaching[At(random.Below(static_cast<int>(teaching.size())))];
    const std::string text = "usunięty nauczyciel " + Label(school.Nauczle[At(gone)]) + " (pozycja "
        + std::to_string(gone) + "), jego lekcje znikają z planu";
    // His own availability gives the classes he meets in each slot; the bounds checks skip
    // classes, slots and subjects beyond the school's lists.
    TDysp& own = school.Nauczle[At(gone)].Availability;
    for (int s = 0; s < SlotCount(school) && At(s) < own.Size(); ++s) {
        for (std::uint8_t c : own[At(s)].List.Elements()) {
            if (c >= school.ClassCount())
                continue;
            TOddz& cls = school.Oddzialy[c];
            if (At(s) >= cls.Subjects.Size() || At(s) >= cls.Rooms.Size())
                continue;
            TUCharWektor& subjects = cls.Subjects[At(s)].List;
            TUCharWektor& rooms = cls.Rooms[At(s)].List;
            // Walks the class's subject list backwards so that erasing entry i leaves the
            // unvisited lower entries, and their parallel rooms, at their indices.
            for (std::size_t i = subjects.Size(); i-- > 0;) {
                const std::uint8_t subject = subjects[i];
                if (subject >= school.SubjectCount() || c >= school.Przedmioty[subject].TeachingRow.Size()
                    || school.Przedmioty[subject].TeachingRow[c].Teacher != gone)
                    continue;
                // The room is read before the erase; the class leaves that room's list for the
                // slot only when none of its remaining lessons then uses the room.
                const std::uint8_t room = i < rooms.Size() ? rooms[i] : NoIndex;
                subjects.Erase(i);
                if (i < rooms.Size())
                    rooms.Erase(i);
                if (room < school.RoomCount() && !rooms.Contains(room) && At(s) < school.Sale[room].Availability.Size())
                    school.Sale[room].Availability[At(s)].List.RemoveLast(c);
            }
        }
    }
    // Must run before RenumberTeachers, which turns his number into NoIndex and would hide these
    // cells.
    for (TPrzedm& subject : school.Przedmioty) {
        for (TOczkoProg& cell : subject.TeachingRow) {
            if (cell.Teacher == gone)
                cell.Hours = 0;
        }
    }
    // Erasing him shifts later teachers down one; passing `gone` clears his own teaching-row
    // entries in the same pass.
    school.Nauczle.Erase(At(gone));
    RenumberTeachers(school, gone + 1, -1, gone);
    return text;
}

std::string RenameTeacher(TSzkola& school, SeededRandom& random)
{
    // Most often a woman who marries: a first name ending in "a".
    std::vector<int> teaching = TeachingTeachers(school);
    std::vector<int> women;
    // Only the last byte of the first name is checked; a plain 'a' is the same byte in CP-1250 and
    // UTF-8.
    for (int t : teaching) {
        const std::string& first = school.Nauczle[At(t)].SecondName;
        if (!first.empty() && first.back() == 'a')
            women.push_back(t);
    }
    // When no first name ends in 'a', any teacher with lessons is picked and the new surname is
    // used as picked, not made feminine.
    if (!women.empty())
        teaching = women;
    if (teaching.empty())
        return "brak nauczyciela do zmiany nazwiska";
    const int t = teaching[At(random.Below(static_cast<int>(teaching.size())))];
    TNaucz& teacher = school.Nauczle[At(t)];
    const std::string before = Label(teacher);
    const auto surnames = Surnames();
    const std::string_view picked = surnames[At(random.Below(static_cast<int>(surnames.size())))];
    const std::string second = women.empty() ? std::string(picked) : FeminineSurname(picked);
    // The old surname first: the teacher keeps his place in the alphabet.
    teacher.Name += Utf8ToCp1250("-" + second);
    return "zmiana nazwiska: " + before + " → " + Label(teacher);
}

// Swaps two slots of every per-slot list.
void SwapSlots(TSzkola& school, int a, int b)
{
    // A list too short for either slot is left alone rather than partly swapped.
    const auto swapIn = [a, b](TDysp& list) {
        if (At(a) < list.Size() && At(b) < list.Size())
            std::swap(list[At(a)], list[At(b)]);
    };
    // Teaching rows hold weekly totals, not slots, so a swap leaves them unchanged.
    for (TNaucz& t : school.Nauczle)
        swapIn(t.Availability);
    for (TOddz& c : school.Oddzialy) {
        swapIn(c.Subjects);
        swapIn(c.Rooms);
    }
    for (TSala& r : school.Sale)
        swapIn(r.Availability);
}

std::string MoveLessons(TSzkola& school, SeededRandom& random)
{
    std::vector<int> days;
    // Only days with at least two hours can swap.
    for (int d = 0; d < school.Dni.DayCount(); ++d) {
        if (school.Dni.HourCount(d) >= 2)
            days.push_back(d);
    }
    if (days.empty())
        return "brak dnia z dwiema godzinami";
    const int day = days[At(random.Below(static_cast<int>(days.size())))];
    const int hours = school.Dni.HourCount(day);
    const int first = random.Below(hours);
    // Below(hours - 1) gives an offset of 1 to hours - 1 from the first hour, so the two always
    // differ: with 5 hours, first 3 and a draw of 2, second is (3 + 1 + 2) % 5 = 1.
    const int second = (first + 1 + random.Below(hours - 1)) % hours;
    // Day and hour become slot numbers of the whole week before the swap.
    SwapSlots(school, school.Dni.SlotOf(day, first), school.Dni.SlotOf(day, second));
    return "lekcje przeniesione: dzień " + std::to_string(day + 1) + ", godziny " + std::to_string(first + 1) + " i "
        + std::to_string(second + 1) + " zamienione";
}

std::string AddRoom(TSzkola& school, SeededRandom& random)
{
    // A random existing room is the neighbour; with no rooms the draw is from one value, giving 0,
    // a name of just "a" and position 0.
    const int after = random.Below(std::max(1, school.RoomCount()));
    TSala room(SlotCount(school));
    // The neighbour's name with "a" appended, e.g. room 12 gives 12a, inserted right after it.
    room.Name = (after < school.RoomCount() ? school.Sale[At(after)].Name : std::string()) + "a";
    const int position = std::min(after + 1, school.RoomCount());
    school.Sale.Insert(At(position), room);
    // Class room lists hold room numbers, so those at or above the new position move up one;
    // NoIndex entries stay. Room availability lists hold classes and need no change.
    for (TOddz& c : school.Oddzialy) {
        for (TPozycjaDysp& slot : c.Rooms) {
            for (std::size_t i = 0; i < slot.List.Size(); ++i) {
                if (slot.List[i] != NoIndex && slot.List[i] >= position)
                    slot.List[i] = static_cast<std::uint8_t>(slot.List[i] + 1);
            }
        }
    }
    return "dodana sala " + Cp1250ToUtf8(room.Name) + " (pozycja " + std::to_string(position) + ")";
}

std::string RenameRoom(TSzkola& school, SeededRandom& random)
{
    std::vector<int> used;
    // Only rooms with a class in at least one slot are candidates.
    for (int r = 0; r < school.RoomCount(); ++r) {
        for (const TPozycjaDysp& slot : school.Sale[At(r)].Availability) {
            if (!slot.List.Empty()) {
                used.push_back(r);
                break;
            }
        }
    }
    if (used.empty())
        return "brak sali do zmiany nazwy";
    TSala& room = school.Sale[At(used[At(random.Below(static_cast<int>(used.size())))])];
    const std::string before = Cp1250ToUtf8(room.Name);
    // The prefix is added to the UTF-8 form and converted back to CP-1250.
    room.Name = Utf8ToCp1250("Pracownia " + before);
    return "zmiana nazwy sali: " + before + " → " + Cp1250ToUtf8(room.Name);
}

std::string ShortenDay(TSzkola& school)
{
    int day = -1;
    for (int d = 0; d < school.Dni.DayCount(); ++d) {
        // The longest day with more than one hour, the earliest on a tie, so a day is never left
        // without hours.
        if (school.Dni.HourCount(d) > 1 && (day < 0 || school.Dni.HourCount(d) > school.Dni.HourCount(day)))
            day = d;
    }
    if (day < 0)
        return "brak dnia do skrócenia";
    const int hour = school.Dni.HourCount(day) - 1;
    const int slot = school.Dni.SlotOf(day, hour);
    // The lessons of the hour go, and with them an hour of each subject taught then.
    for (std::size_t c = 0; c < school.Oddzialy.Size(); ++c) {
        const TOddz& cls = school.Oddzialy[c];
        if (At(slot) >= cls.Subjects.Size())
            continue;
        // Each subject in the class's list for that slot loses one weekly hour, never going below
        // zero; this reads the slot's lists, so it runs before they are erased.
        for (std::uint8_t subject : cls.Subjects[At(slot)].List.Elements()) {
            if (subject < school.SubjectCount() && c < school.Przedmioty[subject].TeachingRow.Size()) {
                std::uint8_t& hours = school.Przedmioty[subject].TeachingRow[c].Hours;
                hours = hours > 0 ? static_cast<std::uint8_t>(hours - 1) : 0;
            }
        }
    }
    // Erasing the slot shifts every later slot down one in each per-slot list, matching the week
    // without that hour.
    const auto eraseIn = [slot](TDysp& list) {
        if (At(slot) < list.Size())
            list.Erase(At(slot));
    };
    for (TNaucz& t : school.Nauczle)
        eraseIn(t.Availability);
    for (TOddz& c : school.Oddzialy) {
        eraseIn(c.Subjects);
        eraseIn(c.Rooms);
    }
    for (TSala& r : school.Sale)
        eraseIn(r.Availability);
    school.Dni.Days[At(day)].Hours.Erase(At(hour));
    school.Dni.Recompute();
    return "skrócony dzień " + std::to_string(day + 1) + ": bez godziny " + std::to_string(hour + 1);
}

} // namespace

std::span<const TimetableChange> AllTimetableChanges()
{
    return Changes;
}

std::string_view ChangeName(TimetableChange change)
{
    return Names[static_cast<std::size_t>(change)];
}

// Exact match against the names; anything else gives no change.
std::optional<TimetableChange> ChangeNamed(std::string_view name)
{
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name)
            return Changes[i];
    }
    return std::nullopt;
}

std::string ApplyTimetableChange(TSzkola& school, TimetableChange change, SeededRandom& random,
    std::string_view addedSurname)
{
    // A value outside the enum falls out of the switch and gives an empty summary.
    switch (change) {
    case TimetableChange::TeacherAdded:
        return AddTeacher(school, random, addedSurname);
    case TimetableChange::TeacherRemoved:
        return RemoveTeacher(school, random);
    case TimetableChange::TeacherRenamed:
        return RenameTeacher(school, random);
    case TimetableChange::LessonsMoved:
        return MoveLessons(school, random);
    case TimetableChange::RoomAdded:
        return AddRoom(school, random);
    case TimetableChange::RoomRenamed:
        return RenameRoom(school, random);
    case TimetableChange::DayShortened:
        return ShortenDay(school);
    }
    return {};
}
