#pragma once

#include "model/colours.h"
#include "model/record_list.h"

#include <cstdint>
#include <string>

class TMerinOdczyt;
class TMerinZapis;

// One duty moment: the break before one lesson slot, on that slot's day.
struct TMoment {
    std::string Name; // Windows-1250
    std::uint8_t Minutes = 10;
    std::uint8_t Long = 0; // nonzero marks a long break
    TColor Colour = DefaultColour;

    bool IsLong() const { return Long != 0; }
    bool operator==(const TMoment&) const = default;
};

// One moment per lesson slot of the week; the position is the slot number.
class TMomenty : public TRecordList<TMoment> {
public:
    // Section 11 of a duty-plan file: `slotCount` moments, no count stored.
    // A timetable file leaves the list as it was.
    void Read(TMerinOdczyt& r, int kind, int slotCount);
    // Writes exactly `slotCount` moments, default ones past the end of the list,
    // so the section always reads back against the week it is saved with.
    void Write(TMerinZapis& w, int slotCount) const;
};
