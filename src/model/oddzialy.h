#pragma once

#include "model/colours.h"
#include "model/dysp.h"
#include "model/record_list.h"

#include <string>

class TMerinOdczyt;
class TMerinZapis;

// A class (school form).
struct TOddz {
    std::string Name;
    TColor Colour = DefaultColour;
    TDysp Subjects; // per slot: the subjects taught to the class
    TDysp Rooms; // per slot: position i holds the room of the i-th subject

    TOddz() = default;
    explicit TOddz(int slotCount) : Subjects(slotCount), Rooms(slotCount) {}
    bool operator==(const TOddz&) const = default;
};

class TOddzialy : public TRecordList<TOddz> {
public:
    // Section 2.
    void Read(TMerinOdczyt& r, int kind, int slotCount);
    void Write(TMerinZapis& w) const;
};
