#pragma once

#include "duty/dyzurowanie.h"
#include "model/szkola.h"

// A large school in memory for the duty benchmarks: a generated school of 150
// teachers, 115 classes and 160 rooms over 6 days of 10 lessons, whose
// timetable gives every teacher 16 to 24 lessons a week (20 on average), with
// 40 areas of four rooms each, limits that let most teachers take several
// duties, two long breaks a day and an empty duty table (60 moments by 40
// areas, 2,400 cells).
struct BenchPlan {
    TSzkola School;
    TDyzurowanie Duty;
};

BenchPlan LargeBenchPlan();
