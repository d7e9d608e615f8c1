/*
 * Fills a three-column grid from a ranked variant list that the caller owns and this table holds
 * by reference. CellContent colours each row by its entry and writes the teacher, reason or
 * strength text. TopHeader names the columns. A click on a column title goes through SortBy, which
 * re-ranks the shared list in place and repaints. The paint hook then draws the triangle over
 * whatever column list_.SortKey now holds. Bind installs every handler before Refresh sizes the
 * grid.
 */
#include "app/tables/variant_list_table.h"

#include "app/dokument.h"
#include "app/tables/view_cells.h"
#include "grid/cell_edi.h"
#include "grid/cell_marker.h"
#include "model/cp1250.h"

#include <algorithm>

namespace {

// Bounds both the column index accepted by SortBy and the header titles; the grid is always sized
// to this many columns.
constexpr int Columns = 3;

} // namespace

std::string VariantListTable::Title() const { return Utf8ToCp1250("Lista wariantów"); }

std::string VariantListTable::Caption() const
{
    const TDyzurowanie& duty = doc_.Dyzurowanie;
    // An area or moment outside the plan, such as -1 for a list not tied to a cell, gives the bare
    // title instead of indexing Rejony or the moments out of range.
    if (list_.Area < 0 || list_.Area >= duty.AreaCount() || list_.Moment < 0 || list_.Moment >= duty.MomentCount())
        return Title();
    return Title() + Utf8ToCp1250(" – ") + duty.Rejony[static_cast<std::size_t>(list_.Area)].Name + ", " +
           MomentTitle(doc_.Szkola, duty, list_.Moment);
}

void VariantListTable::Bind(TCellEdi& grid)
{
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& cell) { CellContent(x, y, cell); };
    grid.OnTopInfo = [this](TCellEdi&, int x, TTekstOczka& cell) { TopHeader(x, cell); };
    grid.OnGrafOczko = [this](TCellEdi& sender, int x, int y, int x0, int y0) {
        Canvas* canvas = sender.PaintCanvas();
        // Row -1 is the title row, and only the column equal to SortKey passes, so exactly one
        // title carries the triangle, or none when SortKey is out of range.
        if (!canvas || y != -1 || x != list_.SortKey || x < 0 || x >= Columns)
            return;
        // Centred, its tip 5 pixels above the title's bottom.
        CellMarker(*canvas, x0, y0, sender.SzerIo(x), sender.WysInfo()).Triangle(1, 2, false, clBlack);
    };
    grid.OnTopInfoAkcja = [this](TCellEdi& sender, int x, int, TShiftState) { SortBy(sender, x); };
    // Copying a cell then gives the text CellContent writes, not raw entry data.
    CopyShownTexts(grid);
    Refresh(grid);
}

void VariantListTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(Columns);
    // At least one row, so an empty list still shows a single row, which CellContent fills with
    // dots.
    grid.SetIly(std::max<int>(1, static_cast<int>(list_.Entries.size())));
}

void VariantListTable::SortBy(TCellEdi& grid, int column)
{
    if (column < 0 || column >= Columns)
        return;
    // Rank reorders the shared entries, so the whole grid is repainted; this moves every row and
    // the triangle together.
    list_.Rank(column);
    grid.OdswiezAll();
}

int VariantListTable::CursorTeacher(const TCellEdi& grid) const
{
    const int y = grid.Kury();
    if (y < 0 || static_cast<std::size_t>(y) >= list_.Entries.size())
        return -1;
    const int t = list_.Entries[static_cast<std::size_t>(y)].Teacher;
    // A teacher index past the school's teachers, or of 251 or more, gives -1 as an empty row
    // does.
    return t < doc_.Szkola.TeacherCount() && t < 251 ? t : -1;
}

void VariantListTable::CellContent(int x, int y, TTekstOczka& cell) const
{
    // Rows with no entry, including the single row of an empty list, show dots.
    if (y < 0 || static_cast<std::size_t>(y) >= list_.Entries.size()) {
        ShowDots(cell);
        return;
    }
    const TPozycjaListy& entry = list_.Entries[static_cast<std::size_t>(y)];
    // The row colour is set before the switch, so it also applies to any column past the third.
    cell.SetAllColors(VariantRowColour(entry));
    switch (x) {
    case 0: cell.SetCellText(0, VariantTeacherText(doc_.Szkola, entry)); break;
    case 1: cell.SetCellText(0, VariantReasonText(entry)); break;
    case 2: cell.SetCellText(0, VariantStrengthText(entry)); break;
    default: break;
    }
}

void VariantListTable::TopHeader(int x, TTekstOczka& cell) const
{
    static const char* const titles[Columns] = {"Nauczyciel", "Komunikat", "Moc"};
    if (x >= 0 && x < Columns)
        cell.SetCellText(0, titles[x]);
}
