/*
 * Builds a whole school, with a timetable, from a seed and a size. SchoolGenerator::Build runs a
 * fixed chain: week, classes, rooms, room pools, curriculum hours, teaching units with teachers,
 * post shuffle and placement blocks, then the lesson placement, and finally writes teachers,
 * classes, rooms, subjects and per-slot lists into TSzkola. Every draw except the post shuffle
 * comes from one SeededRandom. Reordering the steps or adding a draw therefore changes everything
 * later for a seed. problem_ is filled step by step in BuildWeek, BuildPools and BuildBlocks
 * before PlaceLessons reads it.
 */
#include "schoolgen/school_generator.h"

#include "schoolgen/curriculum.h"
#include "schoolgen/lesson_placement.h"
#include "schoolgen/polish_names.h"
#include "schoolgen/school_rooms.h"
#include "schoolgen/seeded_random.h"
#include "schoolgen/teaching_units.h"

#include "model/cp1250.h"
#include "model/dates.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// A gym, lab or computer room is booked for at most this share of the week;
// what does not fit is taught in the class's own room.
constexpr int SpecialRoomSharePercent = 60;
// Who holds which post is drawn from a stream of its own, so that the rest
// of the school draws the same numbers whoever it is.
constexpr std::uint64_t PostStream = 0x706f737473ULL;

// Keeps colours light: each channel comes from Between(175, 250).
TColor Pastel(SeededRandom& random)
{
    return MakeColor(random.Between(175, 250), random.Between(175, 250), random.Between(175, 250));
}

class SchoolGenerator {
public:
    // Full-timers are the rest of the staff: Standard gives 40 - 13 - 3 = 24. XORing the seed with
    // PostStream gives the posts a separate stream.
    SchoolGenerator(std::uint64_t seed, const SchoolSize& size)
        : size_(size), staff_{size.Teachers - size.PartTimers - size.WithoutLessons, size.PartTimers, size.WithoutLessons},
          random_(seed), postRandom_(seed ^ PostStream)
    {
    }

    // school_ is moved out at the end, so one generator yields one school; GenerateSchool makes a
    // fresh generator on each call.
    TSzkola Build()
    {
        BuildWeek();
        classes_ = PlanClasses(size_.Classes);
        rooms_ = PlanRooms(size_.Classes, size_.Rooms);
        BuildPools();
        // Reads kindPool_ through HasRooms, so BuildPools must run first.
        hours_ = FitCurriculum(classes_, SlotCount(), staff_.Teaching(), HasRooms(RoomKind::Spare));
        units_ = TeachingUnits(classes_, hours_);
        // Teacher indices here are post positions; HandOutPosts maps them onto named teachers.
        AssignTeachers(units_, staff_, TeacherCap(SlotCount()));
        HandOutPosts();
        BuildBlocks();
        const auto placement = PlaceLessons(problem_, random_);
        if (!placement)
            throw std::runtime_error("no lesson timetable could be laid out for this school size");
        // Names and colours are drawn after the placement, so changing the placement's use of
        // random_ changes them too.
        FillEntities();
        FillTimetable(*placement);
        return std::move(school_);
    }

private:
    int SlotCount() const { return school_.Dni.SlotCount(); }

    void BuildWeek()
    {
        TDni& week = school_.Dni;
        week.Days.Resize(static_cast<std::size_t>(size_.Days));
        std::vector<int> hours;
        for (int d = 0; d < size_.Days; ++d)
            hours.push_back(random_.Between(size_.MinHours, size_.MaxHours));
        // Both ends of the range occur: the longest day and a shorter one.
        if (std::find(hours.begin(), hours.end(), size_.MaxHours) == hours.end())
            hours[static_cast<std::size_t>(random_.Below(size_.Days))] = size_.MaxHours;
        // For draws {9,9,9,9,9}, longest is 0; d comes from 0..3 and is shifted to 1..4, so day 0
        // keeps its 9 and another day drops to 8. A one-day week keeps only the maximum.
        if (size_.Days > 1 && std::find(hours.begin(), hours.end(), size_.MinHours) == hours.end()) {
            const auto longest = std::find(hours.begin(), hours.end(), size_.MaxHours) - hours.begin();
            auto d = random_.Below(size_.Days - 1); // any day but that longest one
            if (d >= longest)
                ++d;
            hours[static_cast<std::size_t>(d)] = size_.MinHours;
        }
        for (int d = 0; d < size_.Days; ++d) {
            TDzien& day = week.Days[static_cast<std::size_t>(d)];
            day.Hours.Resize(static_cast<std::size_t>(hours[static_cast<std::size_t>(d)]));
            for (std::size_t h = 0; h < day.Hours.Size(); ++h)
                day.Hours[h].Label = std::to_string(h + 1);
            day.Colour = Pastel(random_);
        }
        // The first Monday of a school year; the date is kept, not used.
        week.StartDate = EncodeDate(2025, 9, 1);
        week.FirstDay = 0;
        week.LastDay = size_.Days - 1;
        week.Recompute();
        // SlotDay[s] is the day of slot s, in slot order.
        for (int s = 0; s < SlotCount(); ++s)
            problem_.SlotDay.push_back(week.DayHourOf(s).first);
    }

