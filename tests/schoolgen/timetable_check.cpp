/*
 * Implements TimetableProblems with a Checker that walks a copy of the school. Run first checks
 * that every per-slot list has one entry per slot and every teaching row one cell per class. It
 * stops there on any mismatch, because all later checks index those lists. It then checks each
 * slot from the class, teacher and room side, so each view must confirm the others. It ends with
 * class groups, weekly hour totals and gaps in class days, and Fail keeps at most MaxProblems
 * messages.
 */
#include "timetable_check.h"

#include "model/cp1250.h"

#include <algorithm>
#include <set>

namespace {

// The cap on messages; failures beyond it are dropped without notice.
constexpr std::size_t MaxProblems = 25;

using Set = std::set<int>;

class Checker {
public:
    // slots_ is read once here, and CheckSizes compares every per-slot list against it.
    explicit Checker(TSzkola& school) : s_(school), slots_(school.Dni.SlotCount()) {}

    std::vector<std::string> Run()
    {
        CheckSizes();
        // Later checks index lists by slot and class, and a size mismatch would make them read out
        // of range.
        if (!problems_.empty())
            return problems_;
        for (int s = 0; s < slots_; ++s) {
            for (int c = 0; c < s_.ClassCount(); ++c)
                CheckClass(c, s);
            for (int t = 0; t < s_.TeacherCount(); ++t)
                CheckTeacher(t, s);
            for (int r = 0; r < s_.RoomCount(); ++r)
                CheckRoom(r, s);
        }
        CheckGroups();
        CheckWeeklyHours();
        CheckClassDays();
        return problems_;
    }

private:
    // Joins the parts into one message with a fold over ToText; for example, Fail("teacher ", 3,
    // ": x") gives "teacher 3: x".
    template <class... Parts>
    void Fail(const Parts&... parts)
    {
        if (problems_.size() < MaxProblems)
            problems_.push_back((std::string() + ... + ToText(parts)));
    }
    static std::string ToText(const std::string& text) { return text; }
    static std::string ToText(const char* text) { return text; }
    // An int part is written in decimal.
    static std::string ToText(int n) { return std::to_string(n); }

    std::string ClassName(int c) const { return Cp1250ToUtf8(s_.Oddzialy[Index(c)].Name); }
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    // One slot's lists: a class's subjects and rooms, which run in parallel, and the classes a
    // teacher or room lists.
    const TUCharWektor& Subjects(int c, int s) const { return s_.Oddzialy[Index(c)].Subjects[Index(s)].List; }
    const TUCharWektor& Rooms(int c, int s) const { return s_.Oddzialy[Index(c)].Rooms[Index(s)].List; }
    const TUCharWektor& TeacherList(int t, int s) const { return s_.Nauczle[Index(t)].Availability[Index(s)].List; }
    const TUCharWektor& RoomList(int r, int s) const { return s_.Sale[Index(r)].Availability[Index(s)].List; }
    // The teaching-row cell of subject j for class c, holding its teacher and weekly hours.
    const TOczkoProg& Cell(int j, int c) const { return s_.Przedmioty[Index(j)].TeachingRow[Index(c)]; }

    void CheckSizes()
    {
        for (const TNaucz& t : s_.Nauczle)
            if (static_cast<int>(t.Availability.Size()) != slots_)
                Fail("a teacher's list does not have one entry per slot");
        for (const TOddz& c : s_.Oddzialy)
            if (static_cast<int>(c.Subjects.Size()) != slots_ || static_cast<int>(c.Rooms.Size()) != slots_)
                Fail("class ", Cp1250ToUtf8(c.Name), ": lists do not have one entry per slot");
        for (const TSala& r : s_.Sale)
            if (static_cast<int>(r.Availability.Size()) != slots_)
                Fail("a room's list does not have one entry per slot");
        for (const TPrzedm& j : s_.Przedmioty)
            if (static_cast<int>(j.TeachingRow.Size()) != s_.ClassCount())
                Fail("subject ", Cp1250ToUtf8(j.Name), ": teaching row does not have one cell per class");
    }

    static bool Has(const TUCharWektor& list, int value) { return list.Contains(static_cast<std::uint8_t>(value)); }

    // True when no value repeats; an empty list counts as distinct.
    static bool Distinct(const TUCharWektor& list)
    {
        return Set(list.begin(), list.end()).size() == list.Size();
    }

