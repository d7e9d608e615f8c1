#pragma once

#include "model/indices.h"
#include "model/tablica.h"

#include <cstdint>

class TMerinOdczyt;
class TMerinZapis;

// A duty cell where no teacher may be entered.
constexpr std::uint8_t EntryBan = 252;

// The duty table: one row per moment, one column per area. A cell holds the
// number of the teacher on duty, NoIndex (empty) or EntryBan; any other value
// counts as no teacher. Cells are addressed as (area, moment); Get and Set do
// not check their coordinates, callers keep them inside the table.
class TDyzury {
public:
    void Resize(std::size_t columns, std::size_t rows) { table_.Resize(columns, rows); }
    // Every cell of every row becomes `value`.
    void Fill(std::uint8_t value);

    std::uint8_t Get(int area, int moment) const { return table_.Get(Index(moment), Index(area)); }
    void Set(int area, int moment, std::uint8_t value) { table_.Set(Index(moment), Index(area), value); }

    // The length of row 0, or 0 without rows.
    int TableColumns() const;
    int TableRows() const { return static_cast<int>(table_.RowCount()); }
    const TUCharWektor& Row(int moment) const { return table_.Row(Index(moment)); }
    TUCharWektor& Row(int moment) { return table_.Row(Index(moment)); }
    // Whether (area, moment) is a cell of the table: within TableColumns and
    // TableRows, and within its own row.
    bool Contains(int area, int moment) const
    {
        return area >= 0 && moment >= 0 && area < TableColumns() && moment < TableRows()
            && Index(area) < Row(moment).Size();
    }

    // In every row: `value` before element `position`, or at the end when the
    // row is not longer than `position`.
    void InsertColumn(std::size_t position, std::uint8_t value);
    // In every row longer than `position`: element `position` removed; a read
    // cursor left beyond the shortened row moves to its end.
    void RemoveColumn(std::size_t position);

    // Section 13 of a duty-plan file: `slotCount` rows of `areaCount` bytes.
    // A timetable file leaves the table as it was.
    void Read(TMerinOdczyt& r, int kind, int areaCount, int slotCount);
    // Writes exactly `slotCount` rows of `areaCount` bytes; cells outside the
    // table are written empty, so the section reads back against the week and
    // the areas it is saved with.
    void Write(TMerinZapis& w, int areaCount, int slotCount) const;

    bool operator==(const TDyzury&) const = default;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    TUCharTablica table_;
};
