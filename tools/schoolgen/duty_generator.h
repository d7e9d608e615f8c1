#pragma once

#include "schoolgen/school_size.h"

#include <cstdint>

class TDyzurowanie;
class TSzkola;

// Duty data for a school made by GenerateSchool, as a school would set it up:
// one moment per lesson slot, named after its break ("9:40-9:50") with 5 to
// 20 minutes and the two long breaks marked and coloured; `areaCount` areas
// (the floors, "Boisko", "Szatnia", "Stołówka", ...), each a set of rooms;
// limits for every teacher by his lessons (a few duties for staff without
// lessons), as tight as the shape asks; a few teachers banned from a few
// moments; entry banned on the yard at the shortest breaks; and the first
// days filled by automatic assignment. Sets the teachers' limits and bans in
// `school` and replaces everything in `duty`; the options keep their defaults.
// The same seed, school and shape give the same data.

// How much duty the teachers' limits allow, against the normal "a duty for
// every four lessons, a quarter of an hour each".
enum class LimitTightness {
    Loose, // a duty for every three lessons and two to four more, 20 minutes each
    Normal,
    Tight, // a duty for every six lessons and at most one more, 10 minutes each
};

struct DutyShape {
    int Areas = SchoolSize::Standard().Areas;
    LimitTightness Limits = LimitTightness::Normal;
    int FilledDays = 2; // days filled by automatic assignment, from the first
};

void GenerateDutyData(std::uint64_t seed, TSzkola& school, TDyzurowanie& duty, const DutyShape& shape);
inline void GenerateDutyData(std::uint64_t seed, TSzkola& school, TDyzurowanie& duty,
                             int areaCount = SchoolSize::Standard().Areas)
{
    GenerateDutyData(seed, school, duty, DutyShape{areaCount});
}
