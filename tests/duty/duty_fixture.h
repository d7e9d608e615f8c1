#pragma once

#include "duty/dyzurowanie.h"
#include "model/szkola.h"

#include <vector>

// Duty data that fits the school's week: one default moment per slot, one
// area per entry of `areaRooms` with those rooms, every cell empty.
TDyzurowanie DutyFor(const TSzkola& school, const std::vector<std::vector<int>>& areaRooms);

// Sets both limits of every teacher.
void SetLimits(TSzkola& school, int count, int minutes);
