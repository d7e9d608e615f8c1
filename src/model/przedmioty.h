#pragma once

#include "model/colours.h"
#include "model/indices.h"
#include "model/record_list.h"
#include "model/wektor.h"

#include <cstdint>
#include <string>

class TMerinOdczyt;
class TMerinZapis;

// One cell of a subject's teaching row: its weekly hours in one class and who teaches them.
struct TOczkoProg {
    std::uint8_t Hours = 0;
    std::uint8_t Teacher = NoIndex;
    bool operator==(const TOczkoProg&) const = default;
};

// A subject's teaching row: one cell per class, by class position.
class TProgWiersz : public TRecordList<TOczkoProg> {
public:
    TProgWiersz() = default;
    explicit TProgWiersz(int classCount) { Resize(static_cast<std::size_t>(classCount < 0 ? 0 : classCount)); }
    void Read(TMerinOdczyt& r, int kind);
    void Write(TMerinZapis& w) const;
};

// A subject's class groups: the classes of a group are taught it together.
class TGrupaZesp : public TRecordList<TUCharWektor> {
public:
    void Read(TMerinOdczyt& r, int kind);
    void Write(TMerinZapis& w) const;
};

struct TPrzedm {
    std::string Name;
    TColor Colour = DefaultColour;
    std::uint8_t IndexByte = NoIndex; // kept, not interpreted
    TProgWiersz TeachingRow;
    TGrupaZesp Groups;

    TPrzedm() = default;
    explicit TPrzedm(int classCount) : TeachingRow(classCount) {}
    bool operator==(const TPrzedm&) const = default;
};

class TPrzedmioty : public TRecordList<TPrzedm> {
public:
    // Section 4; new subjects get a teaching row of `classCount` cells.
    void Read(TMerinOdczyt& r, int kind, int classCount);
    void Write(TMerinZapis& w) const;
};
