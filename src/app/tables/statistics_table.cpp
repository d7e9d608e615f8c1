/*
 * Shows each teacher's duty load, one column per teacher. Refresh and Show recompute load_ with
 * ComputeTeacherLoad. Every cell, header and bar callback reads only that copy, so a change to the
 * duty plan appears only after the next Refresh or Show.
 */
#include "app/tables/statistics_table.h"

#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "grid/cell_edi.h"
#include "grid/cell_marker.h"
#include "model/cp1250.h"

#include <algorithm>

namespace {

// Row heights, applied only when the grid does not already have the two-row layout.
constexpr int CountRowHeight = 14;
constexpr int BarRowHeight = 100;
// One minutes bar per five whole minutes: 23 minutes give 4 bars.
constexpr int MinutesPerBar = 5;

} // namespace

std::string StatisticsTable::Title() const { return Utf8ToCp1250("Statystyka obciążeń nauczycieli"); }

void StatisticsTable::Bind(TCellEdi& grid)
{
    // A grid that never kept a layout gets its two rows; a stored layout keeps its own.
    if (grid.Ily() != 2) {
        grid.SetIly(2);
        grid.SetWysIo(0, CountRowHeight);
        grid.SetWysIo(1, BarRowHeight);
    }
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& cell) { CellContent(x, y, cell); };
    grid.OnLeftInfo = [this](TCellEdi&, int y, TTekstOczka& cell) { LeftHeader(y, cell); };
    grid.OnTopInfo = [this](TCellEdi&, int x, TTekstOczka& cell) { TopHeader(x, cell); };
    grid.OnGrafOczko = [this](TCellEdi& sender, int x, int y, int x0, int y0) { DrawBars(sender, x, y, x0, y0); };
    grid.OnOczkoToClipboard = [this](TCellEdi& sender, int x, int y, std::string& txt, TClipStream*) {
        TTekstOczka cell;
        CellContent(x, y, cell);
        // The clipboard takes the cell's text, so row 1, which carries only bars, copies no
        // figures.
        txt = cell.GetCellText(0);
    };
    Refresh(grid);
}

void StatisticsTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(std::max(1, doc_.Szkola.TeacherCount()));
    ComputeTeacherLoad(doc_.Szkola, doc_.Dyzurowanie, load_);
}

void StatisticsTable::Show(TCellEdi& grid, int teacher)
{
    grid.SetIlx(std::max(1, doc_.Szkola.TeacherCount()));
    if (teacher >= 0 && teacher < doc_.Szkola.TeacherCount())
        grid.SetKurx(teacher);
    ComputeTeacherLoad(doc_.Szkola, doc_.Dyzurowanie, load_);
}

bool StatisticsTable::HasTeacher(int x) const
{
    // Checks load_ as well as the teacher count, so a teacher added since the last computation
    // shows dots.
    return x >= 0 && x < doc_.Szkola.TeacherCount() && static_cast<std::size_t>(x) < load_.DutyCount.size();
}

void StatisticsTable::CellContent(int x, int y, TTekstOczka& cell) const
{
    if (!HasTeacher(x)) {
        ShowDots(cell);
        return;
    }
    if (y == 0) {
        const auto t = static_cast<std::size_t>(x);
        // Row 0 reads as count, then minutes: 3 duties of 45 minutes show "3, 45".
        cell.SetCellText(0, std::to_string(load_.DutyCount[t]) + ", " + std::to_string(load_.DutyMinutes[t]));
    }
}

void StatisticsTable::LeftHeader(int y, TTekstOczka& cell) const { cell.SetCellText(0, y == 0 ? "Ile?" : " "); }

void StatisticsTable::TopHeader(int x, TTekstOczka& cell) const
{
    if (x < 0 || x >= doc_.Szkola.TeacherCount())
        return;
    const TNaucz& teacher = doc_.Szkola.Nauczle[static_cast<std::size_t>(x)];
    cell.SetCellText(0, TeacherLabel(teacher));
    cell.SetAllColors(teacher.Colour);
}

void StatisticsTable::DrawBars(TCellEdi& grid, int x, int y, int x0, int y0) const
{
    Canvas* canvas = grid.PaintCanvas();
    // Bars are painted only in row 1, and only while the grid has a paint canvas.
    if (!canvas || y != 1 || !HasTeacher(x))
        return;
    const auto t = static_cast<std::size_t>(x);
    // The cell is split in two. With a width of 41, both halves are 20, and the minutes bars start
    // at x0 + 20.
    const int half = grid.SzerIo(x) / 2;
    const int height = grid.WysIo(y);
    CellMarker(*canvas, x0, y0, half, height).Bars(load_.DutyCount[t], CountBarColour);
    CellMarker(*canvas, x0 + half, y0, half, height).Bars(load_.DutyMinutes[t] / MinutesPerBar, MinutesBarColour);
}
