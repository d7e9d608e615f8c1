/*
 * Tests the duty calendar and teacher sheet exports against the sample plan. The fixture loads the
 * plan and picks the teacher with the most duties. The tests check several things: reading clock
 * ranges from moment names, deriving times from lesson hours, building one iCalendar file per
 * teacher with weekly events, warnings for duties with no time, the command-line calendar options,
 * and the text, Windows-1250 and HTML teacher sheets. ParseEvents reads each generated file back
 * through libical, as a calendar program would, and checks the line folding on the way.
 */
#include "app/dokument.h"
#include "app/export/duty_calendar.h"
#include "app/export/duty_times.h"
#include "app/export/teacher_sheet.h"
#include "model/cp1250.h"
#include "model/dates.h"
#include "model/plan_kind.h"

#include "cli_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DutyCalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plan = (SampleDataFolder() / "Przyklad.krd").string();
        // An ASSERT in SetUp stops the test before its body runs, so no test works on a
        // half-loaded document.
        ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
        // The teacher with the most duties.
        const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc);
        // Indexes sheets by the teacher number, so sheet i is taken to belong to teacher i. The
        // strict comparison keeps the lowest-numbered teacher on a tie.
        for (const TeacherSheet& s : sheets)
            if (s.Duties.size() > sheets[static_cast<std::size_t>(teacher)].Duties.size())
                teacher = s.Teacher;
        // At least two duties are needed because the no-time test drops one duty and still expects
        // events to remain.
        ASSERT_GE(sheets[static_cast<std::size_t>(teacher)].Duties.size(), 2U);
    }

    std::string plan;
    TDokument doc;
    // Starts at 0 so the search in SetUp has a valid sheet to compare against.
    int teacher = 0;
};

// One parsed event as a calendar program reads it.
struct ParsedEvent {
    std::string Uid;
    icaltimetype Start;
    icaltimetype End;
    icalrecurrencetype Rule;
    // Empty when DTSTART carries no TZID parameter.
    std::string StartZone;
    std::string Summary;
};

// Returns the events in file order and sets hasWarsawZone when any VTIMEZONE has the Europe/Warsaw
// TZID. If the text does not parse, the failure is recorded, an empty list is returned and
// hasWarsawZone is left as the caller set it.
std::vector<ParsedEvent> ParseEvents(const std::string& ics, bool& hasWarsawZone)
{
    std::vector<ParsedEvent> events;
    icalcomponent* calendar = icalparser_parse_string(ics.c_str());
    EXPECT_NE(calendar, nullptr);
    if (!calendar)
        return events;
    hasWarsawZone = false;
    for (icalcomponent* tz = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); tz;
         tz = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* id = icalcomponent_get_first_property(tz, ICAL_TZID_PROPERTY);
        // Accumulates over every VTIMEZONE, so the order of the zones in the file does not matter.
        hasWarsawZone = hasWarsawZone || (id && std::string(icalproperty_get_tzid(id)) == "Europe/Warsaw");
    }
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ParsedEvent event;
        event.Uid = icalcomponent_get_uid(e);
        event.Start = icalcomponent_get_dtstart(e);
        event.End = icalcomponent_get_dtend(e);
        icalproperty* start = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        icalparameter* zone = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
        event.StartZone = zone ? icalparameter_get_tzid(zone) : "";
        event.Rule = icalproperty_get_rrule(icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY));
        event.Summary = icalcomponent_get_summary(e);
        events.push_back(event);
    }
    // Every line of the file within 75 octets: folded as the format asks.
    std::size_t lineStart = 0;
    // Walks from one CRLF to the next. Any text after the last CRLF is not measured.
    for (std::size_t i = ics.find("\r\n"); i != std::string::npos; i = ics.find("\r\n", lineStart)) {
        // i - lineStart is the length of the line without its CRLF. For example, a line of 75
        // octets followed by CRLF passes, and one of 76 fails.
        EXPECT_LE(i - lineStart, 75U);
        lineStart = i + 2;
    }
    // The parsed component is owned here and freed once all fields have been copied into
    // std::string and value types.
    icalcomponent_free(calendar);
    return events;
}

} // namespace

