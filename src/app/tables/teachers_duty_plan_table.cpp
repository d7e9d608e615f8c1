/*
 * Shows the duty plan as a grid with one column per teacher and one row per week slot. Each cell
 * names and colours the area the teacher guards at that moment, or shows dots if there is none.
 * Cells where BannedAt holds for the teacher get a sign, both on screen and in print. The table
 * makes no edits itself: Action turns a left click into a DutyPlanTarget of area and moment for
 * the caller to act on.
 */
#include "app/tables/teachers_duty_plan_table.h"

#include "app/dokument.h"
#include "app/tables/view_cells.h"
#include "duty/duty_queries.h"
#include "grid/cell_edi.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "platform/input.h"

#include <algorithm>


std::string TeachersDutyPlanTable::Title() const { return Utf8ToCp1250("Plan dyżurów nauczycieli"); }

void TeachersDutyPlanTable::Bind(TCellEdi& grid)
{
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& cell) { CellContent(x, y, cell); };
    grid.OnLeftInfo = [this](TCellEdi&, int y, TTekstOczka& cell) { LeftHeader(y, cell); };
    grid.OnTopInfo = [this](TCellEdi&, int x, TTekstOczka& cell) { TopHeader(x, cell); };
    grid.OnGrafOczko = [this](TCellEdi& sender, int x, int y, int x0, int y0) {
        // The column is checked against the teacher list before Nauczle is indexed.
        if (x >= 0 && y >= 0 && x < doc_.Szkola.TeacherCount() && BannedAt(doc_.Szkola.Nauczle[static_cast<std::size_t>(x)], y))
            DrawBanSign(sender, x, y, x0, y0);
    };
    grid.OnDrukGrafOczko = [this](TCellEdi& sender, int x, int y, Canvas& canvas, const TRect& rect, int mode) {
        if (x >= 0 && y >= 0 && x < doc_.Szkola.TeacherCount() && BannedAt(doc_.Szkola.Nauczle[static_cast<std::size_t>(x)], y))
            PrintBanSign(sender, y, canvas, rect, mode);
    };
    CopyShownTexts(grid);
    Refresh(grid);
}

void TeachersDutyPlanTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(std::max(1, doc_.Szkola.TeacherCount()));
    // Rows follow the week's slot count, not the moment count.
    grid.SetIly(std::max(1, doc_.Szkola.Dni.SlotCount()));
}

void TeachersDutyPlanTable::Show(TCellEdi& grid, int teacher, int moment)
{
    Refresh(grid);
    // A teacher or moment out of range keeps the cursor's current coordinate: teacher −1 keeps
    // Kurx.
    const int x = teacher >= 0 && teacher < doc_.Szkola.TeacherCount() ? teacher : grid.Kurx();
    const int y = moment >= 0 && moment < doc_.Szkola.Dni.SlotCount() ? moment : grid.Kury();
    grid.UstawKursor(x, y);
}

std::optional<DutyPlanTarget> TeachersDutyPlanTable::Action(int x, int y, std::uint16_t key, int button) const
{
    // Only a plain left click counts; any key or other button gives no target.
    if (key != 0 || button != GridButton::Left)
        return std::nullopt;
    const int area = AreaOfTeacherAt(doc_.Dyzurowanie, x, y);
    // An area number not below AreaCount means the teacher has no duty there.
    if (area >= doc_.Dyzurowanie.AreaCount())
        return std::nullopt;
    return DutyPlanTarget{area, y};
}

void TeachersDutyPlanTable::CellContent(int x, int y, TTekstOczka& cell) const
{
    const TDyzurowanie& duty = doc_.Dyzurowanie;
    // Columns past the teacher list use NoIndex, which fails the area test below and shows dots.
    const int area = x >= 0 && x < doc_.Szkola.TeacherCount() ? AreaOfTeacherAt(duty, x, y) : NoIndex;
    if (area < duty.AreaCount()) {
        cell.SetCellText(0, duty.Rejony[static_cast<std::size_t>(area)].Name);
        cell.SetAllColors(duty.Rejony[static_cast<std::size_t>(area)].Colour);
    } else {
        ShowDots(cell);
    }
    // The day-start mark is added on dotted cells too, so the first row of each later day stays
    // visible.
    if (StartsLaterDay(doc_.Szkola, y))
        MarkDayStart(cell);
}

void TeachersDutyPlanTable::LeftHeader(int y, TTekstOczka& cell) const
{
    const TDyzurowanie& duty = doc_.Dyzurowanie;
    cell.SetCellText(0, MomentTitle(doc_.Szkola, duty, y));
    // MomentTitle labels every row, but only rows that hold a moment take its colour.
    if (y >= 0 && y < duty.MomentCount())
        cell.SetAllColors(duty.Momenty[static_cast<std::size_t>(y)].Colour);
}

void TeachersDutyPlanTable::TopHeader(int x, TTekstOczka& cell) const
{
    if (x < 0 || x >= doc_.Szkola.TeacherCount())
        return;
    const TNaucz& teacher = doc_.Szkola.Nauczle[static_cast<std::size_t>(x)];
    cell.SetCellText(0, teacher.Name);
    cell.SetAllColors(teacher.Colour);
}