    void CheckClass(int c, int s)
    {
        const TUCharWektor& subjects = Subjects(c, s);
        const TUCharWektor& rooms = Rooms(c, s);
        // Subject i is taught in room i, so the lists must match in length before they are walked
        // together.
        if (subjects.Size() != rooms.Size()) {
            Fail(ClassName(c), " slot ", s, ": subject and room lists differ in length");
            return;
        }
        Set teachers;
        for (std::size_t i = 0; i < subjects.Size(); ++i) {
            const int j = subjects[i];
            const int r = rooms[i];
            // Unknown indices are reported and skipped, since Cell and RoomList would read outside
            // their arrays.
            if (j >= s_.SubjectCount() || r >= s_.RoomCount()) {
                Fail(ClassName(c), " slot ", s, ": no such subject or room");
                continue;
            }
            const int t = Cell(j, c).Teacher;
            // A teacher index outside the teachers, or zero hours, means the teaching row does not
            // back this lesson, and the teacher's own list is then not looked up.
            if (t >= s_.TeacherCount() || Cell(j, c).Hours == 0)
                Fail(ClassName(c), " slot ", s, ": its subject has no teacher or hours in the teaching row");
            else if (!Has(TeacherList(t, s), c))
                Fail(ClassName(c), " slot ", s, ": the subject's teacher does not list the class");
            // The room check runs whether or not the teacher check failed.
            if (!Has(RoomList(r, s), c))
                Fail(ClassName(c), " slot ", s, ": the room does not list the class");
            // A part skipped above adds no teacher, so such a slot also fails the sharing test
            // below.
            teachers.insert(t);
        }
        // A class split between subjects needs a teacher and a room for each part.
        if (teachers.size() != subjects.Size() || !Distinct(rooms))
            Fail(ClassName(c), " slot ", s, ": two parts of the class share a teacher or room");
    }

    // The subject that `owner` (teacher t or room r) holds every class of
    // `classes` in at slot s, or -1.
    int CommonSubject(const TUCharWektor& classes, int s, int teacher, int room) const
    {
        // Tries subjects in index order and returns the first one every listed class has in slot
        // s. The teacher must match through the teaching row and the room at the same list
        // position; a negative teacher or room is not checked.
        for (int j = 0; j < s_.SubjectCount(); ++j) {
            const bool everyClass = std::all_of(classes.begin(), classes.end(), [&](std::uint8_t c) {
                const TUCharWektor& subjects = Subjects(c, s);
                const TUCharWektor& rooms = Rooms(c, s);
                // The bound on rooms covers a class whose two lists differ in length, which
                // CheckClass reports on its own.
                for (std::size_t i = 0; i < subjects.Size(); ++i)
                    if (subjects[i] == j && (teacher < 0 || Cell(j, c).Teacher == teacher)
                        && (room < 0 || (i < rooms.Size() && rooms[i] == room)))
                        return true;
                return false;
            });
            if (everyClass)
                return j;
        }
        return -1;
    }

    bool IsGroup(int j, const TUCharWektor& classes) const
    {
        // Compared as sets, so the order of classes in the list and in the group does not matter.
        const Set wanted(classes.begin(), classes.end());
        for (const TUCharWektor& group : s_.Przedmioty[Index(j)].Groups)
            if (Set(group.begin(), group.end()) == wanted)
                return true;
        return false;
    }

    // One lesson at a time: several classes only when they are a class group
    // taught the same subject.
    void CheckOneLesson(const TUCharWektor& classes, int s, int teacher, int room, const std::string& who)
    {
        // Repeated or out-of-range classes are reported before CommonSubject, which indexes
        // classes by these values.
        if (!Distinct(classes) || std::any_of(classes.begin(), classes.end(), [&](std::uint8_t c) { return c >= s_.ClassCount(); })) {
            Fail(who, " slot ", s, ": repeated or unknown classes");
            return;
        }
        // A free slot needs no further checks.
        if (classes.Empty())
            return;
        // For example, a teacher listing classes 3 and 4 passes only if both have the same subject
        // j with that teacher there and {3, 4} is one of j's groups.
        const int j = CommonSubject(classes, s, teacher, room);
        if (j < 0)
            Fail(who, " slot ", s, ": its classes do not have it there");
        else if (classes.Size() > 1 && !IsGroup(j, classes))
            Fail(who, " slot ", s, ": in two lessons at once");
    }