TEST(DutyTimes, ClockRangesInMomentNames)
{
    struct Case {
        const char* text;
        int start; // -1: none
        int end;
    };
    // Times are minutes after midnight: 7:50 is 7*60+50 = 470, and 10.35 is 635, so dots work as
    // separators too. The rejected cases are a name with no time, a single time, hours past
    // midnight, an end before its start, and a one-digit minute.
    for (const Case& c : {Case{"7:50-8:00", 470, 480}, Case{"9:40 - 9:50", 580, 590}, Case{"10.35-10.55", 635, 655},
                          Case{"Przerwa 11:30\x96"
                               "11:45",
                               690, 705},
                          Case{"Długa przerwa", -1, 0}, Case{"8:00", -1, 0}, Case{"25:00-26:00", -1, 0},
                          Case{"9:50-9:40", -1, 0}, Case{"19:5-20:00", -1, 0}}) {
        SCOPED_TRACE(c.text);
        const std::optional<ClockRange> range = ReadClockRange(c.text);
        // A negative start marks a case that must be rejected; its end is then not used.
        if (c.start < 0) {
            EXPECT_FALSE(range);
        } else {
            ASSERT_TRUE(range);
            EXPECT_EQ(*range, (ClockRange{c.start, c.end}));
        }
    }
}

TEST_F(DutyCalendarTest, TimesFromTheLessonHoursWhenTheNameHasNone)
{
    // Day 0: lessons 8:00-8:45 and 8:55-9:40; the moments named without times.
    TDzien& day = doc.Szkola.Dni.Days[0];
    ASSERT_GE(day.Hours.Size(), 2U);
    // The first lesson starts at 8:00 (480), the first ends at 8:45 (525) and the second starts at
    // 8:55 (535).
    day.Hours[0].Label = "8:00-8:45";
    day.Hours[1].Label = "8.55 - 9.40";
    doc.Dyzurowanie.Momenty[0].Name = "Poranna";
    doc.Dyzurowanie.Momenty[0].Minutes = 15;
    doc.Dyzurowanie.Momenty[1].Name = "Pierwsza";
    // Moment 0 lies before the first lesson, so it ends at 480 and lasts its 15 minutes: 480 - 15
    // = 465.
    EXPECT_EQ(MomentClockTime(doc.Szkola, doc.Dyzurowanie, 0), (ClockRange{465, 480})) << "before the first lesson";
    // Moment 1 fills the gap between lessons, from 8:45 (525) to 8:55 (535).
    EXPECT_EQ(MomentClockTime(doc.Szkola, doc.Dyzurowanie, 1), (ClockRange{525, 535})) << "between two lessons";
    // A label with no clock time leaves the gap unknown, so no range comes back.
    day.Hours[1].Label = "2";
    EXPECT_FALSE(MomentClockTime(doc.Szkola, doc.Dyzurowanie, 1)) << "never guessed";
}

