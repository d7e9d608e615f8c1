#pragma once

#include "model/szkola.h"

#include <string>
#include <vector>

// One lesson of a test timetable.
struct BuiltLesson {
    int Teacher = 0;
    int Class = 0;
    int Room = 0;
    int Subject = 0;
    int Slot = 0;
};

// Builds a small school for tests: a week of days with given hour counts,
// teachers, classes, rooms and subjects, and lessons that fill the teachers',
// classes' and rooms' per-slot lists and the subjects' teaching rows
// consistently (one hour a week per lesson). Names are plain ASCII unless set.
//
//   TSzkola school = SchoolBuilder({3, 0, 2}).Teachers(2).Classes(1).Rooms(4)
//                        .Lesson({0, 0, 3, 0, 1}).Build();
class SchoolBuilder {
public:
    explicit SchoolBuilder(std::vector<int> hoursPerDay) : hoursPerDay_(std::move(hoursPerDay)) {}

    // Teachers "Imie<k>" "Nazwisko<k>", classes "<k>a", rooms "S<k>", subjects "P<k>".
    SchoolBuilder& Teachers(int n);
    SchoolBuilder& Classes(int n);
    SchoolBuilder& Rooms(int n);
    SchoolBuilder& Subjects(int n);
    // Names (Windows-1250) of teacher k; the teacher list grows to hold it.
    SchoolBuilder& Teacher(int k, std::string name, std::string secondName);
    SchoolBuilder& Room(int k, std::string name);
    SchoolBuilder& Lesson(const BuiltLesson& lesson);
    SchoolBuilder& Lessons(const std::vector<BuiltLesson>& lessons);

    // Lessons out of range of the counts given are a mistake of the test and
    // throw std::out_of_range.
    TSzkola Build() const;

private:
    std::vector<int> hoursPerDay_;
    std::vector<std::pair<std::string, std::string>> teachers_;
    std::vector<std::string> rooms_;
    int classes_ = 0;
    int subjects_ = 0;
    std::vector<BuiltLesson> lessons_;
};
