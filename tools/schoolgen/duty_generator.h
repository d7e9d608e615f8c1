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
// lessons); a few teachers banned from a few
// moments; entry banned on the yard at the shortest breaks; and the first two
// days filled by automatic assignment. Sets the teachers' limits and bans in
// `school` and replaces everything in `duty`; the options keep their defaults.
// The same seed, school and area count give the same data.
void GenerateDutyData(std::uint64_t seed, TSzkola& school, TDyzurowanie& duty,
                      int areaCount = SchoolSize::Standard().Areas);
