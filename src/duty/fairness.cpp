/*
 * Builds a per-teacher report of duty minutes against minutes limits from a freshly computed load.
 * A first pass fills each teacher's figures and sums the totals. A second pass turns those totals
 * into each teacher's shares, which need the sums over everyone first.
 */
#include "duty/fairness.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "model/szkola.h"

#include <algorithm>

FairnessReport ComputeFairness(const TSzkola& school, const TDyzurowanie& duty)
{
    FairnessReport report;
    TeacherLoad load;
    ComputeTeacherLoad(school, duty, load);
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        TeacherFairness f;
        f.Teacher = t;
        f.Duties = load.DutyCount[static_cast<std::size_t>(t)];
        f.Minutes = load.DutyMinutes[static_cast<std::size_t>(t)];
        f.CountLimit = teacher.DutyCountLimit;
        f.MinutesLimit = teacher.DutyMinutesLimit;
        if (f.MinutesLimit > 0) {
            f.LimitShare = static_cast<double>(f.Minutes) / f.MinutesLimit;
            report.TotalLimits += f.MinutesLimit;
            // value_or seeds both extremes with the first share seen; e.g. 90 minutes against a
            // limit of 120 gives 0.75, which becomes both largest and smallest if it comes first.
            report.LargestShare = std::max(report.LargestShare.value_or(*f.LimitShare), *f.LimitShare);
            report.SmallestShare = std::min(report.SmallestShare.value_or(*f.LimitShare), *f.LimitShare);
        }
        report.TotalMinutes += f.Minutes;
        report.Teachers.push_back(f);
    }
    for (TeacherFairness& f : report.Teachers) {
        if (report.TotalMinutes > 0)
            f.PartOfMinutes = static_cast<double>(f.Minutes) / static_cast<double>(report.TotalMinutes);
        if (report.TotalLimits > 0 && f.MinutesLimit > 0)
            f.PartOfLimits = static_cast<double>(f.MinutesLimit) / static_cast<double>(report.TotalLimits);
    }
    return report;
}
