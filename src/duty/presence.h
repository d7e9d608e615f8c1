#pragma once

#include "model/indices.h"
#include <cstdint>

class TDyzurowanie;
class TSzkola;

// Where a teacher is around a break, related to one area.
namespace Presence {
constexpr int Absent = -1; // no lesson right before or right after the break
constexpr int AreaWithoutRooms = 0;
constexpr int AfterOnlyElsewhere = 1;
constexpr int BeforeOnlyElsewhere = 2;
constexpr int BothElsewhere = 3;
constexpr int AfterOnlyInArea = 4; // must come earlier
constexpr int BeforeOnlyInArea = 5; // must stay after his last lesson
constexpr int HalfInArea = 6;
constexpr int BothInArea = 7;
constexpr int ContinuingDuty = 8; // as 7, on duty here at one neighbouring moment
constexpr int MiddleOfRun = 9; // as 7, on duty here at both neighbouring moments
} // namespace Presence

// What decides the class once the teacher is around the break and the area
// has rooms: a lesson right before (after) the break, whether it is in the
// area, and whether he is on duty in the area at the moment before (after).
struct PresenceFacts {
    bool Before = false;
    bool After = false;
    bool InBefore = false;
    bool InAfter = false;
    bool OnBefore = false;
    bool OnAfter = false;
};
// The class (1 to 9) of such facts; the plain and the incremental evaluation
// share it. Inline: automatic assignment asks it for every (teacher, cell).
inline int PresenceClassOf(const PresenceFacts& f)
{
    if (f.InBefore && f.InAfter) {
        if (f.OnBefore && f.OnAfter)
            return Presence::MiddleOfRun;
        return (f.OnBefore || f.OnAfter) ? Presence::ContinuingDuty : Presence::BothInArea;
    }
    if (f.InBefore || f.InAfter) {
        if (f.Before && f.After)
            return Presence::HalfInArea;
        return f.Before ? Presence::BeforeOnlyInArea : Presence::AfterOnlyInArea;
    }
    if (f.Before && f.After)
        return Presence::BothElsewhere;
    return f.Before ? Presence::BeforeOnlyElsewhere : Presence::AfterOnlyElsewhere;
}

// The room taken as the place of the teacher's lesson in a slot: the first
// room of his first class there, or NoIndex.
std::uint8_t LessonRoomAt(const TSzkola& school, int teacher, int slot);

// The presence class (-1 to 9) of a teacher for a duty in an area at a moment,
// from his lessons in the slots right before and right after the break on the
// same day, and from his duties in the area at the neighbouring moments.
int ClassifyPresence(const TSzkola& school, const TDyzurowanie& duty, int teacher, int area, int moment);
