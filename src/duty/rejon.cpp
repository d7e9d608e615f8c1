/*
 * Reads, writes and queries the duty areas. Read and Write handle the fields in the same order (a
 * count, then each area's name, room byte list and colour), so a change to one must be matched in
 * the other.
 */
#include "duty/rejon.h"

#include "model/indices.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"
#include "model/sale.h"
#include "model/text.h"

#include <algorithm>

namespace {

// An area takes at least its name length, its room count and its colour.
constexpr std::size_t MinAreaBytes = 1 + 4 + 4;

} // namespace

bool TRejony::HasRoom(int area, int room) const
{
    // A negative or out-of-range area, or a room outside 0 to 255, answers false instead of
    // indexing, so a caller may pass NoIndex or an unchecked number.
    if (area < 0 || static_cast<std::size_t>(area) >= Size() || room < 0 || room > 255)
        return false;
    return (*this)[static_cast<std::size_t>(area)].Rooms.Contains(static_cast<std::uint8_t>(room));
}

void TRejony::Read(TMerinOdczyt& r, int kind)
{
    // For any other kind the areas already in memory are left untouched.
    if (kind != DutyPlanFile)
        return;
    const std::uint32_t n = r.ReadCount(MinAreaBytes);
    Resize(n);
    for (TRejon& area : *this) {
        r.ReadShortString(area.Name);
        r.ReadByteList(area.Rooms);
        r.Read(area.Colour);
    }
}

void TRejony::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const TRejon& area : *this) {
        w.WriteShortString(area.Name);
        w.WriteByteList(area.Rooms);
        w.Write(area.Colour);
    }
}

std::uint8_t FindRoomByName(const TSale& rooms, std::string_view name)
{
    // Only positions 0 to 250 can be referenced by a byte.
    const std::size_t n = std::min<std::size_t>(rooms.Size(), NoIndex);
    // The scan runs in list order, so when names repeat the lowest position wins.
    for (std::size_t i = 0; i < n; ++i) {
        if (EqualIgnoringCase(rooms[i].Name, name))
            return static_cast<std::uint8_t>(i);
    }
    return NoIndex;
}
