#pragma once

#include "duty/teacher_load.h"
#include "model/indices.h"

#include <cstdint>

class TDyzurowanie;
class TSzkola;
struct TNaucz;

// Queries on the duty table. Cell coordinates outside the table read as empty
// cells, so a plan whose table does not match its week yields no duties there.

// Whether a cell value names one of `teacherCount` teachers. Only positions
// 0 to 250 can be held in a cell; NoIndex and EntryBan are never teachers.
inline bool IsTeacherValue(int value, int teacherCount)
{
    return value >= 0 && value < teacherCount && value < 251;
}

// The teacher in a cell, or NoIndex when the cell holds no valid teacher.
std::uint8_t TeacherAt(const TSzkola& school, const TDyzurowanie& duty, int area, int moment);
// The smallest area whose cell at the moment holds the teacher, or NoIndex.
int AreaOfTeacherAt(const TDyzurowanie& duty, int teacher, int moment);
// Whether the teacher holds a cell of any area at the moment.
bool OnDutyAt(const TDyzurowanie& duty, int teacher, int moment);
// Every teacher's duty count and minutes from the table as it is now.
void ComputeTeacherLoad(const TSzkola& school, const TDyzurowanie& duty, TeacherLoad& load);
// How many long moments of the given moment's day have the teacher on duty,
// the given moment included.
int LongBreakDutiesOnDay(const TSzkola& school, const TDyzurowanie& duty, int teacher, int moment);
// Whether the teacher must not be on duty at the moment of a slot.
bool BannedAt(const TNaucz& teacher, int slot);
// The number of the teacher's banned slots.
int BanCount(const TNaucz& teacher);