    // Teachers are listed by name, so the posts (full-time, part-time, no
    // lessons) go to them in a random order rather than the alphabet's.
    void HandOutPosts()
    {
        // A shuffled permutation of teacher indices: if it is {2, 0, 1}, the units of post 0 go to
        // teacher 2.
        std::vector<int> teacherOf(static_cast<std::size_t>(staff_.Count()));
        for (std::size_t p = 0; p < teacherOf.size(); ++p)
            teacherOf[p] = static_cast<int>(p);
        postRandom_.Shuffle(teacherOf);
        for (TeachingUnit& unit : units_)
            unit.Teacher = teacherOf[static_cast<std::size_t>(unit.Teacher)];
    }

    // Home pools come first, so pool c is class c's home room, and PoolOf relies on this. A kind
    // pool is added only when its kind has rooms, so kindPool_ maps a kind to a pool index or -1.
    void BuildPools()
    {
        // Pools 0 .. classes - 1 are the home rooms; then one pool per kind.
        problem_.RoomPools.resize(static_cast<std::size_t>(size_.Classes));
        std::array<std::vector<int>, 5> byKind;
        for (std::size_t r = 0; r < rooms_.size(); ++r) {
            const RoomInfo& room = rooms_[r];
            const int index = static_cast<int>(r);
            if (room.HomeOf >= 0)
                problem_.RoomPools[static_cast<std::size_t>(room.HomeOf)] = {index};
            switch (room.Use) {
            case RoomUse::Gym: byKind[static_cast<std::size_t>(RoomKind::Gym)].push_back(index); break;
            case RoomUse::Computers: byKind[static_cast<std::size_t>(RoomKind::Computers)].push_back(index); break;
            case RoomUse::Lab: byKind[static_cast<std::size_t>(RoomKind::Lab)].push_back(index); break;
            // The library, the common room and classrooms that are nobody's home form the spare
            // pool.
            case RoomUse::Library:
            case RoomUse::CommonRoom: byKind[static_cast<std::size_t>(RoomKind::Spare)].push_back(index); break;
            case RoomUse::Classroom:
                if (room.HomeOf < 0)
                    byKind[static_cast<std::size_t>(RoomKind::Spare)].push_back(index);
                break;
            }
        }
        for (std::size_t k = 0; k < byKind.size(); ++k) {
            kindPool_[k] = byKind[k].empty() ? -1 : static_cast<int>(problem_.RoomPools.size());
            if (!byKind[k].empty())
                problem_.RoomPools.push_back(byKind[k]);
        }
    }

    bool HasRooms(RoomKind kind) const { return kindPool_[static_cast<std::size_t>(kind)] >= 0; }

    // The quota is cumulative across units, so earlier units get special rooms first. With 2 gyms,
    // 40 slots and 60 %, the gyms take units while the booked hours stay within 2 * 40 * 60 / 100
    // = 48; later units fall back to the home room.
    int PoolOf(const TeachingUnit& unit)
    {
        const RoomKind kind = Plan(unit.Subject).Room;
        const auto k = static_cast<std::size_t>(kind);
        if (kind != RoomKind::Home && HasRooms(kind)) {
            const auto rooms = static_cast<int>(problem_.RoomPools[static_cast<std::size_t>(kindPool_[k])].size());
            if (specialHours_[k] + unit.Hours <= rooms * SlotCount() * SpecialRoomSharePercent / 100) {
                specialHours_[k] += unit.Hours;
                return kindPool_[k];
            }
        }
        // Class indices equal home-pool indices, as set up in BuildPools.
        return unit.Classes[0]; // the home room of the (first) class
    }

