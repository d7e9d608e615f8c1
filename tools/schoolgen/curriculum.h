#pragma once

#include <array>
#include <span>
#include <string_view>

// Where a subject is taught.
enum class RoomKind {
    Home, // the class's own room
    Gym,
    Computers,
    Lab, // science laboratory
    Spare, // a free room (library, spare classroom) for a small group
};

// Who a school gives a subject to.
enum class Staffing {
    Core, // the full-time subject and class teachers
    // Few hours a week in the whole school, commonly taught by part-timers
    // (a catechist, a music or art teacher who also teaches elsewhere).
    PartTime,
};

// A subject of a Polish primary school (grades 1 to 8) with its weekly hours.
struct SubjectPlan {
    std::string_view Name; // UTF-8
    std::array<int, 8> Hours; // per week, grades 1 to 8
    RoomKind Room;
    // From this grade on, two classes of a grade are taught the subject
    // together (one lesson, one teacher); 0 = never.
    int GroupFromGrade = 0;
    // Taught to part of a class while the rest has religion (ethics).
    bool AlongsideReligion = false;
    Staffing Staff = Staffing::Core;
};

constexpr int GradeCount = 8;

// The subjects in the order teachers take them on: neighbours in the list
// are what one teacher commonly teaches together.
std::span<const SubjectPlan> Curriculum();
int SubjectCount();
// The plan of the subject at a position of the curriculum.
const SubjectPlan& Plan(int subject);
// The position of religion in the curriculum, and of ethics, which runs alongside it.
int ReligionSubject();
int EthicsSubject();
