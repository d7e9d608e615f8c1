#include "duty/new_plan.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "model/indices.h"
#include "model/szkola.h"

#include <algorithm>

namespace {

// The old slot of the same day and hour, or -1 when the old week had none.
int OldSlotOf(const OldPlanShape& old, int day, int hour)
{
    if (day < 0 || static_cast<std::size_t>(day) >= old.HoursPerDay.size() || hour >= old.HoursPerDay[static_cast<std::size_t>(day)])
        return -1;
    int slot = hour;
    for (int d = 0; d < day; ++d)
        slot += old.HoursPerDay[static_cast<std::size_t>(d)];
    return slot;
}

void Offer(RescueBox& box, bool enable, bool tick)
{
    if (!enable)
        return;
    box.Enabled = true;
    box.Ticked = box.Ticked || tick;
}

} // namespace

OldPlanShape CaptureOldShape(const TSzkola& school, const TDyzurowanie& duty)
{
    OldPlanShape shape;
    shape.Slots = school.Dni.SlotCount();
    for (int d = 0; d < school.Dni.DayCount(); ++d)
        shape.HoursPerDay.push_back(school.Dni.HourCount(d));
    shape.Areas = duty.AreaCount();
    shape.Teachers = school.TeacherCount();
    return shape;
}

void NewPlanRebuild::Reset()
{
    Created = false;
    Offer = RescueOffer{};
}

void NewPlanRebuild::OfferRescue(const TSzkola& school, const TDyzurowanie& duty)
{
    const bool sameSlots = school.Dni.SlotCount() == Old.Slots;
    const bool sameAreas = duty.AreaCount() == Old.Areas;
    ::Offer(Offer.MomentNames, Old.Slots > 0, sameSlots);
    ::Offer(Offer.Areas, Old.Areas > 0, sameAreas);
    ::Offer(Offer.Limits, Old.Teachers > 0, school.TeacherCount() == Old.Teachers);
    const bool anyData = Offer.MomentNames.Enabled || Offer.Areas.Enabled || Offer.Limits.Enabled;
    ::Offer(Offer.Plan, anyData, sameSlots && sameAreas);
    Offer.LabelEnabled = Offer.LabelEnabled || anyData || Offer.Plan.Enabled;
    Created = true;
}

void NewPlanRebuild::Rebuild(TSzkola& school, TDyzurowanie& duty)
{
    if (Offer.Areas.Ticked) {
        const int rooms = school.RoomCount();
        for (TRejon& area : duty.Rejony) {
            auto& kept = area.Rooms.Elements();
            kept.erase(std::remove_if(kept.begin(), kept.end(), [rooms](std::uint8_t r) { return r >= rooms; }), kept.end());
        }
    } else {
        duty.Rejony.Clear();
    }

    if (!Offer.Limits.Ticked) {
        for (TNaucz& t : school.Nauczle) {
            t.DutyCountLimit = 0;
            t.DutyMinutesLimit = 0;
        }
    }

    const TMomenty oldMoments = duty.Momenty;
    const TDyzury oldTable = duty.Dyzury;
    const int slots = school.Dni.SlotCount();
    const int areas = duty.AreaCount();
    const int teachers = school.TeacherCount();
    duty.Momenty.Resize(0);
    duty.Momenty.Resize(static_cast<std::size_t>(slots));
    duty.Dyzury.Resize(static_cast<std::size_t>(areas), static_cast<std::size_t>(slots));
    duty.Dyzury.Fill(NoIndex);

    for (int i = 0; i < slots; ++i) {
        const auto [day, hour] = school.Dni.DayHourOf(i);
        const int j = OldSlotOf(Old, day, hour);
        if (j < 0)
            continue;
        // The old data need not have matched its week; take only what it has.
        if (Offer.MomentNames.Ticked && static_cast<std::size_t>(j) < oldMoments.Size())
            duty.Momenty[static_cast<std::size_t>(i)] = oldMoments[static_cast<std::size_t>(j)];
        if (Offer.Plan.Ticked && j < oldTable.TableRows()) {
            const TUCharWektor& oldRow = oldTable.Row(j);
            const int kept = std::min(areas, static_cast<int>(oldRow.Size()));
            for (int k = 0; k < kept; ++k) {
                const std::uint8_t v = oldRow[static_cast<std::size_t>(k)];
                duty.Dyzury.Set(k, i, IsTeacherValue(v, teachers) ? v : NoIndex);
            }
        }
    }
    Old = ::CaptureOldShape(school, duty);
}
