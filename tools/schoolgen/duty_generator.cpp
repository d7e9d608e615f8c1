/*
 * Builds the duty side of a generated school from a seed. It makes the week's moments from a fixed
 * bell, the duty areas from the school's rooms, an empty duty grid, each teacher's duty limits, a
 * few banned moments and a closed yard at the shortest breaks, and can fill the first days
 * automatically. GenerateDutyData runs these steps in a fixed order and draws from one random
 * stream, so moving a step or adding a draw changes every later value for the same seed. Names are
 * written in UTF-8 and converted to CP1250 where they enter the document.
 */
#include "schoolgen/duty_generator.h"

#include "model/indices.h"
#include "schoolgen/school_rooms.h"
#include "schoolgen/seeded_random.h"

#include "duty/assignment.h"
#include "duty/dyzurowanie.h"
#include "duty/selection_walk.h"
#include "model/cp1250.h"
#include "model/szkola.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// The school's bell: 45-minute lessons from 8:00, and the break before each
// lesson hour (the first is the duty before lessons).
constexpr int LessonMinutes = 45;
// Minutes since midnight: 8:00 is 480.
constexpr int FirstLessonStart = 8 * 60;
// Index h is the break before lesson hour h. Index 0 is the duty before the first lesson, and
// hours past index 9 get LateBreakMinutes.
constexpr std::array<int, 10> BreakMinutes = {10, 10, 10, 20, 10, 15, 10, 5, 5, 5};
constexpr int LateBreakMinutes = 5;
// A break of 15 minutes or more counts as a long break.
constexpr int LongBreakFrom = 15;
// Pupils stay inside during the shortest breaks: nobody is on duty on the yard.
constexpr int YardClosedUpTo = 5;
constexpr TColor LongBreakColour = MakeColor(255, 221, 170);
// Roughly one teacher in eight cannot take duties at a few moments.
constexpr int TeachersPerBannedTeacher = 8;
// The stream of duty data is kept apart from the school's own.
constexpr std::uint64_t DutyStream = 0x6479757279ULL;

// For example, hour 3 gives 20 and hour 12 gives 5.
int BreakBefore(int hour)
{
    return hour < static_cast<int>(BreakMinutes.size()) ? BreakMinutes[static_cast<std::size_t>(hour)] : LateBreakMinutes;
}

// Minutes are padded to two digits and hours are not: 535 gives "8:55".
std::string Clock(int minutes)
{
    const int m = minutes % 60;
    return std::to_string(minutes / 60) + (m < 10 ? ":0" : ":") + std::to_string(m);
}

// One moment per slot of the week; a slot's times depend only on its hour in the day, so every day
// repeats the same times.
void BuildMoments(const TDni& week, TMomenty& moments)
{
    moments.Resize(0);
    moments.Resize(static_cast<std::size_t>(week.SlotCount()));
    for (int s = 0; s < week.SlotCount(); ++s) {
        const int hour = week.DayHourOf(s).second;
        int start = FirstLessonStart;
        // A lesson hour starts after every earlier lesson and the break before each later hour.
        // Hour 3 starts at 480 + 55 + 55 + 65 = 655, which is 10:55, so its moment is
        // "10:35-10:55": 20 minutes and long.
        for (int h = 1; h <= hour; ++h)
            start += LessonMinutes + BreakBefore(h);
        TMoment& moment = moments[static_cast<std::size_t>(s)];
        moment.Minutes = static_cast<std::uint8_t>(BreakBefore(hour));
        moment.Name = Clock(start - moment.Minutes) + "-" + Clock(start);
        moment.Long = moment.Minutes >= LongBreakFrom ? 1 : 0;
        moment.Colour = moment.IsLong() ? LongBreakColour : DefaultColour;
    }
}

// One candidate duty area before it is turned into a TRejon.
struct AreaPlan {
    std::string Name; // UTF-8
    std::vector<int> Rooms;
};

// Floor 0 has its own name, floors 1 to 10 get Roman numerals, and higher floors a number: 11
// gives "11. piętro".
std::string FloorName(int floor)
{
    static constexpr std::array<std::string_view, 10> Roman = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (floor == 0)
        return "Parter";
    if (floor <= static_cast<int>(Roman.size()))
        return std::string(Roman[static_cast<std::size_t>(floor - 1)]) + " piętro";
    return std::to_string(floor) + ". piętro";
}

