#pragma once

#include "model/wektor.h"
#include "platform/color.h"

#include <cstdint>
#include <string>

// One sub-cell of a grid cell: its text (Windows-1250, may hold line breaks),
// background and alignments.
struct TPodoczko {
    std::string Text;
    TColor Color = clWhite;
    int Just = 0;     // 0 left, 1 centre, 2 right
    int JustVert = 0; // 0 top (several lines), 1 centred, 2 bottom (one line)
};

// The content of one grid cell, filled by the window's content events. The
// cell is split into SubCols x SubRows sub-cells held in Cells, sub-cell
// (i, j) at index i + j * SubCols; Cells always holds that many entries.
struct TTekstOczka {
    int SubCols = 1;
    int SubRows = 1;
    TWektor<TPodoczko> Cells;
    TColor BorderColor = clSilver;
    std::uint8_t BorderWidth = 0;
    std::uint8_t BorderSides = 0; // 1 top, 2 right, 4 bottom, 8 left
    TColor LineColor = clSilver;
    std::uint8_t LineWidth = 1;

    // One white, left- and top-aligned sub-cell, no frame width.
    TTekstOczka();
    // One sub-cell of the colour and alignments; frame width 1 (the record
    // the grid builds for painting, printing and text export).
    TTekstOczka(TColor color, int just, int justVert);

    // Back to what the painting constructor gives, keeping the allocations.
    void Reset(TColor color, int just, int justVert);

    // Ignored when i is not a sub-cell.
    void SetCellText(int i, const std::string& text);
    // Empty when i is not a sub-cell.
    std::string GetCellText(int i) const;
    // Colours every sub-cell; returns the number of sub-cells.
    int SetAllColors(TColor color);
    // Splits the cell into cols x rows sub-cells (each at least 1); new
    // sub-cells take sub-cell 0's colour and alignments and no text.
    void SetSubCells(int cols, int rows);
};

// The placeholder of the row past a list's last entry: "....." in sub-cell 0.
void ShowDots(TTekstOczka& cell);
// A missing value: "???" in sub-cell 0, every sub-cell on white.
void ShowUnknown(TTekstOczka& cell);
