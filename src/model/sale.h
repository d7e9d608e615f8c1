#pragma once

#include "model/colours.h"
#include "model/dysp.h"
#include "model/record_list.h"

#include <array>
#include <cstdint>
#include <string>

class TMerinOdczyt;
class TMerinZapis;

// A room.
struct TSala {
    std::string Name;
    TColor Colour = DefaultColour;
    std::array<std::uint8_t, 3> IndexBytes{3, 3, 3}; // kept, not interpreted
    std::array<std::uint8_t, 3> ExtraBytes{3, 3, 3}; // kept, not interpreted
    TDysp Availability; // per slot: the classes that have a lesson in the room

    TSala() = default;
    explicit TSala(int slotCount) : Availability(slotCount) {}
    bool operator==(const TSala&) const = default;
};

class TSale : public TRecordList<TSala> {
public:
    // Section 3.
    void Read(TMerinOdczyt& r, int kind, int slotCount);
    void Write(TMerinZapis& w) const;
};
