#pragma once

#include "grid/print_layout.h"

#include <string>

class QImage;
class TCellEdi;

// A table's pages with Qt Gui alone, no widgets and no printing system:
// kordat-cli draws its images with these.

// How a table is printed: the choices of the print preview.
struct GridPrintOptions {
    std::string Title; // Windows-1250, printed above the table
    float Scale = 1.0F; // the size factor ("Rozmiar [%]" / 100)
    bool SelectionOnly = false;
    int MarginLeft = 0; // millimetres
    int MarginRight = 0;
    int MarginTop = 0;
    int MarginBottom = 0;
    bool LeftHeaders = true;
    bool TopHeaders = true;
    int ColourMode = 1; // ColourModes
    bool RepeatTitle = false;
    PrintExtras Extras; // fit, repeated headers, grid labels, placeholders
};

// The whole table on one image at screen size, drawn as a printed page is
// (title above, margins around); a null image when it would be larger than
// an image can be (MaxImageSide pixels a side).
constexpr int MaxImageSide = 32000;
QImage RenderGridImage(TCellEdi& grid, const GridPrintOptions& options);
