#pragma once

#include "schoolgen/seeded_random.h"

#include <optional>
#include <vector>

// One lesson of a block: a subject taught by one teacher in a room taken
// from a pool (a class's home room is a pool of one).
struct LessonPart {
    int Subject = 0;
    int Teacher = 0;
    int RoomPool = 0;
};

// Lessons that take place together in one slot: one or more classes (a class
// group) and one or more parts (a class split between two subjects). Every
// class of the block has all its parts.
struct LessonBlock {
    std::vector<int> Classes;
    std::vector<LessonPart> Parts;
};

struct PlacementProblem {
    int SlotCount = 0;
    int TeacherCount = 0;
    int RoomCount = 0;
    int SubjectCount = 0;
    std::vector<int> SlotDay; // the day of every slot
    std::vector<std::vector<int>> RoomPools; // rooms of every pool
    // The slots each class fills, every one of them (pupils have no gaps).
    // Classes of one block have the same slots.
    std::vector<std::vector<int>> ClassSlots;
    std::vector<LessonBlock> Blocks;
};

struct BlockPlacement {
    int Slot = -1;
    std::vector<int> Rooms; // one per part
};

// Places every block in a slot of its classes so that no class, teacher or
// room is in two places at once, spreading a class's lessons of one subject
// over the week. Deterministic for a given random stream; nullopt when no
// placement was found within the effort allowed.
std::optional<std::vector<BlockPlacement>> PlaceLessons(const PlacementProblem& problem, SeededRandom& random);
