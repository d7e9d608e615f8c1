/*
 * Builds and edits the TTekstOczka cell records. The constructors and Reset leave one sub-cell in
 * a 1x1 split, and SetSubCells resizes Cells to the new product of the split. The text and colour
 * setters change entries without changing their number.
 */
#include "grid/tekst_oczko.h"

#include <algorithm>

TTekstOczka::TTekstOczka()
{
    Cells.Resize(1);
}

TTekstOczka::TTekstOczka(TColor color, int just, int justVert) : BorderWidth(1)
{
    Cells.Append({std::string(), color, just, justVert});
}

void TTekstOczka::Reset(TColor color, int just, int justVert)
{
    SubCols = 1;
    SubRows = 1;
    Cells.Resize(1);
    TPodoczko& c = Cells[0];
    c.Text.clear();
    c.Color = color;
    c.Just = just;
    c.JustVert = justVert;
    BorderColor = clSilver;
    BorderWidth = 1;
    BorderSides = 0;
    LineColor = clSilver;
    LineWidth = 1;
}

void TTekstOczka::SetCellText(int i, const std::string& text)
{
    if (i >= 0 && static_cast<std::size_t>(i) < Cells.Size())
        Cells[static_cast<std::size_t>(i)].Text = text;
}

std::string TTekstOczka::GetCellText(int i) const
{
    if (i >= 0 && static_cast<std::size_t>(i) < Cells.Size())
        return Cells[static_cast<std::size_t>(i)].Text;
    return {};
}

int TTekstOczka::SetAllColors(TColor color)
{
    for (TPodoczko& c : Cells.Elements())
        c.Color = color;
    return static_cast<int>(Cells.Size());
}

void TTekstOczka::SetSubCells(int cols, int rows)
{
    SubCols = std::max(cols, 1);
    SubRows = std::max(rows, 1);
    // Sub-cell 0 serves as the model, with its text removed. For example, a split of 2 x 3 gives 6
    // entries: existing ones keep their text, new ones get none, and shrinking drops the trailing
    // ones.
    TPodoczko model = Cells.Empty() ? TPodoczko{} : Cells[0];
    model.Text.clear();
    Cells.Elements().resize(static_cast<std::size_t>(SubCols) * static_cast<std::size_t>(SubRows), model);
}

void ShowDots(TTekstOczka& cell)
{
    cell.SetCellText(0, ".....");
}

void ShowUnknown(TTekstOczka& cell)
{
    cell.SetCellText(0, "???");
    cell.SetAllColors(clWhite);
}
