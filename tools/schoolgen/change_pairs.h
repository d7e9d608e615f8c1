#pragma once

#include "schoolgen/sample_files.h"
#include "schoolgen/timetable_changes.h"

#include "model/szkola.h"

#include <cstdint>
#include <string>
#include <vector>

// A school's timetable after some changes, from a seed: the school and, per
// change, what was done (UTF-8).
struct ChangedTimetable {
    TSzkola School;
    std::vector<std::string> Done;
};

// The changes applied in the order given, one random stream from `seed`.
ChangedTimetable ChangeTimetable(TSzkola school, std::span<const TimetableChange> changes, std::uint64_t seed);

// kordat-gen changes [--seed N] [--change NAZWA]... [FOLDER]: writes the
// sample plan as FOLDER/stary.krd and, for each change (all by default),
// FOLDER/nowy-<name>.lkt, then FOLDER/nowy-wszystkie.lkt with every one of
// them; prints what each file changed. `args` are the words after
// "changes". Returns the exit status.
int RunChangePairs(const std::vector<std::string>& args);
