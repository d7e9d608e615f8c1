#pragma once

#include "duty/dyzury.h"
#include "duty/moment.h"
#include "duty/opcje.h"
#include "duty/rejon.h"

struct PlanFileReaders;
class TMerinOdczyt;
class TMerinZapis;
class TSzkola;

// The duty data of a plan: moments, areas, the duty table and the options.
// A plain value; copies are deep.
class TDyzurowanie {
public:
    TMomenty Momenty;
    TRejony Rejony;
    TDyzury Dyzury;
    TOpcje Opcje;

    int AreaCount() const { return static_cast<int>(Rejony.Size()); }
    int MomentCount() const { return static_cast<int>(Momenty.Size()); }

    // A default area before `position` (0 to the area count) and an empty
    // column at the same place of the duty table. False, with nothing changed,
    // for a position outside that range or when MaxAreas areas exist already.
    bool InsertArea(std::size_t position);
    // The area and its duty-table column at `position`; false, with nothing
    // changed, when there is no such area.
    bool RemoveArea(std::size_t position);

    // Registers the readers of sections 11, 12 and 13. They size the moments
    // and the table's rows by the school's week and the table's columns by the
    // areas just read. Both objects must outlive the load.
    void AddSectionReaders(PlanFileReaders& readers, const TSzkola& school);
    // Sections 11, 12 and 13, each with its directory entry, sized by the
    // school's week and by the areas.
    void WriteSections(TMerinZapis& w, const TSzkola& school) const;
    // The options record that follows section 13.
    void ReadOptions(TMerinOdczyt& r) { Opcje.Read(r); }
    void WriteOptions(TMerinZapis& w) const { Opcje.Write(w); }

    bool operator==(const TDyzurowanie&) const = default;
};

// Whether the duty data matches the school's week: one moment and one table
// row per slot, every row one cell per area. Outside a half-finished new-plan
// wizard it always does; evaluation and automatic assignment need it.
bool DutyDataFits(const TSzkola& school, const TDyzurowanie& duty);
