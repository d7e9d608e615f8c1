#pragma once

#include <string>
#include <string_view>

class TDni;
class TDokument;

// How people read the plan's moments and areas (UTF-8), in kordat-cli's
// output and the desktop program's reports alike.

// The name of the week's day `day` (0 Monday … 6 Sunday, then round again).
std::string_view WeekDayName(int day);

// The lesson hour of a slot as the timetable labels it (its number from 1
// when it has no label); empty for a slot outside the week.
std::string HourText(const TDni& week, int slot);

// A moment for people: "wtorek, godz. 3 „Po 2. lekcji”" (day, the hour's
// label, the moment's name when it has one).
std::string MomentText(const TDokument& doc, int moment);
// An area for people: "0 „Parter”".
std::string AreaText(const TDokument& doc, int area);
