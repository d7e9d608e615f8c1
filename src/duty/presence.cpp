/*
 * Works out where a teacher stands around a break with respect to one duty area. LessonRoomAt
 * picks the room of his lesson in a slot. ClassifyPresence reads the slot before and the slot
 * after the moment on the same day, plus the teacher's duties at the neighbouring moments, and
 * passes these six facts to PresenceClassOf.
 */
#include "duty/presence.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "model/indices.h"
#include "model/szkola.h"

namespace {

bool SameDay(const TSzkola& school, int slotA, int slotB)
{
    // Two slots share a day when DayHourOf gives both the same first element, so the last lesson
    // of the previous day never counts as a lesson before the break.
    return school.Dni.DayHourOf(slotA).first == school.Dni.DayHourOf(slotB).first;
}

} // namespace

std::uint8_t LessonRoomAt(const TSzkola& school, int teacher, int slot)
{
    if (!school.TeacherHasLesson(teacher, slot))
        return NoIndex;
    // This line is reached only once TeacherHasLesson reports a lesson, and it takes the first
    // class listed for the teacher in that slot.
    const std::uint8_t c = (*SlotList(school.Nauczle[static_cast<std::size_t>(teacher)].Availability, slot))[0];
    if (c >= school.ClassCount())
        return NoIndex;
    const TUCharWektor* rooms = SlotList(school.Oddzialy[c].Rooms, slot);
    if (!rooms || rooms->Empty())
        return NoIndex;
    const std::uint8_t r = (*rooms)[0];
    return r < school.RoomCount() ? r : NoIndex;
}

int ClassifyPresence(const TSzkola& school, const TDyzurowanie& duty, int teacher, int area, int moment)
{
    // Moment m is judged from slot m - 1 (before) and slot m (after). Moment 0 has no slot before
    // it.
    const bool before = moment > 0 && SameDay(school, moment - 1, moment) && school.TeacherHasLesson(teacher, moment - 1);
    const bool after = school.TeacherHasLesson(teacher, moment);
    if (!before && !after)
        return Presence::Absent;
    // This test comes after the absence test, so an absent teacher stays -1 even for an area
    // without rooms. An area number past the list falls through, HasRoom then answers false, and
    // the result is class 1, 2 or 3.
    if (static_cast<std::size_t>(area) < duty.Rejony.Size() && duty.Rejony[static_cast<std::size_t>(area)].Rooms.Empty())
        return Presence::AreaWithoutRooms;

    bool inBefore = false;
    bool onBefore = false;
    if (before) {
        const std::uint8_t r = LessonRoomAt(school, teacher, moment - 1);
        if (r != NoIndex && duty.Rejony.HasRoom(area, r)) {
            inBefore = true;
            onBefore = TeacherAt(school, duty, area, moment - 1) == teacher;
        }
    }
    bool inAfter = false;
    bool onAfter = false;
    if (after) {
        const std::uint8_t r = LessonRoomAt(school, teacher, moment);
        if (r != NoIndex && duty.Rejony.HasRoom(area, r)) {
            inAfter = true;
            // Only the following moment needs the existence and same-day checks here, because
            // moment - 1 was already tested for the same day.
            if (moment + 1 < duty.MomentCount() && SameDay(school, moment + 1, moment))
                onAfter = TeacherAt(school, duty, area, moment + 1) == teacher;
        }
    }

    return PresenceClassOf({before, after, inBefore, inAfter, onBefore, onAfter});
}
