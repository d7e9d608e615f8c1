#pragma once

#include <optional>
#include <vector>

class TDyzurowanie;
class TSzkola;

// How evenly the duties are spread by the teachers' minutes limits.
struct TeacherFairness {
    int Teacher = 0;
    int Duties = 0;
    int Minutes = 0;
    int CountLimit = 0;
    int MinutesLimit = 0;
    // Minutes against his minutes limit; none without a positive limit.
    std::optional<double> LimitShare;
    // His part of all duty minutes, and his limit's part of all positive
    // minutes limits (0 when there are none): the two match when the
    // duties follow the limits.
    double PartOfMinutes = 0;
    double PartOfLimits = 0;
};

struct FairnessReport {
    std::vector<TeacherFairness> Teachers; // every teacher, in list order
    long long TotalMinutes = 0;
    long long TotalLimits = 0; // the positive minutes limits, summed
    // Over the teachers with a positive minutes limit; none without any.
    std::optional<double> LargestShare;
    std::optional<double> SmallestShare;
    double Spread() const { return LargestShare ? *LargestShare - *SmallestShare : 0; }
};

// From the duty table as it is now (ComputeTeacherLoad).
FairnessReport ComputeFairness(const TSzkola& school, const TDyzurowanie& duty);
