#pragma once

#include <vector>

// Every teacher's duties: how many cells hold him and the minutes of their
// moments, with the largest of each over all teachers (-1 without teachers).
struct TeacherLoad {
    std::vector<int> DutyCount;
    std::vector<int> DutyMinutes;
    int MaxCount = -1;
    int MaxMinutes = -1;

    bool operator==(const TeacherLoad&) const = default;
};
