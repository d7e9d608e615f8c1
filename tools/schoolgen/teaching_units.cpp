#include "schoolgen/teaching_units.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A teacher never teaches more than this share of the week's slots.
constexpr int TeacherShareOfWeekPercent = 75;
// How far a teacher's load may pass the even share when his next class is added.
constexpr int LoadTolerance = 1;
// A part-timer teaches about a third of a full-timer's lessons (6 of 18).
constexpr int PartTimeSharesInAPost = 3;

void DropLargestSubjectHour(std::vector<int>& hours)
{
    const auto largest = std::max_element(hours.begin(), hours.end());
    if (*largest > 0)
        --*largest;
}

void KeepEthicsWithinReligion(std::vector<int>& hours)
{
    int& taught = hours[static_cast<std::size_t>(EthicsSubject())];
    taught = std::min(taught, hours[static_cast<std::size_t>(ReligionSubject())]);
}

std::size_t At(int post) { return static_cast<std::size_t>(post); }

// The least loaded of the posts that teach (0 to teaching - 1) but `except`, or -1.
int LeastLoadedTeacher(const std::vector<int>& load, int teaching, int except)
{
    int best = -1;
    for (int t = 0; t < teaching; ++t)
        if (t != except && (best < 0 || load[At(t)] < load[At(best)]))
            best = t;
    return best;
}

int TeacherOf(const std::vector<TeachingUnit>& units, int subject, int cls)
{
    for (const TeachingUnit& unit : units)
        if (unit.Subject == subject && std::find(unit.Classes.begin(), unit.Classes.end(), cls) != unit.Classes.end())
            return unit.Teacher;
    return -1;
}

long TotalHours(const std::vector<TeachingUnit>& units)
{
    long total = 0;
    for (const TeachingUnit& unit : units)
        total += unit.Hours;
    return total;
}

// A part-timer's share of the lessons: all of them spread over the posts,
// a full-timer counting as PartTimeSharesInAPost part-timers.
int PartTimeShare(const std::vector<TeachingUnit>& units, const Staff& staff)
{
    const long shares = static_cast<long>(staff.FullTime) * PartTimeSharesInAPost + staff.PartTime;
    return static_cast<int>(std::max(1L, TotalHours(units) / shares));
}

// Each part-time subject in turn goes to part-timers of its own, as many as
// its hours give whole shares (at least one), split evenly between them.
// When the part-timers run out, the last ones take a share each of the
// subject they are at and leave the rest of it, and what follows, to the
// full-timers.
void GiveToPartTimers(std::vector<TeachingUnit>& units, const Staff& staff, std::vector<int>& load)
{
    if (staff.PartTime == 0)
        return;
    const int share = PartTimeShare(units, staff);
    int post = staff.FullTime;
    for (int j = 0; j < SubjectCount() && post < staff.Teaching(); ++j) {
        if (Plan(j).Staff != Staffing::PartTime)
            continue;
        long hours = 0;
        for (const TeachingUnit& unit : units)
            hours += unit.Subject == j ? unit.Hours : 0;
        if (hours == 0)
            continue;
        const long teachers = std::clamp(hours / share, 1L, static_cast<long>(staff.Teaching() - post));
        const long taken = hours / share > teachers ? teachers * share : hours;
        long given = 0;
        for (TeachingUnit& unit : units) {
            if (unit.Subject != j || given + unit.Hours > taken)
                continue;
            // The part-timer whose even part of the subject holds the middle of the unit.
            const long middle = 2 * given + unit.Hours;
            unit.Teacher = post + static_cast<int>(std::min(teachers - 1, middle * teachers / (2 * taken)));
            load[At(unit.Teacher)] += unit.Hours;
            given += unit.Hours;
        }
        post += static_cast<int>(teachers);
    }
}

// Splits `hours` into `teachers` runs of neighbours, as even as the hours
// allow (the least sum of squared differences from the even share), none
// past `cap` but a run of one. Returns where every run ends, or nothing when
// the runs cannot be kept within `cap`.
std::optional<std::vector<std::size_t>> EvenRuns(const std::vector<int>& hours, int teachers, int cap)
{
    const std::size_t n = hours.size();
    std::vector<long> before(n + 1, 0); // hours before each unit
    for (std::size_t i = 0; i < n; ++i)
        before[i + 1] = before[i] + hours[i];
    const auto cost = [&](long load) {
        const long off = load * teachers - before[n];
        return off * off;
    };
    constexpr long None = std::numeric_limits<long>::max();
    // best[i]: the least cost of the first i units over the teachers so far.
    std::vector<long> best(n + 1, None), next(n + 1);
    best[0] = 0;
    std::vector<std::vector<std::size_t>> start(At(teachers), std::vector<std::size_t>(n + 1, 0));
    for (int k = 0; k < teachers; ++k) {
        std::fill(next.begin(), next.end(), None);
        for (std::size_t i = 0; i <= n; ++i)
            for (std::size_t j = i + 1; j-- > 0;) {
                const long load = before[i] - before[j];
                if (load > cap && i - j > 1)
                    break;
                if (best[j] != None && best[j] + cost(load) < next[i]) {
                    next[i] = best[j] + cost(load);
                    start[At(k)][i] = j;
                }
            }
        best.swap(next);
    }
    if (best[n] == None)
        return std::nullopt;
    std::vector<std::size_t> ends(At(teachers));
    for (std::size_t i = n, k = ends.size(); k-- > 0;) {
        ends[k] = i;
        i = start[k][i];
    }
    return ends;
}

