/*
 * Provides helpers shared by the duty tables. The lookups check their indices and return a neutral
 * value for any out-of-range input: nullptr, ".....", or false. Callers can therefore ask about
 * any row or column. Drawing goes through CellMarker. On screen it uses the grid's paint canvas.
 * In print it scales the sign to the page. ShownText replays the grid's own OnOczko, so copying
 * and painting agree.
 */
#include "app/tables/view_cells.h"

#include "duty/dyzurowanie.h"
#include "grid/cell_edi.h"
#include "grid/cell_marker.h"

#include <algorithm>
#include "model/szkola.h"

const std::uint8_t* DutyCell(const TDyzurowanie& duty, int area, int moment)
{
    // The moment is checked against the table's rows. The area is checked against that row's own
    // size, because rows may be shorter than the area count.
    if (area < 0 || moment < 0 || moment >= duty.Dyzury.TableRows())
        return nullptr;
    const TUCharWektor& row = duty.Dyzury.Row(moment);
    return static_cast<std::size_t>(area) < row.Size() ? &row[static_cast<std::size_t>(area)] : nullptr;
}

std::string MomentTitle(const TSzkola& school, const TDyzurowanie& duty, int moment)
{
    if (moment < 0 || moment >= duty.MomentCount())
        return ".....";
    // DayHourOf turns the moment index into a (day, hour) pair; only the day is used here, for its
    // name.
    return DayName(school.Dni.DayHourOf(moment).first, 3) + " " + duty.Momenty[static_cast<std::size_t>(moment)].Name;
}

bool StartsLaterDay(const TSzkola& school, int moment)
{
    // The index is checked against the school's week slots, not against the duty moments.
    if (moment < 0 || moment >= school.Dni.SlotCount())
        return false;
    const auto [day, hour] = school.Dni.DayHourOf(moment);
    // Day 0 is excluded, so the first row never gets a day line.
    return day > 0 && hour == 0;
}

void MarkDayStart(TTekstOczka& cell)
{
    cell.BorderWidth = DayLineWidth;
    cell.BorderColor = DayLineColour;
    cell.BorderSides = 1;
}

void DrawBanSign(TCellEdi& grid, int x, int y, int x0, int y0)
{
    Canvas* canvas = grid.PaintCanvas();
    if (!canvas)
        return;
    CellMarker marker(*canvas, x0, y0, grid.SzerIo(x), grid.WysIo(y));
    marker.BanSign(1, 1, BanSignRadius);
}

void PrintBanSign(TCellEdi& grid, int y, Canvas& canvas, const TRect& rect, int colourMode)
{
    // Clamped to 1 so a zero-height row cannot divide by zero.
    const int screenHeight = std::max(grid.WysIo(y), 1);
    const double scale = static_cast<double>(rect.Height()) / screenHeight;
    // Example: a row 20 pixels high on screen printed 60 high gives scale 3 and r = 18, passed
    // with 9 as the next size. The radius never drops below 2.
    const int r = std::max(2, static_cast<int>(BanSignRadius * scale));
    CellMarker marker(canvas, rect.Left, rect.Top, rect.Width(), rect.Height());
    marker.BanSign(1, 1, r, std::max(1, r / 2), colourMode == ColourModes::BlackWhite);
}

std::string ShownText(TCellEdi& grid, int x, int y)
{
    // Without an OnOczko handler there is nothing to replay, and the copy is empty.
    if (!grid.OnOczko)
        return {};
    // A fresh cell with the grid's default colour and justification, so the handler fills it as it
    // would for painting.
    TTekstOczka cell(grid.OczkoKolor(), grid.DefaultJust(), grid.DefaultJustVert());
    grid.OnOczko(grid, x, y, cell);
    return cell.GetCellText(0);
}

void CopyShownTexts(TCellEdi& grid)
{
    grid.OnOczkoToClipboard = [](TCellEdi& sender, int x, int y, std::string& txt, TClipStream*) {
        txt = ShownText(sender, x, y);
    };
}
