#pragma once

#include <array>
#include <cstdint>

class TMerinOdczyt;
class TMerinZapis;

// The duty options: 16 bytes kept exactly as the file holds them. A byte is
// set when it is not 0. Byte 3 and bytes 5 to 15 are unused but kept.
struct TOpcje {
    static constexpr std::size_t Size = 16;
    static constexpr std::size_t BeforeLessonsByte = 0;
    static constexpr std::size_t AfterLessonsByte = 1;
    static constexpr std::size_t OneLongBreakByte = 2;
    static constexpr std::size_t TeacherColourByte = 4;

    std::array<std::uint8_t, Size> Bytes{0, 0, 1, 0, 1};

    // In automatic mode a teacher who must come earlier is a full candidate.
    bool BeforeLessonsAllowed() const { return Bytes[BeforeLessonsByte] != 0; }
    // In automatic mode a teacher who must stay after his lessons is a full candidate.
    bool AfterLessonsAllowed() const { return Bytes[AfterLessonsByte] != 0; }
    // In automatic mode a second long-break duty on a day excludes the teacher.
    bool OneLongBreakPerDay() const { return Bytes[OneLongBreakByte] != 0; }
    // A duty cell takes its teacher's colour.
    bool TeacherColourInPlan() const { return Bytes[TeacherColourByte] != 0; }

    // The trailing record of a duty-plan file, one byte at a time. Read on a
    // lenient reader, a record cut short leaves the bytes it no longer reaches
    // as they were.
    void Read(TMerinOdczyt& r);
    void Write(TMerinZapis& w) const;

    bool operator==(const TOpcje&) const = default;
};

// The four check boxes of the options dialog.
struct OptionBoxes {
    bool BeforeLessons = false;
    bool AfterLessons = false;
    bool OneLongBreak = false;
    bool TeacherColour = false;
};

// The boxes as the dialog opens with them.
OptionBoxes BoxesOf(const TOpcje& options);
// The dialog's close (by its button or Esc alike): each box stored as 1 or 0.
void StoreBoxes(TOpcje& options, const OptionBoxes& boxes);
