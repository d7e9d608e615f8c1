#pragma once

#include "model/colours.h"
#include "model/dysp.h"
#include "model/record_list.h"

#include <cstdint>
#include <string>

class TMerinOdczyt;
class TMerinZapis;

struct TNaucz {
    std::string Name;
    std::string SecondName;
    std::int32_t DutyCountLimit = 0; // duty-plan files only
    std::int32_t DutyMinutesLimit = 0;
    TColor Colour = DefaultColour;
    TDysp Availability; // per slot: the classes taught; Mark is the duty ban

    TNaucz() = default;
    explicit TNaucz(int slotCount) : Availability(slotCount) {}
    bool operator==(const TNaucz&) const = default;
};

// Second name, one space, name: how plan views show a teacher.
std::string TeacherLabel(const TNaucz& teacher);

class TNauczle : public TRecordList<TNaucz> {
public:
    // Section 1; new teachers get `slotCount` empty slots.
    void Read(TMerinOdczyt& r, int kind, int slotCount);
    void Write(TMerinZapis& w) const;
};
