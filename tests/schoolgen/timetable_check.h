#pragma once

#include "model/szkola.h"

#include <string>
#include <vector>

// Everything that makes a school's lesson timetable inconsistent, in words
// (at most a screenful): per-slot lists of different lengths or naming
// records that do not exist, a teacher's, class's or room's list that the
// others and the teaching rows do not confirm, a teacher or room in two
// lessons at once, class groups taught apart, weekly hours that differ from
// the teaching rows, and gaps in a class's day. Empty when all is well.
std::vector<std::string> TimetableProblems(TSzkola school);