// At most n rooms, fewer when the list is shorter.
std::vector<int> FirstOf(const std::vector<int>& rooms, std::size_t n)
{
    return std::vector<int>(rooms.begin(), rooms.begin() + static_cast<std::ptrdiff_t>(std::min(n, rooms.size())));
}

// The last n rooms, or all of them when there are fewer.
std::vector<int> LastOf(const std::vector<int>& rooms, std::size_t n)
{
    return std::vector<int>(rooms.end() - static_cast<std::ptrdiff_t>(std::min(n, rooms.size())), rooms.end());
}

// The floors first, then the places every school watches over.
std::vector<AreaPlan> CandidateAreas(const TSzkola& school)
{
    // The map keeps floors in ascending order, which becomes the order of the floor areas.
    std::map<int, std::vector<int>> floors;
    std::vector<int> gyms, groundClassrooms, commons;
    // Room names are held in CP1250, so the UTF-8 names to match are converted first; only an
    // exact name matches.
    const std::string library = Utf8ToCp1250("bibl");
    const std::string commonRoom = Utf8ToCp1250("świetl");
    for (int r = 0; r < school.RoomCount(); ++r) {
        const std::string& name = school.Sale[static_cast<std::size_t>(r)].Name;
        const int floor = RoomFloor(name);
        // Rooms on GymFloor form the yard and the gym and belong to no floor area.
        if (floor == GymFloor) {
            gyms.push_back(r);
            continue;
        }
        floors[floor].push_back(r);
        // A room named exactly like the library or the common room, on any floor, serves the
        // canteen and is not counted among the ground-floor classrooms.
        if (name == library || name == commonRoom)
            commons.push_back(r);
        else if (floor == 0)
            groundClassrooms.push_back(r);
    }
    std::vector<AreaPlan> areas;
    for (const auto& [floor, rooms] : floors)
        areas.push_back({FloorName(floor), rooms});
    // The yard and the gym share the same rooms.
    areas.push_back({"Boisko", gyms});
    // The youngest pupils have their rooms by the cloakroom, on the ground floor.
    areas.push_back({"Szatnia", FirstOf(groundClassrooms, 6)});
    std::vector<int> canteen = commons;
    for (int r : LastOf(groundClassrooms, 2))
        canteen.push_back(r);
    areas.push_back({"Stołówka", canteen});
    areas.push_back({"Wejście główne", FirstOf(groundClassrooms, 3)});
    areas.push_back({"Sala gimnastyczna", gyms});
    if (floors.count(1) > 0)
        areas.push_back({"Łącznik", FirstOf(floors[1], 3)});
    // Places with no rooms in this school are dropped; for example, no rooms on GymFloor means no
    // yard and no gym.
    std::erase_if(areas, [](const AreaPlan& area) { return area.Rooms.empty(); });
    return areas;
}

// Takes the candidate areas first and the corridors after, cuts the list to areaCount, and gives
// each area a random pale colour.
void BuildAreas(const TSzkola& school, int areaCount, SeededRandom& random, TRejony& areas)
{
    std::vector<AreaPlan> plans = CandidateAreas(school);
    // More areas than a school has names for: corridors of three rooms each.
    for (int k = 1; static_cast<int>(plans.size()) < areaCount; ++k) {
        AreaPlan corridor{"Korytarz " + std::to_string(k), {}};
        for (int i = 0; i < 3 && school.RoomCount() > 0; ++i)
            corridor.Rooms.push_back((3 * (k - 1) + i) % school.RoomCount());
        plans.push_back(corridor);
    }
    // Cutting to exactly areaCount loses any extra candidates at the end of the list; 0 leaves no
    // areas.
    plans.resize(static_cast<std::size_t>(areaCount));
    areas.Resize(0);
    for (const AreaPlan& plan : plans) {
        TRejon area;
        area.Name = Utf8ToCp1250(plan.Name);
        // Three draws per area, in area order, each channel from Between(180, 250).
        area.Colour = MakeColor(random.Between(180, 250), random.Between(180, 250), random.Between(180, 250));
        for (int r : plan.Rooms)
            area.Rooms.Append(static_cast<std::uint8_t>(r));
        areas.Append(area);
    }
}

