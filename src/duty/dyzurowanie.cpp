/*
 * Keeps the areas and the duty table's columns in step, and ties the duty data to sections 11 to
 * 13 of a plan file. Inserting or removing an area changes Rejony and the table column at the same
 * position together, so each cell stays with its area. Reading and writing size the sections by
 * the school's slot count and the area count.
 */
#include "duty/dyzurowanie.h"

#include "model/indices.h"
#include "model/plan_file.h"
#include "model/plan_writer.h"
#include "model/szkola.h"

bool TDyzurowanie::InsertArea(std::size_t position)
{
    // A position equal to the size appends; both checks come before any change, so a refusal
    // leaves everything as it was.
    if (position > Rejony.Size() || Rejony.Size() >= TRejony::MaxAreas)
        return false;
    Rejony.Insert(position, TRejon{});
    // The new column starts as NoIndex, so no teacher appears in the new area.
    Dyzury.InsertColumn(position, NoIndex);
    return true;
}

bool TDyzurowanie::RemoveArea(std::size_t position)
{
    if (position >= Rejony.Size())
        return false;
    Rejony.Erase(position);
    Dyzury.RemoveColumn(position);
    return true;
}

void TDyzurowanie::AddSectionReaders(PlanFileReaders& readers, const TSzkola& school)
{
    // The section 13 reader calls AreaCount() when it runs, not when it is registered, so the
    // table takes the areas read by then.
    readers.Sections[11] = [this, &school](TMerinOdczyt& r, int kind) { Momenty.Read(r, kind, school.Dni.SlotCount()); };
    readers.Sections[12] = [this](TMerinOdczyt& r, int kind) { Rejony.Read(r, kind); };
    readers.Sections[13] = [this, &school](TMerinOdczyt& r, int kind) {
        Dyzury.Read(r, kind, AreaCount(), school.Dni.SlotCount());
    };
}

void TDyzurowanie::WriteSections(TMerinZapis& w, const TSzkola& school) const
{
    const int slots = school.Dni.SlotCount();
    w.BeginSection(11);
    Momenty.Write(w, slots);
    w.BeginSection(12);
    Rejony.Write(w);
    w.BeginSection(13);
    Dyzury.Write(w, AreaCount(), slots);
}

bool DutyDataFits(const TSzkola& school, const TDyzurowanie& duty)
{
    const int slots = school.Dni.SlotCount();
    // Both the moment list and the table need one entry per slot; after that, each row must hold
    // exactly one cell per area.
    if (duty.MomentCount() != slots || duty.Dyzury.TableRows() != slots)
        return false;
    for (int m = 0; m < slots; ++m) {
        if (duty.Dyzury.Row(m).Size() != duty.Rejony.Size())
            return false;
    }
    return true;
}
