#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rooms of a generated school and where they are. Classrooms are named
// after their floor: "s1" to "s8" on the ground floor, "s11" on the first,
// "s21" on the second; the special rooms have short names of their own.
enum class RoomUse { Classroom, Gym, Computers, Lab, Library, CommonRoom };

struct RoomInfo {
    std::string Name; // UTF-8
    RoomUse Use = RoomUse::Classroom;
    int Floor = 0; // 0 = ground floor; gyms stand apart (-1)
    int HomeOf = -1; // the class whose home room it is, or -1
};

// Classrooms per floor.
constexpr int RoomsPerFloor = 8;
constexpr int GymFloor = -1;

// The rooms for `classes` classes (one home room each, the youngest on the
// ground floor) in `rooms` rooms: gyms, computer rooms, laboratories, the
// library and the common room take what is left, then spare classrooms.
// Needs rooms > classes.
std::vector<RoomInfo> PlanRooms(int classes, int rooms);

// The floor of a room of a generated school, from its name (Windows-1250 or
// UTF-8): GymFloor for a gym.
int RoomFloor(std::string_view name);
