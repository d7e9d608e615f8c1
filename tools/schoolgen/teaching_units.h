#pragma once

#include "schoolgen/curriculum.h"

#include <array>
#include <string>
#include <vector>

// A class of the generated school.
struct ClassInfo {
    std::string Name; // "1a", "1b", "2a", ...
    int Grade = 1; // 1 to 8
};

// Grades spread evenly over the classes: 16 classes give 1a, 1b, 2a, ... 8b.
std::vector<ClassInfo> PlanClasses(int count);

// Weekly hours of every subject (in curriculum order) in each grade.
using GradeHours = std::array<std::vector<int>, GradeCount>;

// The curriculum's hours, trimmed so that a class's lessons fit into the
// week's `slots` and `teachers` teachers (those who teach) can teach them all
// without passing TeacherCap(slots); ethics is left out without a room for it.
GradeHours FitCurriculum(const std::vector<ClassInfo>& classes, int slots, int teachers, bool ethicsRoom);

// The slots a class of the grade fills (ethics shares religion's slots).
int ClassHours(const std::vector<int>& gradeHours);

// The most lessons a teacher is given in a week of `slots` slots.
int TeacherCap(int slots);

// The weekly hours of one subject in one class, or in a class group taught
// together, and the teacher who teaches them.
struct TeachingUnit {
    int Subject = 0;
    std::vector<int> Classes;
    int Hours = 0;
    int Teacher = -1;
};

// Subject by subject, class by class: the order in which teachers take them.
// Subjects taught to a grade's classes together give one unit per two classes.
std::vector<TeachingUnit> TeachingUnits(const std::vector<ClassInfo>& classes, const GradeHours& hours);

// The teachers of a school by post, numbered in this order: full-timers;
// part-timers, who take the part-time subjects at about a third of a
// full-timer's lessons; and staff without lessons (a librarian, a pedagogue,
// an after-school-care teacher), who are on the staff and take duties.
struct Staff {
    int FullTime = 1;
    int PartTime = 0;
    int WithoutLessons = 0;

    int Teaching() const { return FullTime + PartTime; }
    int Count() const { return Teaching() + WithoutLessons; }
};

// Gives every unit a teacher. The part-timers come first: each part-time
// subject, in curriculum order, goes to part-timers of its own with about a
// third of a full-timer's lessons each; what they cannot take is left to the
// full-timers. The full-timers take the rest in curriculum order in runs as
// even as the units allow and within `cap`, so that a teacher takes
// neighbouring classes of one subject and then the next subject (a school too
// busy for that is filled teacher after teacher, a class past the cap going
// to the least loaded one). Ethics and religion of a class, taught at the
// same time, get different teachers. Staff without lessons get none.
// Returns every post's lessons.
std::vector<int> AssignTeachers(std::vector<TeachingUnit>& units, const Staff& staff, int cap);
