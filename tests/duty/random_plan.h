#pragma once

#include "duty/dyzurowanie.h"
#include "model/szkola.h"

// A random school with everything evaluation looks at varied: a week with
// empty days, teachers teaching several classes at once, classes split
// between rooms, areas with missing, shared and unknown rooms, limits, bans,
// long moments, options, and a table with hand-entered duties (a teacher in
// two areas of one moment, numbers of no teacher, entry bans).
struct RandomPlan {
    TSzkola School;
    TDyzurowanie Duty;

    explicit RandomPlan(unsigned seed);
};