    // The slots every class fills: its lessons spread evenly over the days,
    // each day from the first hour on. Classes of one grade share them.
    std::vector<int> GradeSlots(int grade)
    {
        const TDni& week = school_.Dni;
        // Each lesson goes to the least-filled day that still has a free hour, and ties go to the
        // earliest day in the shuffled preference. For 23 lessons over days of {9,8,8,9,8} hours,
        // this gives 5,5,5,4,4, and which days get 5 depends on the shuffle. The lessons must fit
        // within the week's hours, since otherwise no day qualifies.
        int lessons = ClassHours(hours_[static_cast<std::size_t>(grade - 1)]);
        std::vector<int> preference(static_cast<std::size_t>(week.DayCount()));
        for (std::size_t d = 0; d < preference.size(); ++d)
            preference[d] = static_cast<int>(d);
        random_.Shuffle(preference);
        std::vector<int> perDay(preference.size(), 0);
        for (; lessons > 0; --lessons) {
            int best = -1;
            for (int d : preference) {
                const auto i = static_cast<std::size_t>(d);
                if (perDay[i] < week.HourCount(d) && (best < 0 || perDay[i] < perDay[static_cast<std::size_t>(best)]))
                    best = d;
            }
            ++perDay[static_cast<std::size_t>(best)];
        }
        // Each day contributes its first perDay hours, so a class has no gaps.
        std::vector<int> slots;
        for (int d = 0; d < week.DayCount(); ++d)
            for (int h = 0; h < perDay[static_cast<std::size_t>(d)]; ++h)
                slots.push_back(week.SlotOf(d, h));
        return slots;
    }

    void BuildBlocks()
    {
        problem_.SlotCount = SlotCount();
        // Counts every teacher, including staff without lessons.
        problem_.TeacherCount = size_.Teachers;
        problem_.RoomCount = static_cast<int>(rooms_.size());
        problem_.SubjectCount = SubjectCount();
        std::array<std::vector<int>, GradeCount> gradeSlots;
        // Slots are computed once per grade, so every class of a grade shares one slot set. The
        // grades draw from random_ in grade order.
        for (int g = 1; g <= GradeCount; ++g)
            gradeSlots[static_cast<std::size_t>(g - 1)] = GradeSlots(g);
        for (const ClassInfo& info : classes_)
            problem_.ClassSlots.push_back(gradeSlots[static_cast<std::size_t>(info.Grade - 1)]);

        std::vector<std::vector<int>> religionBlocks(classes_.size());
        for (const TeachingUnit& unit : units_) {
            if (Plan(unit.Subject).AlongsideReligion)
                continue;
            // The pool is chosen once per unit, so all hours of a unit share it. Each hour becomes
            // one block, and a multi-class unit becomes a single block for all its classes.
            const int pool = PoolOf(unit);
            for (int h = 0; h < unit.Hours; ++h) {
                if (unit.Subject == ReligionSubject())
                    religionBlocks[static_cast<std::size_t>(unit.Classes[0])].push_back(static_cast<int>(problem_.Blocks.size()));
                problem_.Blocks.push_back({unit.Classes, {{unit.Subject, unit.Teacher, pool}}});
            }
        }
        // Ethics joins the first religion lessons of its class, in a spare room.
        for (const TeachingUnit& unit : units_) {
            // Ethics adds a second part to the first religion blocks of its class, so both share a
            // slot. Ethics hours beyond that class's religion blocks get no block.
            if (!Plan(unit.Subject).AlongsideReligion)
                continue;
            const auto& blocks = religionBlocks[static_cast<std::size_t>(unit.Classes[0])];
            for (int h = 0; h < unit.Hours && h < static_cast<int>(blocks.size()); ++h)
                problem_.Blocks[static_cast<std::size_t>(blocks[static_cast<std::size_t>(h)])].Parts.push_back(
                    {unit.Subject, unit.Teacher, kindPool_[static_cast<std::size_t>(RoomKind::Spare)]});
        }
    }