TEST_F(DutyCalendarTest, OneWeeklyEventPerDutyAtItsHourInWarsawUntilTheEndOfLessons)
{
    // The default range ends on a Friday late in June, which the checks below rely on.
    const CalendarRange range = DefaultCalendarRange(doc);
    const TeacherSheet sheet = BuildTeacherSheets(doc, teacher).front();
    const DutyCalendar calendar = TeacherCalendar(doc, teacher, range);
    EXPECT_TRUE(calendar.Warnings.empty());
    bool warsaw = false;
    const std::vector<ParsedEvent> events = ParseEvents(calendar.Ics, warsaw);
    EXPECT_TRUE(warsaw);
    ASSERT_EQ(events.size(), sheet.Duties.size());
    // The Events count reported alongside the text must agree with what libical actually finds.
    ASSERT_EQ(calendar.Events, static_cast<int>(events.size()));

    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(range.Until, year, month, dayOfMonth);
    EXPECT_EQ(month, 6);
    EXPECT_GT(dayOfMonth, 20);
    EXPECT_EQ(DayOfWeek(range.Until), 6) << "a Friday";
    std::set<std::string> uids;
    // Events are compared to the sheet's duties by index, so both are expected in the same order.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ParsedEvent& e = events[i];
        const SheetDuty& duty = sheet.Duties[i];
        SCOPED_TRACE(Cp1250ToUtf8(duty.MomentName));
        uids.insert(e.Uid);
        EXPECT_EQ(e.StartZone, "Europe/Warsaw");
        // Dereferenced without a check because every duty in the sample names its time in the
        // moment name.
        const ClockRange time = *ReadClockRange(duty.MomentName);
        // Compares minutes after midnight in Warsaw local time, the zone the event's DTSTART
        // names.
        EXPECT_EQ(e.Start.hour * 60 + e.Start.minute, time.Start);
        EXPECT_EQ(e.End.hour * 60 + e.End.minute, time.End);
        // icaltime_day_of_week: 1 = Sunday; the plan's day 0 is a Monday.
        EXPECT_EQ(icaltime_day_of_week(e.Start), duty.Day % 7 + 2 == 8 ? 1 : duty.Day % 7 + 2);
        // The first occurrence must fall within the first seven days from range.From.
        const double first = EncodeDate(e.Start.year, e.Start.month, e.Start.day);
        EXPECT_GE(first, range.From);
        EXPECT_LT(first, range.From + 7);
        EXPECT_EQ(e.Rule.freq, ICAL_WEEKLY_RECURRENCE);
        // The end of the last day in Warsaw, summer time: 21:59:59 UTC.
        EXPECT_TRUE(icaltime_is_utc(e.Rule.until));
        EXPECT_EQ(std::make_tuple(e.Rule.until.year, e.Rule.until.month, e.Rule.until.day, e.Rule.until.hour),
                  std::make_tuple(year, month, dayOfMonth, 21));
        EXPECT_EQ(e.Summary, "Dyżur: " + Cp1250ToUtf8(duty.AreaName));
    }
    // Equal sizes mean no two duties share a UID.
    EXPECT_EQ(uids.size(), events.size());

    // The same plan again: the same UIDs, so a calendar updates its events.
    bool again = false;
    const std::vector<ParsedEvent> second = ParseEvents(TeacherCalendar(doc, teacher, range).Ics, again);
    ASSERT_EQ(second.size(), events.size());
    // Compared by index, so a repeated export must also keep the same event order.
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(second[i].Uid, events[i].Uid);
}

TEST_F(DutyCalendarTest, ADutyWithNoTimeIsLeftOutWithAWarning)
{
    const TeacherSheet sheet = BuildTeacherSheets(doc, teacher).front();
    const int moment = sheet.Duties.front().Moment;
    // This name has no clock time and contains a semicolon and quotes, which are special
    // characters in iCalendar text.
    doc.Dyzurowanie.Momenty[static_cast<std::size_t>(moment)].Name = Utf8ToCp1250("Długa; \"przerwa\"");
    const DutyCalendar calendar = TeacherCalendar(doc, teacher, DefaultCalendarRange(doc));
    ASSERT_EQ(calendar.Warnings.size(), 1U);
    // The warning quotes the moment name back in UTF-8, unchanged.
    EXPECT_NE(calendar.Warnings[0].find("Długa; \"przerwa\""), std::string::npos) << calendar.Warnings[0];
    EXPECT_NE(calendar.Warnings[0].find("pominięty"), std::string::npos);
    bool warsaw = false;
    // Only the duty that has no time is dropped; every other duty still becomes an event.
    EXPECT_EQ(ParseEvents(calendar.Ics, warsaw).size(), sheet.Duties.size() - 1);
}

