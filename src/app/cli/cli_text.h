#pragma once

#include <string>
#include <string_view>

class TDni;
class TDokument;

// Text helpers of kordat-cli's output (UTF-8).

// Characters of a UTF-8 text, for aligning columns.
std::size_t Utf8Width(std::string_view text);
// The text padded with spaces to `width` characters, on the right or the left.
std::string PadRight(std::string_view text, std::size_t width);
std::string PadLeft(std::string_view text, std::size_t width);

// The name of the week's day `day` (0 Monday … 6 Sunday, then round again).
std::string_view WeekDayName(int day);

// The lesson hour of a slot as the timetable labels it (its number from 1
// when it has no label); empty for a slot outside the week.
std::string HourText(const TDni& week, int slot);

// An OLE date as "1.09.2025 (poniedziałek)".
std::string DateText(double oleDate);

// A moment for people: "wtorek, godz. 3 „Po 2. lekcji”" (day, the hour's
// label, the moment's name when it has one).
std::string MomentText(const TDokument& doc, int moment);
// An area for people: "0 „Parter”".
std::string AreaText(const TDokument& doc, int area);
