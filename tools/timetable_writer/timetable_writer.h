#pragma once

#include "model/plan_kind.h"

#include <cstdint>
#include <functional>
#include <vector>

class TSzkola;
class TMerinZapis;

// How sections 0 to 4 are laid out: the file kind and the version byte choose
// every version-dependent field, as the readers expect them.
struct PlanLayout {
    int Kind = TimetableFile;
    std::int8_t Version = 100;
    // How an index is stored in a timetable file from version 82 on; the
    // default writes 251 (none) as 1000. Tests use it to plant bad values.
    std::function<std::int16_t(std::uint8_t)> IndexValue;
    // Entries written into each block of the timetable program's own data
    // (blocks the duty planner reads and drops).
    int FillerEntries = 1;
    // Write the sections in the file in the order 4, 3, 2, 1, 0 (the reader
    // must not care where they lie).
    bool Reversed = false;
};

// Writes sections 0-4 of `school` with their directory entries.
void WritePlanSections(TMerinZapis& w, const TSzkola& school, const PlanLayout& layout);

// A whole plan file holding only sections 0-4: directory, version byte, sections.
std::vector<std::uint8_t> WritePlanSectionsFile(const TSzkola& school, const PlanLayout& layout);
