#pragma once

// How big a generated school is. Every count can be chosen; the presets are
// the sample school and the small and large schools of tests and benchmarks.
// Unless given, there are no part-timers and no staff without lessons.
struct SchoolSize {
    int Teachers = 40; // everyone in the timetable, part-timers and staff without lessons included
    int Classes = 16; // spread over grades 1 to 8: 1a, 1b, 2a, ...
    int Rooms = 30; // a home room per class, gyms, labs, library, spare rooms
    int Days = 5;
    int MinHours = 8; // lesson hours of a day, chosen per day in this range
    int MaxHours = 9;
    int Areas = 7; // duty areas
    // Of the teachers: part-timers, who teach a few hours of the part-time
    // subjects (religion, ethics, music, art, technology, German, computer
    // science), and staff without lessons (the librarian, the pedagogue, the
    // after-school care), who still take duties. With none of either every
    // teacher teaches about the same share of the lessons.
    int PartTimers = 0;
    int WithoutLessons = 0;

    // The sample school: 16 classes of a primary school, 420 lessons a week
    // and 40 teachers as a real school of that size has them. 24 full-time
    // subject and class teachers teach 14 to 16 lessons (the teaching load
    // is 18), 13 part-timers 4 to 6 lessons of one part-time subject each,
    // and three (librarian, pedagogue, after-school care) none.
    static SchoolSize Standard() { return {40, 16, 30, 5, 8, 9, 7, 13, 3}; }
    // A few classes over three short days, small enough to read in a test.
    static SchoolSize Small() { return {6, 4, 8, 3, 5, 6, 3}; }
    // A big school over six long days, every teacher about equally busy.
    static SchoolSize Large() { return {150, 80, 120, 6, 10, 10, 12}; }
    // The sample's week and areas with `teachers` and `classes`, the staff in
    // the sample's shape (of 40 teachers 13 part-timers and 3 without
    // lessons) and rooms a home room per class and a school's worth of
    // others: the school kordat-gen makes of those two counts.
    static SchoolSize LikeTheSample(int teachers, int classes);

    // Throws std::invalid_argument, naming the count, when the size cannot be
    // built: counts the one-byte references of plan files cannot address
    // (more than 251 teachers, rooms or areas), more than 208 classes (26 per
    // grade), fewer rooms than classes plus a gym, a week outside 1 to 7 days
    // or 1 to 16 hours a day, part-timers and staff without lessons who
    // leave no full-time teacher.
    void Validate() const;
};
