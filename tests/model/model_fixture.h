#pragma once

#include "model/szkola.h"

// A small school whose every field differs from the defaults:
// days Monday (3 hours), Tuesday (0 hours), Wednesday (2 hours) = 5 slots;
// teachers 0 to 2, classes "1a" and "1b", rooms "s1", "s2", "sg", subjects
// "polski" (taught by teacher 0 in 1a, teacher 1 in 1b) and "wf" (teacher 2
// teaches 1a and 1b together as one group).
TSzkola SmallSchool();

// Places a lesson: teacher t teaches class c subject j in room r at slot s.
void AddLesson(TSzkola& school, int t, int c, int j, int r, int s);