// Normally about a duty for every four lessons, and a quarter of an hour for
// each. Staff without lessons (the librarian, the pedagogue) take a few duties
// too. Limits stay within what the limits window accepts.
void SetLimits(TSzkola& school, LimitTightness tightness, SeededRandom& random)
{
    for (int t = 0; t < school.TeacherCount(); ++t) {
        TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        const int lessons = school.TeacherWeeklyHours(t, true);
        int count = 0;
        int minutesEach = 15;
        switch (tightness) {
        case LimitTightness::Loose:
            count = lessons / 3 + random.Between(2, 4);
            minutesEach = 20;
            break;
        case LimitTightness::Normal:
            count = lessons / 4 + random.Between(1, 3);
            break;
        case LimitTightness::Tight:
            count = lessons / 6 + random.Between(0, 1);
            minutesEach = 10;
            break;
        }
        // Everyone gets at least one duty, so staff with no lessons still have a count. Normal
        // with 20 lessons and a draw of 2 gives 7 duties; 7 × 15 = 105 minutes, rounded up to the
        // next ten, gives 110.
        count = std::clamp(count, 1, 100);
        teacher.DutyCountLimit = count;
        teacher.DutyMinutesLimit = std::clamp((count * minutesEach + 9) / 10 * 10, 0, 200);
    }
}

void BanSomeMoments(TSzkola& school, SeededRandom& random)
{
    const int slots = school.Dni.SlotCount();
    // With no slots there is nothing to ban, and no draw is made.
    if (slots == 0)
        return;
    // One teacher in eight, at least one. The same teacher or slot can be drawn twice, so there
    // may be fewer distinct bans.
    const int banned = std::max(1, school.TeacherCount() / TeachersPerBannedTeacher);
    for (int i = 0; i < banned; ++i) {
        TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(random.Below(school.TeacherCount()))];
        for (int k = random.Between(1, 3); k > 0; --k)
            teacher.Availability[static_cast<std::size_t>(random.Below(slots))].Mark = 1;
    }
}

void CloseTheYardAtShortBreaks(TDyzurowanie& duty)
{
    // Areas carry CP1250 names, so the yard is found by its converted name; every area with that
    // name is closed.
    const std::string yard = Utf8ToCp1250("Boisko");
    for (int a = 0; a < duty.AreaCount(); ++a) {
        if (duty.Rejony[static_cast<std::size_t>(a)].Name != yard)
            continue;
        // With this bell the moments of hours 7 and later have 5 minutes, so they are banned.
        for (int m = 0; m < duty.MomentCount(); ++m)
            if (duty.Momenty[static_cast<std::size_t>(m)].Minutes <= YardClosedUpTo)
                duty.Dyzury.Set(a, m, EntryBan);
    }
}

// The first days, as a user would start: select them, "Wpisz automatycznie".
void FillFirstDays(TSzkola& school, TDyzurowanie& duty, int days)
{
    const TDni& week = school.Dni;
    // The last moment before the first slot of day `days`, or the last moment of the week when the
    // week has no more days than that.
    const int lastMoment = week.DayCount() > days ? week.SlotOf(days, 0) - 1 : week.SlotCount() - 1;
    // With no areas, no days or no moments there is nothing to fill.
    if (duty.AreaCount() == 0 || days <= 0 || lastMoment < 0)
        return;
    // The selection covers every area and the moments 0 to lastMoment; the load starts empty.
    RectangleWalk selection(0, duty.AreaCount() - 1, 0, lastMoment);
    TeacherLoad load;
    DutyAssignment assignment(school, duty);
    assignment.FillAutomatically(false, selection, load);
}

} // namespace

void GenerateDutyData(std::uint64_t seed, TSzkola& school, TDyzurowanie& duty, const DutyShape& shape)
{
    // XOR with a fixed constant gives the duty data its own stream, apart from the school's stream
    // for the same seed.
    SeededRandom random(seed ^ DutyStream);
    // The number of areas asked for is held to 0 to MaxAreas.
    const int areas = std::clamp(shape.Areas, 0, static_cast<int>(TRejony::MaxAreas));
    // Starting from an empty duty set, nothing from earlier data survives.
    duty = TDyzurowanie{};
    BuildMoments(school.Dni, duty.Momenty);
    BuildAreas(school, areas, random, duty.Rejony);
    duty.Dyzury.Resize(static_cast<std::size_t>(duty.AreaCount()), static_cast<std::size_t>(duty.MomentCount()));
    // Every cell starts empty; bans set before this fill would be erased.
    duty.Dyzury.Fill(NoIndex);
    // These two steps change the school itself: its teachers' limits and availability marks.
    SetLimits(school, shape.Limits, random);
    BanSomeMoments(school, random);
    // This runs after the areas and the empty grid exist and before the fill, so the yard's bans
    // are already in place when filling starts.
    CloseTheYardAtShortBreaks(duty);
    FillFirstDays(school, duty, shape.FilledDays);
}