// For a school too busy for even runs within the cap: the teachers filled
// one after another to an even share of what is left, a class past the cap
// going to the least loaded teacher.
void FillInTurn(std::vector<TeachingUnit*>& units, const Staff& staff, int cap, std::vector<int>& load)
{
    long unassigned = 0;
    for (const TeachingUnit* unit : units)
        unassigned += unit->Hours;
    const int teachers = staff.FullTime;
    int current = 0;
    long target = (unassigned + teachers - 1) / teachers;
    for (TeachingUnit* unit : units) {
        const int now = load[At(current)];
        const bool fits = now == 0 || (now + unit->Hours <= target + LoadTolerance && now + unit->Hours <= cap);
        if (!fits && current + 1 < teachers) {
            ++current;
            target = (unassigned + (teachers - current) - 1) / (teachers - current);
        }
        int t = current;
        if (load[At(t)] + unit->Hours > cap)
            t = LeastLoadedTeacher(load, staff.Teaching(), -1);
        unit->Teacher = t;
        load[At(t)] += unit->Hours;
        unassigned -= unit->Hours;
    }
}

void GiveToFullTimers(std::vector<TeachingUnit>& units, const Staff& staff, int cap, std::vector<int>& load)
{
    std::vector<TeachingUnit*> left;
    std::vector<int> hours;
    for (TeachingUnit& unit : units)
        if (unit.Teacher < 0) {
            left.push_back(&unit);
            hours.push_back(unit.Hours);
        }
    const auto runs = EvenRuns(hours, staff.FullTime, cap);
    if (!runs) {
        FillInTurn(left, staff, cap, load);
        return;
    }
    std::size_t i = 0;
    for (int t = 0; t < staff.FullTime; ++t)
        for (; i < (*runs)[At(t)]; ++i) {
            left[i]->Teacher = t;
            load[At(t)] += left[i]->Hours;
        }
}

void SeparateEthicsFromReligion(std::vector<TeachingUnit>& units, const Staff& staff, std::vector<int>& load)
{
    for (TeachingUnit& unit : units) {
        if (!Plan(unit.Subject).AlongsideReligion || TeacherOf(units, ReligionSubject(), unit.Classes[0]) != unit.Teacher)
            continue;
        const int other = LeastLoadedTeacher(load, staff.Teaching(), unit.Teacher);
        load[At(unit.Teacher)] -= unit.Hours;
        if (other < 0) {
            unit.Hours = 0; // a school of one teacher teaches no ethics
            continue;
        }
        unit.Teacher = other;
        load[At(other)] += unit.Hours;
    }
}

} // namespace

std::vector<ClassInfo> PlanClasses(int count)
{
    std::vector<ClassInfo> classes;
    std::array<int, GradeCount> sections{};
    for (int i = 0; i < count; ++i) {
        const int grade = i * GradeCount / count;
        const char letter = static_cast<char>('a' + sections[static_cast<std::size_t>(grade)]++);
        classes.push_back({std::to_string(grade + 1) + letter, grade + 1});
    }
    return classes;
}

int ClassHours(const std::vector<int>& gradeHours)
{
    int sum = 0;
    for (int j = 0; j < SubjectCount(); ++j)
        if (!Plan(j).AlongsideReligion)
            sum += gradeHours[static_cast<std::size_t>(j)];
    return sum;
}

int TeacherCap(int slots) { return std::max(1, slots * TeacherShareOfWeekPercent / 100); }

GradeHours FitCurriculum(const std::vector<ClassInfo>& classes, int slots, int teachers, bool ethicsRoom)
{
    GradeHours fitted;
    for (int g = 0; g < GradeCount; ++g) {
        std::vector<int>& hours = fitted[static_cast<std::size_t>(g)];
        for (int j = 0; j < SubjectCount(); ++j)
            hours.push_back(Plan(j).AlongsideReligion && !ethicsRoom ? 0 : Plan(j).Hours[static_cast<std::size_t>(g)]);
        while (ClassHours(hours) > slots)
            DropLargestSubjectHour(hours);
        KeepEthicsWithinReligion(hours);
    }
    const long capacity = static_cast<long>(teachers) * TeacherCap(slots);
    while (TotalHours(TeachingUnits(classes, fitted)) > capacity) {
        for (auto& hours : fitted) {
            DropLargestSubjectHour(hours);
            KeepEthicsWithinReligion(hours);
        }
    }
    return fitted;
}

std::vector<TeachingUnit> TeachingUnits(const std::vector<ClassInfo>& classes, const GradeHours& hours)
{
    std::vector<std::vector<int>> byGrade(GradeCount);
    for (std::size_t c = 0; c < classes.size(); ++c)
        byGrade[static_cast<std::size_t>(classes[c].Grade - 1)].push_back(static_cast<int>(c));
    std::vector<TeachingUnit> units;
    for (int j = 0; j < SubjectCount(); ++j) {
        for (int g = 1; g <= GradeCount; ++g) {
            const int weekly = hours[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(j)];
            const auto& grade = byGrade[static_cast<std::size_t>(g - 1)];
            const bool together = Plan(j).GroupFromGrade > 0 && g >= Plan(j).GroupFromGrade;
            for (std::size_t i = 0; weekly > 0 && i < grade.size();) {
                const std::size_t n = (together && i + 1 < grade.size()) ? 2 : 1;
                const auto first = grade.begin() + static_cast<std::ptrdiff_t>(i);
                units.push_back({j, std::vector<int>(first, first + static_cast<std::ptrdiff_t>(n)), weekly});
                i += n;
            }
        }
    }
    return units;
}

std::vector<int> AssignTeachers(std::vector<TeachingUnit>& units, const Staff& staff, int cap)
{
    std::vector<int> load(At(staff.Count()), 0);
    GiveToPartTimers(units, staff, load);
    GiveToFullTimers(units, staff, cap, load);
    SeparateEthicsFromReligion(units, staff, load);
    return load;
}
