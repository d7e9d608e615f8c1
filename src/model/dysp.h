#pragma once

#include "model/record_list.h"
#include "model/wektor.h"

#include <cstdint>

class TMerinOdczyt;
class TMerinZapis;

// The entry of one slot in a per-slot list.
struct TPozycjaDysp {
    // In a teacher's list: the duty ban of the slot (nonzero = banned).
    // Only duty-plan files carry it; a timetable file gives 0.
    std::uint8_t Mark = 0;
    std::uint8_t Extra = 0; // kept from version 89 on
    TUCharWektor List; // classes, subjects or rooms, by owner
    bool operator==(const TPozycjaDysp&) const = default;
};

// One entry per lesson slot of the week.
class TDysp : public TRecordList<TPozycjaDysp> {
public:
    TDysp() = default;
    explicit TDysp(int slotCount) { Resize(static_cast<std::size_t>(slotCount < 0 ? 0 : slotCount)); }

    // A list of either kind; throws EMerinError(8) for a bad timetable index.
    void Read(TMerinOdczyt& r, int kind);
    void Write(TMerinZapis& w) const;
};

// The list of slot s, or nullptr when the list has no such slot.
inline const TUCharWektor* SlotList(const TDysp& dysp, int slot)
{
    return (slot >= 0 && static_cast<std::size_t>(slot) < dysp.Size()) ? &dysp[static_cast<std::size_t>(slot)].List : nullptr;
}
