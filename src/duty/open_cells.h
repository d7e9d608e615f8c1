#pragma once

#include <vector>

class SelectionWalk;
class TDyzurowanie;
class TSzkola;

// A cell of the duty table.
struct DutyCell {
    int Area = 0;
    int Moment = 0;
    bool operator==(const DutyCell&) const = default;
};

// The selected cells inside the table that hold neither a teacher nor an entry
// ban (a number of no teacher counts as empty), each once, in the walk's order.
std::vector<DutyCell> OpenCells(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection);
