/*
 * Stores the duty table as byte rows, one per moment, and edits it by column when areas change.
 * InsertColumn and RemoveColumn walk every row separately and tolerate rows of unequal length.
 * Read resizes the table to the file's areas and slots before filling it. Write always emits the
 * full slots-by-areas grid, so the saved section has a fixed size.
 */
#include "duty/dyzury.h"

#include "model/indices.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include <algorithm>

void TDyzury::Fill(std::uint8_t value)
{
    for (std::size_t r = 0; r < table_.RowCount(); ++r) {
        auto& cells = table_.Row(r).Elements();
        std::fill(cells.begin(), cells.end(), value);
    }
}

int TDyzury::TableColumns() const
{
    // Only row 0 is measured; other rows may differ in length.
    return table_.RowCount() == 0 ? 0 : static_cast<int>(table_.Row(0).Size());
}

void TDyzury::InsertColumn(std::size_t position, std::uint8_t value)
{
    for (std::size_t r = 0; r < table_.RowCount(); ++r) {
        TUCharWektor& row = table_.Row(r);
        // A row too short for the position gets the value at its end, so every row still grows by
        // one.
        if (position < row.Size())
            row.Insert(position, value);
        else
            row.Append(value);
    }
}

void TDyzury::RemoveColumn(std::size_t position)
{
    for (std::size_t r = 0; r < table_.RowCount(); ++r) {
        TUCharWektor& row = table_.Row(r);
        if (position >= row.Size())
            continue;
        row.Erase(position);
        // Erasing can leave the row's cursor beyond the new end, so it is pulled back to Size().
        if (row.Cursor() > static_cast<std::int32_t>(row.Size()))
            row.SetCursor(static_cast<std::int32_t>(row.Size()));
    }
}

void TDyzury::Read(TMerinOdczyt& r, int kind, int areaCount, int slotCount)
{
    // Other file kinds carry no table here, and the existing one is kept.
    if (kind != DutyPlanFile)
        return;
    const std::size_t a = areaCount < 0 ? 0 : static_cast<std::size_t>(areaCount);
    const std::size_t s = slotCount < 0 ? 0 : static_cast<std::size_t>(slotCount);
    // The byte count s times a is computed in 64 bits and passed to RequireFits before the table
    // is resized.
    r.RequireFits(static_cast<std::uint64_t>(s) * a, 1);
    Resize(a, s);
    for (std::size_t m = 0; m < s; ++m) {
        // With zero areas a row has no bytes to read.
        if (a > 0)
            r.ReadBytes(table_.Row(m).Elements().data(), a);
    }
}

void TDyzury::Write(TMerinZapis& w, int areaCount, int slotCount) const
{
    for (int m = 0; m < slotCount; ++m) {
        for (int a = 0; a < areaCount; ++a) {
            // Cells past the table's rows or a row's end are written as NoIndex, so the output
            // always has slotCount times areaCount bytes.
            const bool inside = m < TableRows() && static_cast<std::size_t>(a) < Row(m).Size();
            w.Write(inside ? Get(a, m) : NoIndex);
        }
    }
}
