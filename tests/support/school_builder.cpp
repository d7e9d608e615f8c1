/*
 * Collects counts, names and lessons through chainable setters and turns them into a TSzkola only
 * in Build, so the setters may be called in any order. Build lays out the week first to learn the
 * slot count, sizes every teacher, class and room with it, then writes each lesson into five
 * places: the teacher's and room's per-slot lists (the class index), the class's per-slot subject
 * and room lists, and the subject's teaching-row cell for that class.
 */
#include "support/school_builder.h"

#include <stdexcept>

SchoolBuilder& SchoolBuilder::Teachers(int n)
{
    // Only grows: a count at or below the current size does nothing and names already set,
    // including by Teacher, are kept, so Teachers(2) after Teacher(3, ...) still leaves four
    // teachers.
    for (int k = static_cast<int>(teachers_.size()); k < n; ++k)
        teachers_.emplace_back("Imie" + std::to_string(k), "Nazwisko" + std::to_string(k));
    return *this;
}

SchoolBuilder& SchoolBuilder::Classes(int n)
{
    // Classes and subjects are plain counts: the last call wins, even a smaller one, unlike
    // teachers and rooms.
    classes_ = n;
    return *this;
}

SchoolBuilder& SchoolBuilder::Rooms(int n)
{
    for (int k = static_cast<int>(rooms_.size()); k < n; ++k)
        rooms_.push_back("S" + std::to_string(k));
    return *this;
}

SchoolBuilder& SchoolBuilder::Subjects(int n)
{
    subjects_ = n;
    return *this;
}

SchoolBuilder& SchoolBuilder::Teacher(int k, std::string name, std::string secondName)
{
    // Growing to k + 1 first makes the index valid and gives any teachers below k their default
    // names.
    Teachers(k + 1);
    teachers_[static_cast<std::size_t>(k)] = {std::move(name), std::move(secondName)};
    return *this;
}

SchoolBuilder& SchoolBuilder::Room(int k, std::string name)
{
    Rooms(k + 1);
    rooms_[static_cast<std::size_t>(k)] = std::move(name);
    return *this;
}

SchoolBuilder& SchoolBuilder::Lesson(const BuiltLesson& lesson)
{
    lessons_.push_back(lesson);
    return *this;
}

SchoolBuilder& SchoolBuilder::Lessons(const std::vector<BuiltLesson>& lessons)
{
    lessons_.insert(lessons_.end(), lessons.begin(), lessons.end());
    return *this;
}

TSzkola SchoolBuilder::Build() const
{
    TSzkola school;
    TDni& week = school.Dni;
    // Hours are named from "1" on every day, and a day of zero hours stays as an empty day; with
    // {3, 0, 2} the hours are "1", "2", "3", none, then "1", "2". Recompute runs before SlotCount
    // so the count covers the hours just appended.
    week.Days.Resize(hoursPerDay_.size());
    for (std::size_t d = 0; d < hoursPerDay_.size(); ++d) {
        for (int h = 0; h < hoursPerDay_[d]; ++h)
            week.Days[d].Hours.Append(TGodz{std::to_string(h + 1)});
    }
    week.Recompute();
    const int slots = week.SlotCount();

    // Each teacher, class and room is built with the slot count, which is what lets a lesson's
    // Slot index their per-slot lists below.
    school.Nauczle.Resize(teachers_.size(), TNaucz(slots));
    for (std::size_t k = 0; k < teachers_.size(); ++k) {
        school.Nauczle[k].Name = teachers_[k].first;
        school.Nauczle[k].SecondName = teachers_[k].second;
    }
    school.Oddzialy.Resize(static_cast<std::size_t>(classes_), TOddz(slots));
    for (int k = 0; k < classes_; ++k)
        school.Oddzialy[static_cast<std::size_t>(k)].Name = std::to_string(k) + "a";
    school.Sale.Resize(rooms_.size(), TSala(slots));
    for (std::size_t k = 0; k < rooms_.size(); ++k)
        school.Sale[k].Name = rooms_[k];
    // Each subject gets one teaching-row cell per class, sized from classes_ at Build time.
    school.Przedmioty.Resize(static_cast<std::size_t>(subjects_), TPrzedm(classes_));
    for (int k = 0; k < subjects_; ++k)
        school.Przedmioty[static_cast<std::size_t>(k)].Name = "P" + std::to_string(k);

    for (const BuiltLesson& l : lessons_) {
        // All five indices are checked before the lesson writes anything; a throw discards the
        // whole school being built.
        if (l.Teacher < 0 || l.Teacher >= school.TeacherCount() || l.Class < 0 || l.Class >= classes_ || l.Room < 0
            || l.Room >= school.RoomCount() || l.Subject < 0 || l.Subject >= subjects_ || l.Slot < 0 || l.Slot >= slots)
            throw std::out_of_range("lesson outside the school being built");
        const auto slot = static_cast<std::size_t>(l.Slot);
        // The model lists hold class, subject and room indices as single bytes.
        const auto cls = static_cast<std::uint8_t>(l.Class);
        school.Nauczle[static_cast<std::size_t>(l.Teacher)].Availability[slot].List.Append(cls);
        TOddz& c = school.Oddzialy[static_cast<std::size_t>(l.Class)];
        c.Subjects[slot].List.Append(static_cast<std::uint8_t>(l.Subject));
        c.Rooms[slot].List.Append(static_cast<std::uint8_t>(l.Room));
        school.Sale[static_cast<std::size_t>(l.Room)].Availability[slot].List.Append(cls);
        // Lessons of the same subject and class share one cell: each adds an hour and the later
        // one's teacher replaces the earlier, so {0, 0, 0, 0, 1} then {1, 0, 0, 0, 2} leave the
        // cell with two hours more and Teacher 1.
        TOczkoProg& cell = school.Przedmioty[static_cast<std::size_t>(l.Subject)].TeachingRow[static_cast<std::size_t>(l.Class)];
        cell.Teacher = static_cast<std::uint8_t>(l.Teacher);
        ++cell.Hours;
    }
    return school;
}
