#pragma once

#include "app/dokument.h"
#include "grid/cell_edi.h"

#include <string>
#include <vector>

// A small duty plan for the table tests: Monday with 3 hours, Tuesday with 4
// (slots 0-2 and 3-6), four teachers "Imie<k> Nazwisko<k>", three rooms, two
// areas "R0" and "R1", a default moment "M<s>" of 10 minutes per slot, every
// duty cell empty.
TDokument SmallPlan();

// Cell (x, y)'s first sub-cell text and colour as the grid's content event fills it.
struct ShownCell {
    std::string Text;
    TColor Colour = 0;
    TTekstOczka Record;
};
ShownCell Shown(TCellEdi& grid, int x, int y);

// Selects data cells (x1, y1) to (x2, y2), inclusive.
void Select(TCellEdi& grid, int x1, int y1, int x2, int y2);

// How many bars of `colour` (filled rectangles `height` pixels high) painting
// grid cell (col, row) of a `width` x `cellHeight` cell draws.
struct PaintedMarks {
    int BanSigns = 0;
    std::vector<int> BarsOf(TColor colour) const;
    std::vector<std::pair<TColor, int>> Bars; // colour, height of each bar
    int Triangles = 0;
    int TriangleTip = -1; // the y of the last triangle's tip
};
PaintedMarks Paint(TCellEdi& grid, int col, int row, int width, int height);
