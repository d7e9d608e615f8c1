#pragma once

// How the program's windows show to screen readers (AT-SPI): a window of
// the program is a frame with its title, the red error window an alert whose
// description is its message. Installed once at start, before any window is
// shown; the grids install their own table view of themselves.
void InstallWindowAccessibility();