    // A teacher is matched through the teaching row's teacher and a room through the room at the
    // subject's position; -1 leaves the other side unchecked.
    void CheckTeacher(int t, int s) { CheckOneLesson(TeacherList(t, s), s, t, -1, "teacher " + std::to_string(t)); }
    void CheckRoom(int r, int s) { CheckOneLesson(RoomList(r, s), s, -1, r, "room " + Cp1250ToUtf8(s_.Sale[Index(r)].Name)); }

    void CheckGroups()
    {
        for (int j = 0; j < s_.SubjectCount(); ++j) {
            for (const TUCharWektor& group : s_.Przedmioty[Index(j)].Groups) {
                const bool known = std::all_of(group.begin(), group.end(), [&](std::uint8_t c) { return c < s_.ClassCount(); });
                // A malformed group is reported and skipped, since the cell comparisons below
                // index by its classes.
                if (group.Size() < 2 || !Distinct(group) || !known) {
                    Fail("subject ", j, ": a group of fewer than two distinct classes");
                    continue;
                }
                // Every class of a group must have a teaching-row cell equal to the first class's
                // cell.
                const TOczkoProg first = Cell(j, group[0]);
                for (std::uint8_t c : group)
                    if (!(Cell(j, c) == first))
                        Fail("subject ", j, ": group classes differ in hours or teacher");
                // Taught together: whenever one class of the group has it, all do.
                for (int s = 0; s < slots_; ++s) {
                    // Counts the group's classes that have subject j in slot s; none or the whole
                    // group is fine, while 1 of 2 is reported.
                    const auto having = std::count_if(group.begin(), group.end(), [&](std::uint8_t c) { return Has(Subjects(c, s), j); });
                    if (having != 0 && having != static_cast<long>(group.Size()))
                        Fail("subject ", j, " slot ", s, ": group taught apart");
                }
            }
        }
    }

    void CheckWeeklyHours()
    {
        for (int c = 0; c < s_.ClassCount(); ++c)
            for (int j = 0; j < s_.SubjectCount(); ++j) {
                int taught = 0;
                // Each occurrence of j in a slot's list counts as one lesson, and the total must
                // equal the cell's weekly Hours.
                for (int s = 0; s < slots_; ++s)
                    taught += static_cast<int>(std::count(Subjects(c, s).begin(), Subjects(c, s).end(), j));
                if (taught != Cell(j, c).Hours)
                    Fail(ClassName(c), " subject ", j, ": ", taught, " lessons, ", Cell(j, c).Hours, " in the teaching row");
            }
        for (int t = 0; t < s_.TeacherCount(); ++t) {
            int busy = 0;
            // Counts the slots where TeacherHasLesson holds and compares the count with
            // TeacherWeeklyHours(t, true).
            for (int s = 0; s < slots_; ++s)
                busy += s_.TeacherHasLesson(t, s) ? 1 : 0;
            if (busy != s_.TeacherWeeklyHours(t, true))
                Fail("teacher ", t, ": ", busy, " lessons, ", s_.TeacherWeeklyHours(t, true), " in the teaching rows");
        }
    }

    // Pupils' days run from the first hour without a gap.
    void CheckClassDays()
    {
        for (int c = 0; c < s_.ClassCount(); ++c)
            for (int d = 0; d < s_.Dni.DayCount(); ++d) {
                // ended turns true at the first free hour, and any lesson after it is a gap;
                // lesson, free, lesson reports a gap before hour 3.
                bool ended = false;
                for (int h = 0; h < s_.Dni.HourCount(d); ++h) {
                    // SlotOf maps day d and hour h to the slot index used by the per-slot lists.
                    const bool lesson = !Subjects(c, s_.Dni.SlotOf(d, h)).Empty();
                    if (lesson && ended)
                        Fail(ClassName(c), " day ", d, ": a gap before hour ", h + 1);
                    ended = ended || !lesson;
                }
            }
    }

    // Held by reference; TimetableProblems passes its own by-value parameter, which outlives the
    // Checker.
    TSzkola& s_;
    int slots_;
    std::vector<std::string> problems_;
};

} // namespace

// Takes the school by value, so the Checker works on a copy and the caller's object is never
// touched.
std::vector<std::string> TimetableProblems(TSzkola school)
{
    return Checker(school).Run();
}
