#pragma once

// How big a generated school is. Every count can be chosen; the presets are
// the sample school and the small and large schools of tests and benchmarks.
struct SchoolSize {
    int Teachers = 26;
    int Classes = 16; // spread over grades 1 to 8: 1a, 1b, 2a, ...
    int Rooms = 30; // a home room per class, gyms, labs, library, spare rooms
    int Days = 5;
    int MinHours = 8; // lesson hours of a day, chosen per day in this range
    int MaxHours = 9;
    int Areas = 7; // duty areas

    // The sample school: 16 classes of a primary school. Their 420 lessons a
    // week keep 26 teachers at 14 to 18 lessons each; more teachers share the
    // same lessons and teach less.
    static SchoolSize Standard() { return {}; }
    // A few classes over three short days, small enough to read in a test.
    static SchoolSize Small() { return {6, 4, 8, 3, 5, 6, 3}; }
    // A big school over six long days.
    static SchoolSize Large() { return {150, 80, 120, 6, 10, 10, 12}; }

    // Throws std::invalid_argument, naming the count, when the size cannot be
    // built: counts the one-byte references of plan files cannot address
    // (more than 251 teachers, rooms or areas), more than 208 classes (26 per
    // grade), fewer rooms than classes plus a gym, a week outside 1 to 7 days
    // or 1 to 16 hours a day.
    void Validate() const;
};
