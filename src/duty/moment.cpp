/*
 * Reads and writes the duty moments, one per lesson slot, as records with no stored count. The
 * caller supplies the slot count on both sides, and reading replaces the whole list.
 */
#include "duty/moment.h"

#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

namespace {

// A moment takes at least its name length, minutes, long mark and colour.
constexpr std::size_t MinMomentBytes = 1 + 1 + 1 + 4;

} // namespace

void TMomenty::Read(TMerinOdczyt& r, int kind, int slotCount)
{
    if (kind != DutyPlanFile)
        return;
    // A negative slot count reads as zero moments. The count is checked against the smallest
    // possible moment before the list grows.
    const std::size_t s = slotCount < 0 ? 0 : static_cast<std::size_t>(slotCount);
    r.RequireFits(s, MinMomentBytes);
    Resize(0);
    Resize(s);
    for (TMoment& m : *this) {
        r.ReadShortString(m.Name);
        r.Read(m.Minutes);
        r.Read(m.Long);
        r.Read(m.Colour);
    }
}

void TMomenty::Write(TMerinZapis& w, int slotCount) const
{
    const TMoment fallback;
    for (int k = 0; k < slotCount; ++k) {
        const TMoment& m = static_cast<std::size_t>(k) < Size() ? (*this)[static_cast<std::size_t>(k)] : fallback;
        w.WriteShortString(m.Name);
        w.Write(m.Minutes);
        w.Write(m.Long);
        w.Write(m.Colour);
    }
}
