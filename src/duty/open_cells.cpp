/*
 * Collects the optimiser's open cells by walking the selection once. It turns grid positions into
 * table indices and skips cells outside the table, cells already filled or banned, and repeats.
 */
#include "duty/open_cells.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/selection_walk.h"
#include "model/szkola.h"

std::vector<DutyCell> OpenCells(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection)
{
    const TDyzury& table = duty.Dyzury;
    const int areas = table.TableColumns();
    const int moments = table.TableRows();
    std::vector<char> seen(static_cast<std::size_t>(areas) * static_cast<std::size_t>(moments), 0);
    std::vector<DutyCell> cells;
    selection.Begin();
    int x = 0;
    int y = 0;
    while (selection.Next(x, y)) {
        // The grid counts from 1, so x = 1, y = 1 is area 0, moment 0.
        const int area = x - 1;
        const int moment = y - 1;
        if (!table.Contains(area, moment))
            continue;
        // There is one flag per cell, laid out moment by moment, so a cell walked twice is listed
        // once.
        char& once = seen[static_cast<std::size_t>(moment) * static_cast<std::size_t>(areas) + static_cast<std::size_t>(area)];
        const std::uint8_t v = table.Get(area, moment);
        if (once || v == EntryBan || IsTeacherValue(v, school.TeacherCount()))
            continue;
        once = 1;
        cells.push_back({area, moment});
    }
    return cells;
}
