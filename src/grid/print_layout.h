#pragma once

#include <vector>

// "Dopasuj do strony": how the size factor follows the page. None keeps the
// factor as chosen; Width shrinks it until the table is one page wide; Page
// until the whole table is on one page. Fitting never enlarges.
enum class PrintFit { None, Width, Page };

// What a wall-ready printout adds to the preview's own choices.
struct PrintExtras {
    PrintFit Fit = PrintFit::None;
    // Header rows and columns on every page, not only the first strip.
    bool RepeatHeaders = false;
    // The grid's own labels (A, B, ... and 1, 2, ...) of a header row or
    // column that no window names; a printed table has no use for them.
    bool GridLabels = true;
    // "....." (an empty cell as the window shows it) printed empty.
    bool BlankPlaceholders = false;
};

// How a grid's table is split into printed pages; built by IniStrony and
// read by OpisStrony and DrukujStrone. Pixels are printer pixels.
struct PrintLayout {
    float PrintScale = 1.0F; // the size factor chosen for printing
    int LeftPx = 0;
    int TopPx = 0;
    int BandPx = 0;       // the title band above the table, 10 mm
    int FirstPageTop = 0; // top of the table on the pages of the first row strip
    double ScaleX = 1.0;  // printer pixels per screen pixel, times PrintScale
    double ScaleY = 1.0;
    double PreviewX = 1.0; // preview pixels per printer pixel
    double PreviewY = 1.0;
    double PreviewFont = 1.0; // preview inches per page inch
    bool PrintLeftHeaders = true;
    bool PrintTopHeaders = true;
    bool RepeatHeaders = false;
    bool BlankPlaceholders = false;
    // The first header column and row printed: 1 when the grid's own label
    // column or row is left out.
    int FirstHeaderCol = 0;
    int FirstHeaderRow = 0;
    int TextInsetX = 1; // 1 mm in printer pixels: text keeps off the borders
    int TextInsetY = 1;
    int ColourMode = 0;
    bool NewSheetNeeded = false;
    int ColPageCount = 1;
    int RowPageCount = 1;
    // First grid column of each column strip, then the end column (exclusive).
    std::vector<int> ColPageStarts{0, 0};
    std::vector<int> RowPageStarts{0, 0};
};

// One page as OpisStrony describes it (grid coordinates, inclusive).
struct PageDescription {
    int ColStrip = 0;
    int RowStrip = 0;
    int FirstCol = 0;
    int LastCol = -1;
    int FirstRow = 0;
    int LastRow = -1;
    int X0 = 0; // page origin of the table, printer pixels
    int Y0 = 0;
    bool LeftHeaders = false;
    bool TopHeaders = false;
};
