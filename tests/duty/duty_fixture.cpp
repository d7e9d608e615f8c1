/*
 * Builds duty data that fits a school's week for tests. DutyFor gives one moment per slot, one
 * area per entry of areaRooms named R0, R1 and so on with those rooms, and an area by slot table
 * with every cell NoIndex. SetLimits gives every teacher the same duty limits.
 */
#include "duty_fixture.h"

#include "model/indices.h"

TDyzurowanie DutyFor(const TSzkola& school, const std::vector<std::vector<int>>& areaRooms)
{
    TDyzurowanie duty;
    const auto slots = static_cast<std::size_t>(school.Dni.SlotCount());
    duty.Momenty.Resize(slots);
    for (std::size_t a = 0; a < areaRooms.size(); ++a) {
        TRejon area;
        area.Name = "R" + std::to_string(a);
        for (int r : areaRooms[a])
            area.Rooms.Append(static_cast<std::uint8_t>(r));
        duty.Rejony.Append(area);
    }
    duty.Dyzury.Resize(areaRooms.size(), slots);
    duty.Dyzury.Fill(NoIndex);
    return duty;
}

void SetLimits(TSzkola& school, int count, int minutes)
{
    for (TNaucz& t : school.Nauczle) {
        t.DutyCountLimit = count;
        t.DutyMinutesLimit = minutes;
    }
}
