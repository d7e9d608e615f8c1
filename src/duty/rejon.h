#pragma once

#include "model/colours.h"
#include "model/indices.h"
#include "model/record_list.h"
#include "model/wektor.h"

#include <cstdint>
#include <string>
#include <string_view>

class TMerinOdczyt;
class TMerinZapis;
class TSale;

// One duty area: a named, coloured set of rooms supervised by one teacher.
struct TRejon {
    std::string Name; // Windows-1250
    TColor Colour = DefaultColour;
    TUCharWektor Rooms; // room numbers, in the order they were added

    bool operator==(const TRejon&) const = default;
};

// The areas; the position is the area number and the duty table's column.
// Area numbers travel as single bytes with NoIndex meaning none, so at most
// MaxAreas areas can be told apart.
class TRejony : public TRecordList<TRejon> {
public:
    static constexpr std::size_t MaxAreas = NoIndex;

    // Whether the room occurs in the area's room list.
    bool HasRoom(int area, int room) const;

    // Section 12 of a duty-plan file; a timetable file leaves the list as it was.
    void Read(TMerinOdczyt& r, int kind);
    void Write(TMerinZapis& w) const;
};

// The first room whose name equals `name` regardless of case, or NoIndex.
// Both names are Windows-1250; case is folded with ToUpperPolish, which knows
// the Polish letters and a to z (the school's names are Polish).
std::uint8_t FindRoomByName(const TSale& rooms, std::string_view name);