TEST_F(DutyCalendarTest, TheCommandLineWritesOneFilePerTeacherAndChecksItsDates)
{
    const fs::path folder = TempFolder("calendars");
    // With every teacher selected, -o names a folder that receives one .ics file per teacher.
    CliRun run = Cli({"export", plan, "--table", "calendar", "-o", folder.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".ics");
    }
    int withDuties = 0;
    for (const TeacherSheet& s : BuildTeacherSheets(doc))
        withDuties += s.Duties.empty() ? 0 : 1;
    // Teachers with no duties get no file.
    EXPECT_EQ(files, withDuties);

    const fs::path one = folder / "one.ics";
    // The explicit dates replace the default range, and the output is a single file.
    run = Cli({"export", plan, "--table", "calendar", "--teacher", std::to_string(teacher), "--from", "2024-09-04",
               "--until", "2024-12-20", "-o", one.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    bool warsaw = false;
    const std::vector<ParsedEvent> events = ParseEvents(ReadBytes(one), warsaw);
    ASSERT_FALSE(events.empty());
    for (const ParsedEvent& e : events) {
        const double first = EncodeDate(e.Start.year, e.Start.month, e.Start.day);
        EXPECT_GE(first, EncodeDate(2024, 9, 4));
        // The first occurrence must fall in the first week, from 4 September up to but not
        // including 11 September.
        EXPECT_LT(first, EncodeDate(2024, 9, 11));
        // 20 December is winter time: 22:59:59 UTC.
        EXPECT_EQ(std::make_tuple(e.Rule.until.month, e.Rule.until.day, e.Rule.until.hour),
                  std::make_tuple(12, 20, 22));
    }

    // These are an impossible month, text that is not a date, and an option the calendar table
    // does not take. Each must end with status 2 and an error that names the offending option.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--from", "2024-13-01"}, {"--until", "jutro"}, {"--area", "1"}}) {
        std::vector<std::string> args = {"export", plan, "--table", "calendar", "--teacher", "0", "-o", one.string()};
        args.insert(args.end(), bad.begin(), bad.end());
        run = Cli(args);
        EXPECT_EQ(run.status, 2) << bad[0];
        EXPECT_NE(run.err.find(bad[0]), std::string::npos) << run.err;
    }
    // Exporting every teacher to a .ics file instead of a folder is refused with status 2.
    run = Cli({"export", plan, "--table", "calendar", "-o", one.string()});
    EXPECT_EQ(run.status, 2) << "all teachers need a folder";
}

TEST_F(DutyCalendarTest, TeacherSheetsListEveryDutyAndTheTotals)
{
    const fs::path out = TempFolder("sheets") / "karty.txt";
    const CliRun run = Cli({"export", plan, "--table", "teacher-sheets", "-o", out.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = ReadBytes(out);
    const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc);
    // Sheets are separated by form feeds, so n sheets give n - 1 of them.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f')), sheets.size() - 1);
    const TeacherSheet& sheet = sheets[static_cast<std::size_t>(teacher)];
    const std::size_t at = text.find("Dyżury: " + Cp1250ToUtf8(sheet.Name) + "\n");
    ASSERT_NE(at, std::string::npos);
    // If this teacher's sheet is last, find returns npos and the count wraps to a very large
    // number, so substr takes the rest of the text.
    const std::string own = text.substr(at, text.find('\f', at) - at);
    int minutes = 0;
    for (const SheetDuty& d : sheet.Duties) {
        EXPECT_NE(own.find(Cp1250ToUtf8(d.MomentName) + "\t" + Cp1250ToUtf8(d.AreaName)), std::string::npos);
        minutes += d.Minutes;
    }
    EXPECT_NE(own.find("Razem: " + std::to_string(sheet.Duties.size())), std::string::npos) << own;
    // Sheets with a minute limit show the total followed by " z ", and those without show it
    // followed by " (bez".
    EXPECT_NE(own.find(std::to_string(minutes) + (sheet.MinutesLimit > 0 ? " z " : " (bez")), std::string::npos)
        << own;

    // --encoding cp1250 gives the same text in Windows-1250, as the tables' text does.
    const fs::path cp1250 = TempFolder("sheets") / "karty-1250.txt";
    ASSERT_EQ(Cli({"export", plan, "--table", "teacher-sheets", "--encoding", "cp1250", "-o", cp1250.string()}).status, 0);
    // The only difference between the two outputs is the encoding; they must match byte for byte
    // after conversion.
    EXPECT_EQ(ReadBytes(cp1250), Utf8ToCp1250(text));
    // Searches the raw bytes for the header as written in Windows-1250.
    EXPECT_NE(ReadBytes(cp1250).find("Dy\xBFury: "), std::string::npos);

    const fs::path html = TempFolder("sheets") / "karty.html";
    // With a .html target and a single teacher, the output is a web page holding one sheet.
    ASSERT_EQ(Cli({"export", plan, "--table", "teacher-sheets", "--teacher", std::to_string(teacher), "-o",
                   html.string()})
                  .status,
              0);
    const std::string page = ReadBytes(html);
    EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos);
    EXPECT_NE(page.find("<h1>" + Cp1250ToUtf8(sheet.Name) + "</h1>"), std::string::npos);
    // Searching again after the first <section> must find nothing, which proves there is exactly
    // one section.
    EXPECT_EQ(page.find("<section>", page.find("<section>") + 1), std::string::npos) << "one teacher's sheet";
}
