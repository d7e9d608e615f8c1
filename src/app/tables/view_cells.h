#pragma once

#include "platform/color.h"

#include <cstdint>
#include <string>

class Canvas;
class TCellEdi;
struct TRect;
class TDyzurowanie;
class TSzkola;
struct TTekstOczka;

// Pieces the duty tables share: the moment titles, the blue line that starts
// a day, the no-entry sign and the cell text the clipboard takes.

// The line above the first moment of every day but the first.
constexpr TColor DayLineColour = 0xFF0000;
constexpr int DayLineWidth = 2;
constexpr int BanSignRadius = 6;

// The duty cell (area, moment), or nullptr when the table has no such cell
// (a plan whose table does not match its week may have short rows).
const std::uint8_t* DutyCell(const TDyzurowanie& duty, int area, int moment);

// The first three letters of the moment's day, one space and its name,
// Windows-1250; "....." past the moments.
std::string MomentTitle(const TSzkola& school, const TDyzurowanie& duty, int moment);
// Whether the moment opens a day other than the first.
bool StartsLaterDay(const TSzkola& school, int moment);
// A blue frame on the cell's top side.
void MarkDayStart(TTekstOczka& cell);

// The no-entry sign centred in data cell (x, y) painted at (x0, y0) on the
// grid's paint canvas; nothing when the grid is not painting.
void DrawBanSign(TCellEdi& grid, int x, int y, int x0, int y0);
// The same sign in a printed cell's rectangle, at the page's scale (the
// rectangle against the row's screen height); black on a black-and-white page.
void PrintBanSign(TCellEdi& grid, int y, Canvas& canvas, const TRect& rect, int colourMode);

// The first sub-cell's text of data cell (x, y) as the grid's OnOczko shows
// it: what copying a cell gives.
std::string ShownText(TCellEdi& grid, int x, int y);
// Installs ShownText as the grid's copy handler.
void CopyShownTexts(TCellEdi& grid);
