#pragma once

#include "model/plan_reader.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TOgolne;

// The section readers of a plan file, by section number. The load driver calls
// those of sections 0, 1, 2, 3, 4, 11, 12 and 13, in this order, for every
// section the file has; a section without a reader is not read.
using SectionReader = std::function<void(TMerinOdczyt& reader, int kind)>;

struct PlanFileReaders {
    std::array<SectionReader, TMerinOdczyt::DirectoryEntries> Sections;
    // The trailing records of a duty-plan file (options, window states), read
    // straight on from the last section, leniently: a short read leaves the
    // fields it no longer reaches as they were.
    std::function<void(TMerinOdczyt& reader)> Trailing;
};

// The order in which sections are read.
constexpr std::array<int, 8> PlanSectionOrder = {0, 1, 2, 3, 4, 11, 12, 13};
// Sections from here on hold duty data, read from duty-plan files only.
constexpr int FirstDutySection = 11;

// Loads a plan file of the given kind (TimetableFile or DutyPlanFile) through
// the readers. Stores the version byte in ogolne.FileVersion and, when the
// whole load ran through, clears ogolne.Modified and returns true. Any failure
// is reported (code 4 for a wrong version byte, then code 1) and returns false;
// what the readers stored before the failure stays stored.
bool LoadPlanFile(const std::string& fileName, int kind, TOgolne& ogolne, const PlanFileReaders& readers);
// The same for a plan file already in memory.
bool LoadPlanBytes(std::vector<std::uint8_t> bytes, int kind, TOgolne& ogolne, const PlanFileReaders& readers);
