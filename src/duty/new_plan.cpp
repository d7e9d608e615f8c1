/*
 * Carries a duty plan over to a changed week and school. CaptureOldShape records the old week's
 * hours per day, its area and teacher counts and their names. OfferRescue turns that shape into
 * tick boxes, and Rebuild keeps only what is ticked. Slots are matched by day and hour, not by
 * number, so moments and plan entries follow their day even when earlier days change length.
 */
#include "duty/new_plan.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "model/indices.h"
#include "model/szkola.h"
#include "model/text.h"

#include <algorithm>

namespace {

// The old slot of the same day and hour, or -1 when the old week had none.
int OldSlotOf(const OldPlanShape& old, int day, int hour)
{
    if (day < 0 || static_cast<std::size_t>(day) >= old.HoursPerDay.size() || hour >= old.HoursPerDay[static_cast<std::size_t>(day)])
        return -1;
    // Old slots run day after day. With old days of 5 and 6 hours, day 1 hour 2 gives 2 + 5 = slot
    // 7.
    int slot = hour;
    for (int d = 0; d < day; ++d)
        slot += old.HoursPerDay[static_cast<std::size_t>(d)];
    return slot;
}

// Only enables and ticks. A box ticked earlier stays ticked, and an offer that is not enabled
// leaves the box untouched.
void Offer(RescueBox& box, bool enable, bool tick)
{
    if (!enable)
        return;
    box.Enabled = true;
    box.Ticked = box.Ticked || tick;
}

} // namespace

// Teacher names are joined with a space the same way FindPositionMismatch builds the current ones,
// so the two compare.
OldPlanShape CaptureOldShape(const TSzkola& school, const TDyzurowanie& duty)
{
    OldPlanShape shape;
    shape.Slots = school.Dni.SlotCount();
    for (int d = 0; d < school.Dni.DayCount(); ++d)
        shape.HoursPerDay.push_back(school.Dni.HourCount(d));
    shape.Areas = duty.AreaCount();
    shape.Teachers = school.TeacherCount();
    for (const TNaucz& t : school.Nauczle)
        shape.TeacherNames.push_back(t.Name + " " + t.SecondName);
    for (const TSala& r : school.Sale)
        shape.RoomNames.push_back(r.Name);
    return shape;
}

PositionMismatch FindPositionMismatch(const OldPlanShape& old, const TSzkola& school)
{
    constexpr std::size_t Examples = 3;
    PositionMismatch mismatch;
    // Only positions both lists have are compared, so teachers added or removed at the end are no
    // mismatch. Every differing position is counted, but at most three are kept as examples.
    const std::size_t teachers = std::min(old.TeacherNames.size(), school.Nauczle.Size());
    for (std::size_t t = 0; t < teachers; ++t) {
        const std::string now = school.Nauczle[t].Name + " " + school.Nauczle[t].SecondName;
        if (EqualIgnoringCase(old.TeacherNames[t], now))
            continue;
        if (mismatch.TeacherExamples.size() < Examples)
            mismatch.TeacherExamples.emplace_back(old.TeacherNames[t], now);
        ++mismatch.Teachers;
    }
    const std::size_t rooms = std::min(old.RoomNames.size(), school.Sale.Size());
    for (std::size_t r = 0; r < rooms; ++r) {
        if (EqualIgnoringCase(old.RoomNames[r], school.Sale[r].Name))
            continue;
        if (mismatch.RoomExamples.size() < Examples)
            mismatch.RoomExamples.emplace_back(old.RoomNames[r], school.Sale[r].Name);
        ++mismatch.Rooms;
    }
    return mismatch;
}

void NewPlanRebuild::Reset()
{
    Created = false;
    Offer = RescueOffer{};
    Mismatch = PositionMismatch{};
}

void NewPlanRebuild::OfferRescue(const TSzkola& school, const TDyzurowanie& duty)
{
    // Each box is offered when the old plan had such data. It is pre-ticked only when the new
    // count equals the old one.
    const bool sameSlots = school.Dni.SlotCount() == Old.Slots;
    const bool sameAreas = duty.AreaCount() == Old.Areas;
    ::Offer(Offer.MomentNames, Old.Slots > 0, sameSlots);
    ::Offer(Offer.Areas, Old.Areas > 0, sameAreas);
    ::Offer(Offer.Limits, Old.Teachers > 0, school.TeacherCount() == Old.Teachers);
    // The plan is pre-ticked only when both slots and areas keep their counts, since the table is
    // indexed by area and slot.
    const bool anyData = Offer.MomentNames.Enabled || Offer.Areas.Enabled || Offer.Limits.Enabled;
    ::Offer(Offer.Plan, anyData, sameSlots && sameAreas);
    Offer.LabelEnabled = Offer.LabelEnabled || anyData || Offer.Plan.Enabled;
    Mismatch = FindPositionMismatch(Old, school);
    Created = true;
}

void NewPlanRebuild::Rebuild(TSzkola& school, TDyzurowanie& duty)
{
    // Kept areas lose any room index past the new school's rooms. Unticked, every area is dropped.
    if (Offer.Areas.Ticked) {
        const int rooms = school.RoomCount();
        for (TRejon& area : duty.Rejony) {
            auto& kept = area.Rooms.Elements();
            kept.erase(std::remove_if(kept.begin(), kept.end(), [rooms](std::uint8_t r) { return r >= rooms; }), kept.end());
        }
    } else {
        duty.Rejony.Clear();
    }

    // Unticked, every teacher's count and minutes limits go back to 0.
    if (!Offer.Limits.Ticked) {
        for (TNaucz& t : school.Nauczle) {
            t.DutyCountLimit = 0;
            t.DutyMinutesLimit = 0;
        }
    }

    // Copies are taken first because the moments and table are rebuilt empty below and refilled
    // from these by matching slot.
    const TMomenty oldMoments = duty.Momenty;
    const TDyzury oldTable = duty.Dyzury;
    const int slots = school.Dni.SlotCount();
    const int areas = duty.AreaCount();
    const int teachers = school.TeacherCount();
    duty.Momenty.Resize(0);
    duty.Momenty.Resize(static_cast<std::size_t>(slots));
    duty.Dyzury.Resize(static_cast<std::size_t>(areas), static_cast<std::size_t>(slots));
    // Every cell starts empty, so slots and areas with no old counterpart stay unassigned.
    duty.Dyzury.Fill(NoIndex);

    for (int i = 0; i < slots; ++i) {
        const auto [day, hour] = school.Dni.DayHourOf(i);
        const int j = OldSlotOf(Old, day, hour);
        if (j < 0)
            continue;
        // The old data need not have matched its week; take only what it has.
        if (Offer.MomentNames.Ticked && static_cast<std::size_t>(j) < oldMoments.Size())
            duty.Momenty[static_cast<std::size_t>(i)] = oldMoments[static_cast<std::size_t>(j)];
        // Old areas past the new count are dropped. A value IsTeacherValue rejects for the current
        // teacher count is written as NoIndex.
        if (Offer.Plan.Ticked && j < oldTable.TableRows()) {
            const TUCharWektor& oldRow = oldTable.Row(j);
            const int kept = std::min(areas, static_cast<int>(oldRow.Size()));
            for (int k = 0; k < kept; ++k) {
                const std::uint8_t v = oldRow[static_cast<std::size_t>(k)];
                duty.Dyzury.Set(k, i, IsTeacherValue(v, teachers) ? v : NoIndex);
            }
        }
    }
    // The rebuilt week becomes the old shape, so a later rebuild matches its slots against this
    // one.
    Old = ::CaptureOldShape(school, duty);
}
