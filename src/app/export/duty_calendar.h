#pragma once

#include <string>
#include <vector>

class TDokument;

// A teacher's duties as an iCalendar file (RFC 5545): one weekly event per
// duty from the first matching day on or after `From` until `Until`, in the
// Europe/Warsaw time zone written with the file. The clock time comes from
// the moment's name or the lesson hour labels (MomentClockTime); a duty
// whose time cannot be found is left out with a Polish warning, never
// guessed. UIDs depend only on the plan, so exporting a plan again gives
// the same UIDs and a calendar program updates its events.

struct CalendarRange {
    double From = 0;  // OLE dates
    double Until = 0; // the last day an event may fall on
};

struct DutyCalendar {
    std::string Ics; // UTF-8, CR LF lines, folded and escaped
    int Events = 0;
    std::vector<std::string> Warnings; // UTF-8
};

// The end of lessons of the school year `date` falls in: the first Friday
// after 20 June (the next year's when `date` is past this year's).
double EndOfLessons(double date);
// From: the plan's week start; Until: the end of lessons of that school year.
CalendarRange DefaultCalendarRange(const TDokument& doc);

DutyCalendar TeacherCalendar(const TDokument& doc, int teacher, const CalendarRange& range);

// The file name of a teacher's calendar: his label with letters, digits,
// spaces (as underscores) and hyphens kept, then ".ics" (UTF-8).
std::string CalendarFileName(const TDokument& doc, int teacher);
