/*
 * Builds one teacher's duties as iCalendar text with libical. TeacherCalendar takes the teacher's
 * sheet from BuildTeacherSheets and adds a fixed Warsaw time zone. It then turns each duty with a
 * known clock time into an event that repeats once per plan cycle. Dates are OLE day numbers;
 * start and end are written as local Warsaw times, and only the repeat's end is turned into UTC by
 * a hand-made summer-time rule. Plan texts are Windows-1250 and are converted to UTF-8 before they
 * reach libical.
 */
#include "app/export/duty_calendar.h"

#include "app/dokument.h"
#include "app/export/duty_times.h"
#include "app/export/teacher_sheet.h"
#include "model/cp1250.h"
#include "model/dates.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr const char* WarsawZone = "Europe/Warsaw";

// Central European time as the EU keeps it since 1996; the events' own
// times are local, only UNTIL is in UTC.
constexpr const char* WarsawTimezone = "BEGIN:VTIMEZONE\r\n"
                                       "TZID:Europe/Warsaw\r\n"
                                       "BEGIN:DAYLIGHT\r\n"
                                       "TZOFFSETFROM:+0100\r\n"
                                       "TZOFFSETTO:+0200\r\n"
                                       "TZNAME:CEST\r\n"
                                       "DTSTART:19700329T020000\r\n"
                                       "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                                       "END:DAYLIGHT\r\n"
                                       "BEGIN:STANDARD\r\n"
                                       "TZOFFSETFROM:+0200\r\n"
                                       "TZOFFSETTO:+0100\r\n"
                                       "TZNAME:CET\r\n"
                                       "DTSTART:19701025T030000\r\n"
                                       "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                                       "END:STANDARD\r\n"
                                       "END:VTIMEZONE\r\n";