    void FillEntities()
    {
        const int slots = SlotCount();
        const auto names = GenerateTeacherNames(size_.Teachers, random_);
        // Teacher t here is the t-th name in Polish order, and unit.Teacher indexes it after
        // HandOutPosts.
        school_.Nauczle.Resize(names.size(), TNaucz(slots));
        for (std::size_t t = 0; t < names.size(); ++t) {
            school_.Nauczle[t].SecondName = names[t].SecondName;
            school_.Nauczle[t].Name = names[t].Name;
            school_.Nauczle[t].Colour = Pastel(random_);
        }
        school_.Oddzialy.Resize(classes_.size(), TOddz(slots));
        for (std::size_t c = 0; c < classes_.size(); ++c) {
            school_.Oddzialy[c].Name = classes_[c].Name;
            school_.Oddzialy[c].Colour = Pastel(random_);
        }
        school_.Sale.Resize(rooms_.size(), TSala(slots));
        for (std::size_t r = 0; r < rooms_.size(); ++r) {
            school_.Sale[r].Name = Utf8ToCp1250(rooms_[r].Name);
            school_.Sale[r].Colour = Pastel(random_);
        }
        // Each subject gets one teaching-row entry per class.
        school_.Przedmioty.Resize(static_cast<std::size_t>(SubjectCount()), TPrzedm(size_.Classes));
        for (int j = 0; j < SubjectCount(); ++j) {
            TPrzedm& subject = school_.Przedmioty[static_cast<std::size_t>(j)];
            subject.Name = Utf8ToCp1250(Plan(j).Name);
            subject.Colour = Pastel(random_);
        }
        for (const TeachingUnit& unit : units_) {
            if (unit.Hours == 0)
                continue;
            TPrzedm& subject = school_.Przedmioty[static_cast<std::size_t>(unit.Subject)];
            for (int c : unit.Classes)
                subject.TeachingRow[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(unit.Hours), static_cast<std::uint8_t>(unit.Teacher)};
            // A lesson shared by several classes is also recorded as a group of class indices.
            if (unit.Classes.size() > 1) {
                TUCharWektor group;
                for (int c : unit.Classes)
                    group.Append(static_cast<std::uint8_t>(c));
                subject.Groups.Append(group);
            }
        }
    }

    // placement[b].Rooms runs parallel to block.Parts. For each class of the block, the part's
    // subject and room are appended at slot s. The class index is also added to the teacher's and
    // the room's list, so a two-class group lesson lists both classes there.
    void FillTimetable(const std::vector<BlockPlacement>& placement)
    {
        for (std::size_t b = 0; b < problem_.Blocks.size(); ++b) {
            const LessonBlock& block = problem_.Blocks[b];
            const auto s = static_cast<std::size_t>(placement[b].Slot);
            for (std::size_t i = 0; i < block.Parts.size(); ++i) {
                const LessonPart& part = block.Parts[i];
                const auto room = static_cast<std::size_t>(placement[b].Rooms[i]);
                for (int c : block.Classes) {
                    const auto cls = static_cast<std::uint8_t>(c);
                    TOddz& klass = school_.Oddzialy[static_cast<std::size_t>(c)];
                    klass.Subjects[s].List.Append(static_cast<std::uint8_t>(part.Subject));
                    klass.Rooms[s].List.Append(static_cast<std::uint8_t>(room));
                    school_.Nauczle[static_cast<std::size_t>(part.Teacher)].Availability[s].List.Append(cls);
                    school_.Sale[room].Availability[s].List.Append(cls);
                }
            }
        }
    }

    SchoolSize size_;
    Staff staff_;
    SeededRandom random_;
    SeededRandom postRandom_;
    TSzkola school_;
    std::vector<ClassInfo> classes_;
    std::vector<RoomInfo> rooms_;
    // Indexed by RoomKind: the RoomPools index of that kind's pool, or -1 when the school has no
    // such rooms.
    std::array<int, 5> kindPool_{};
    std::array<int, 5> specialHours_{}; // hours booked in each kind of special room
    GradeHours hours_;
    std::vector<TeachingUnit> units_;
    PlacementProblem problem_;
};

} // namespace

TSzkola GenerateSchool(std::uint64_t seed, const SchoolSize& size)
{
    // Runs before the constructor, whose full-timer count relies on Validate's staff check.
    size.Validate();
    return SchoolGenerator(seed, size).Build();
}
