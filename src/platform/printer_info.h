#pragma once

// What page layout needs to know of a printer: its resolution and the
// printable area of a page, in the printer's own pixels. All zero when no
// printer is available.
struct PrinterInfo {
    int DpiX = 0;
    int DpiY = 0;
    int PageWidth = 0;  // printable width in pixels
    int PageHeight = 0; // printable height in pixels

    bool Valid() const { return DpiX > 0 && DpiY > 0 && PageWidth > 0 && PageHeight > 0; }
};
