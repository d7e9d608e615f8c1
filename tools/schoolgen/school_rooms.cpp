/*
 * Lays out a school's rooms and reads a room's floor back from its name. PlanRooms takes the
 * special rooms, in a fixed order, from the rooms left after one home room per class, then names
 * classrooms floor by floor, home rooms first and spare rooms after. RoomFloor reverses that
 * naming.
 */
#include "schoolgen/school_rooms.h"

#include <algorithm>
#include <charconv>

namespace {

// The first room of a kind has no number: "sg", then "sg2".
std::string Numbered(std::string_view base, int n) { return n == 1 ? std::string(base) : std::string(base) + std::to_string(n); }

std::string ClassroomName(int floor, int number)
{
    return "s" + (floor == 0 ? std::string() : std::to_string(floor)) + std::to_string(number);
}

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

} // namespace

std::vector<RoomInfo> PlanRooms(int classes, int rooms)
{
    std::vector<RoomInfo> plan;
    int extra = rooms - classes;
    // Clamping to what is left lets earlier kinds win when rooms are short. With 16 classes and 18
    // rooms, extra is 2, so the two gyms take both rooms and nothing else is built.
    const auto take = [&extra](int wanted) {
        const int n = std::clamp(wanted, 0, extra);
        extra -= n;
        return n;
    };
    // One gym, and one lab, per started group of eight classes; one computer room per sixteen.
    const int gyms = take(std::max(1, (classes + 7) / 8));
    const int computerRooms = take((classes + 15) / 16);
    const int labs = take((classes + 7) / 8);
    const int libraries = take(1);
    const int commonRooms = take(1);
    const int spare = extra;

    // Classrooms fill the floors from the ground up, home rooms first.
    int floor = 0;
    int onFloor = 0;
    // The ninth classroom starts floor 1 as "s11". Home rooms come first, so class 0 gets "s1".
    const auto nextClassroom = [&]() {
        if (onFloor == RoomsPerFloor) {
            ++floor;
            onFloor = 0;
        }
        ++onFloor;
        return ClassroomName(floor, onFloor);
    };
    for (int c = 0; c < classes; ++c)
        plan.push_back({nextClassroom(), RoomUse::Classroom, floor, c});
    for (int i = 0; i < spare; ++i)
        plan.push_back({nextClassroom(), RoomUse::Classroom, floor, -1});

    for (int i = 1; i <= gyms; ++i)
        plan.push_back({Numbered("sg", i), RoomUse::Gym, GymFloor, -1});
    for (int i = 1; i <= computerRooms; ++i)
        plan.push_back({Numbered("inf", i), RoomUse::Computers, 1, -1});
    for (int i = 1; i <= labs; ++i)
        plan.push_back({Numbered("lab", i), RoomUse::Lab, 2, -1});
    if (libraries > 0)
        plan.push_back({"bibl", RoomUse::Library, 0, -1});
    if (commonRooms > 0)
        plan.push_back({"świetl", RoomUse::CommonRoom, 0, -1});
    return plan;
}

int RoomFloor(std::string_view name)
{
    if (StartsWith(name, "sg"))
        return GymFloor;
    if (StartsWith(name, "inf"))
        return 1;
    if (StartsWith(name, "lab"))
        return 2;
    // "s12" reads as 12, so floor 1, and "s5" as floor 0. from_chars stops at the first non-digit.
    if (name.size() >= 2 && name[0] == 's' && name[1] >= '0' && name[1] <= '9') {
        // "s" + floor + one digit of the room's number; the ground floor has no floor digits.
        int number = 0;
        std::from_chars(name.data() + 1, name.data() + name.size(), number);
        return number / 10;
    }
    return 0;
}
