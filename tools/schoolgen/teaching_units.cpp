#include "schoolgen/teaching_units.h"

#include <algorithm>

namespace {

// A teacher never teaches more than this share of the week's slots.
constexpr int TeacherShareOfWeekPercent = 75;
// How far a teacher's load may pass the even share when his next class is added.
constexpr int LoadTolerance = 1;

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

long TeacherLessons(const std::vector<ClassInfo>& classes, const GradeHours& hours)
{
    long total = 0;
    for (const TeachingUnit& unit : TeachingUnits(classes, hours))
        total += unit.Hours;
    return total;
}

int LeastLoadedTeacher(const std::vector<int>& load, int except)
{
    int best = -1;
    for (int t = 0; t < static_cast<int>(load.size()); ++t)
        if (t != except && (best < 0 || load[static_cast<std::size_t>(t)] < load[static_cast<std::size_t>(best)]))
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

void SeparateEthicsFromReligion(std::vector<TeachingUnit>& units, std::vector<int>& load)
{
    for (TeachingUnit& unit : units) {
        if (!Plan(unit.Subject).AlongsideReligion || TeacherOf(units, ReligionSubject(), unit.Classes[0]) != unit.Teacher)
            continue;
        const int other = LeastLoadedTeacher(load, unit.Teacher);
        load[static_cast<std::size_t>(unit.Teacher)] -= unit.Hours;
        if (other < 0) {
            unit.Hours = 0; // a school of one teacher teaches no ethics
            continue;
        }
        unit.Teacher = other;
        load[static_cast<std::size_t>(other)] += unit.Hours;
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
    while (TeacherLessons(classes, fitted) > capacity) {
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

std::vector<int> AssignTeachers(std::vector<TeachingUnit>& units, int teachers, int cap)
{
    std::vector<int> load(static_cast<std::size_t>(teachers), 0);
    long unassigned = 0;
    for (const TeachingUnit& unit : units)
        unassigned += unit.Hours;
    int current = 0;
    long target = (unassigned + teachers - 1) / teachers;
    for (TeachingUnit& unit : units) {
        const int now = load[static_cast<std::size_t>(current)];
        const bool fits = now == 0 || (now + unit.Hours <= target + LoadTolerance && now + unit.Hours <= cap);
        if (!fits && current + 1 < teachers) {
            ++current;
            target = (unassigned + (teachers - current) - 1) / (teachers - current);
        }
        int t = current;
        if (load[static_cast<std::size_t>(t)] + unit.Hours > cap)
            t = LeastLoadedTeacher(load, -1);
        unit.Teacher = t;
        load[static_cast<std::size_t>(t)] += unit.Hours;
        unassigned -= unit.Hours;
    }
    SeparateEthicsFromReligion(units, load);
    return load;
}