struct Ymd {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

Ymd Decode(double date)
{
    Ymd d;
    DecodeDate(date, d.Year, d.Month, d.Day);
    return d;
}

// The last Sunday of a month (31 days: March, October), as its day.
int LastSunday(int year, int month)
{
    const double last = EncodeDate(year, month, 31);
    // Subtracting the 31st's weekday less one steps back to Sunday: a 31st that is a Wednesday (4)
    // gives the 28th.
    return 31 - (DayOfWeek(last) - 1); // DayOfWeek: 1 = Sunday
}

// Whether local Warsaw time 23:59 of the date is summer time.
bool SummerTime(const Ymd& d)
{
    if (d.Month < 3 || d.Month > 10)
        return false;
    if (d.Month > 3 && d.Month < 10)
        return true;
    const int change = LastSunday(d.Year, d.Month);
    // On the March change day, 23:59 is already summer time; on the October one it is already
    // winter time.
    return d.Month == 3 ? d.Day >= change : d.Day < change;
}

icaltimetype LocalTime(double date, int minutes)
{
    const Ymd d = Decode(date);
    icaltimetype t = icaltime_null_time();
    t.year = d.Year;
    t.month = d.Month;
    t.day = d.Day;
    t.hour = minutes / 60;
    t.minute = minutes % 60;
    t.second = 0;
    t.is_date = 0;
    return t;
}

// The end of the Until day in Warsaw, in UTC, as RRULE's UNTIL must be.
icaltimetype UntilUtc(double date)
{
    const Ymd d = Decode(date);
    icaltimetype t = LocalTime(date, 23 * 60 + 59);
    t.second = 59;
    // Warsaw is UTC+2 in summer and UTC+1 otherwise, so 23:59:59 local becomes 21:59:59 or
    // 22:59:59 UTC; the hour stays at or above zero.
    t.hour -= SummerTime(d) ? 2 : 1;
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

// FNV-1a: a short, stable fingerprint of the plan's facts behind a duty.
std::uint64_t Fingerprint(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string DutyUid(const TDokument& doc, const TeacherSheet& sheet, const SheetDuty& duty)
{
    // The UID keys on the teacher's name, the area's name, the moment, the area and the plan's
    // start day in whole days. Renaming or moving any of these gives new UIDs.
    const std::string facts = sheet.Name + '\n' + duty.AreaName + '\n' + std::to_string(duty.Moment) + '\n' +
                              std::to_string(duty.Area) + '\n' +
                              std::to_string(static_cast<long long>(doc.Szkola.Dni.StartDate));
    char text[80];
    std::snprintf(text, sizeof text, "dyzur-%d-%d-%d-%016llx@kordat", sheet.Teacher, duty.Moment, duty.Area,
                  static_cast<unsigned long long>(Fingerprint(facts)));
    return text;
}

// Freeing the calendar also frees every event and the time zone added to it, on every return path.
struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

} // namespace

// Walks from 21 June to the first Friday (DayOfWeek 6). A date in September is past this year's
// Friday, so a plan started in autumn runs to the next June.
double EndOfLessons(double date)
{
    const Ymd d = Decode(date);
    const auto end = [](int year) {
        double day = EncodeDate(year, 6, 21);
        while (DayOfWeek(day) != 6) // Friday
            day += 1;
        return day;
    };
    const double thisYear = end(d.Year);
    return std::floor(date) <= thisYear ? thisYear : end(d.Year + 1);
}

CalendarRange DefaultCalendarRange(const TDokument& doc)
{
    CalendarRange range;
    range.From = std::floor(doc.Szkola.Dni.StartDate);
    range.Until = EndOfLessons(range.From);
    return range;
}

DutyCalendar TeacherCalendar(const TDokument& doc, int teacher, const CalendarRange& range)
{
    DutyCalendar result;
    const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc, teacher);
    const TeacherSheet& sheet = sheets.front();
    const std::string name = Cp1250ToUtf8(sheet.Name);

    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Kordat//Plan dyżurów//PL"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* calName = icalproperty_new_x(("Dyżury: " + name).c_str());
    icalproperty_set_x_name(calName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calName);
    icalcomponent_add_component(calendar.get(), icalparser_parse_string(WarsawTimezone));

    // The week repeats every `period` weeks; day d of it falls on
    // StartDate + d + 7 * period * k.
    const double start = std::floor(doc.Szkola.Dni.StartDate);
    // Days beyond the first seven lengthen the cycle: 5 days give 1 week, and 10 days give
    // (10+6)/7 = 2, so each event repeats every second week. A plan without days still gets 1.
    const int period = std::max(1, (doc.Szkola.Dni.DayCount() + 6) / 7);
    // One stamp, in UTC, is shared by all events.
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    for (const SheetDuty& duty : sheet.Duties) {
        const std::string where = Cp1250ToUtf8(duty.DayName) + ", " + Cp1250ToUtf8(duty.MomentName) + ", rejon „" +
                                  Cp1250ToUtf8(duty.AreaName) + "”";
        if (!duty.Time) {
            result.Warnings.push_back(name + ": dyżur pominięty (" + where +
                                      "): nie wiadomo, o której jest ta przerwa — ani nazwa momentu, ani godziny "
                                      "lekcji nie podają czasu w postaci „7:50-8:00”");
            continue;
        }
        const double base = start + duty.Day;
        const double step = 7.0 * period;
        // k is the number of whole cycles that brings the first occurrence on or after From. With
        // From = base + 3 and step 14, k = ceil(3/14) = 1 and first = base + 14. With From = base
        // - 20 and step 7, k = -2 and first = base - 14.
        const double k = std::ceil((range.From - base) / step);
        const double first = base + k * step;
        if (first > range.Until) {
            result.Warnings.push_back(name + ": dyżur pominięty (" + where + "): nie przypada między datami od i do");
            continue;
        }
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(DutyUid(doc, sheet, duty).c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalproperty* dtstart = icalproperty_new_dtstart(LocalTime(first, duty.Time->Start));
        icalproperty_add_parameter(dtstart, icalparameter_new_tzid(WarsawZone));
        icalcomponent_add_property(event, dtstart);
        icalproperty* dtend = icalproperty_new_dtend(LocalTime(first, duty.Time->End));
        icalproperty_add_parameter(dtend, icalparameter_new_tzid(WarsawZone));
        icalcomponent_add_property(event, dtend);
        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_WEEKLY_RECURRENCE;
        rule.interval = static_cast<short>(period);
        rule.until = UntilUtc(range.Until);
        icalcomponent_add_property(event, icalproperty_new_rrule(rule));
        icalcomponent_add_property(event,
                                   icalproperty_new_summary(("Dyżur: " + Cp1250ToUtf8(duty.AreaName)).c_str()));
        if (!duty.Rooms.empty())
            icalcomponent_add_property(event, icalproperty_new_location(Cp1250ToUtf8(duty.Rooms).c_str()));
        const std::string description = "Przerwa: " + Cp1250ToUtf8(duty.MomentName) + " (" +
                                        Cp1250ToUtf8(duty.DayName) + "), " + std::to_string(duty.Minutes) + " min";
        icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
        icalcomponent_add_component(calendar.get(), event);
        ++result.Events;
    }
    // The caller owns the returned buffer and frees it once it is copied; a null result gives
    // empty text.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    result.Ics = text ? text : "";
    icalmemory_free_buffer(text);
    return result;
}

std::string CalendarFileName(const TDokument& doc, int teacher)
{
    const std::string label = Cp1250ToUtf8(TeacherLabel(doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)]));
    std::string name;
    // Bytes from 0x80 up are kept, so the multibyte UTF-8 letters survive. Other punctuation is
    // dropped, and a run of spaces becomes one underscore, never a leading one. The label "Ab  Cd
    // (x)" for teacher 2 gives "3_Ab_Cd_x.ics".
    for (std::size_t i = 0; i < label.size(); ++i) {
        const auto c = static_cast<unsigned char>(label[i]);
        if (c >= 0x80 || std::isalnum(c) || c == '-')
            name += static_cast<char>(c);
        else if (c == ' ' && !name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    if (name.empty())
        name = "nauczyciel";
    return std::to_string(teacher + 1) + "_" + name + ".ics";
}
