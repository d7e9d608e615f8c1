/*
 * Builds each teacher's duty sheet from the document and renders the sheets as UTF-8 text, as a
 * UTF-8 HTML page, or on a canvas page. BuildTeacherSheets makes the sheets first, then fills them
 * in one walk over moments and areas, so every sheet's duties stay in week order and its totals
 * add up as they go. SheetHeadingOf makes the heading all sheets share. Model texts are
 * Windows-1250: the text and HTML forms convert them to UTF-8, while the canvas keeps Windows-1250
 * and converts its Polish literals to it.
 */
#include "app/export/teacher_sheet.h"

#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "grid/html_text.h"
#include "model/cp1250.h"
#include "model/dates.h"
#include "platform/canvas.h"

#include <algorithm>

namespace {

// Inches per millimetre, that is 1 / 25.4.
constexpr double InchesPerMm = 0.0393700787401574825;

std::string RoomsOf(const TSzkola& school, const TRejon& area)
{
    std::string rooms;
    for (std::size_t k = 0; k < area.Rooms.Size(); ++k) {
        const int room = area.Rooms[k];
        // A room index at or past the school's room count is left out rather than read from Sale.
        if (room >= school.RoomCount())
            continue;
        if (!rooms.empty())
            rooms += ", ";
        rooms += school.Sale[static_cast<std::size_t>(room)].Name;
    }
    return rooms;
}

std::string TimeText(const SheetDuty& duty)
{
    // Empty when the moment has no clock time; otherwise start and end joined by a hyphen.
    return duty.Time ? ClockText(duty.Time->Start) + "-" + ClockText(duty.Time->End) : std::string();
}

std::string LimitText(int value, int limit)
{
    // A limit of 0 or less means none: LimitText(3, 5) gives "3 z 5" and LimitText(3, 0) gives "3
    // (bez limitu)".
    return std::to_string(value) + (limit > 0 ? " z " + std::to_string(limit) : std::string(" (bez limitu)"));
}

std::string Utf8(const std::string& cp1250) { return Cp1250ToUtf8(cp1250); }

// "Plan dyżurów „Przyklad”, od 2.09.2024" (Windows-1250).
std::string PlanLine(const SheetHeading& heading)
{
    // The source literals are UTF-8, so they are converted before being joined with PlanName,
    // which is already Windows-1250.
    std::string line = Utf8ToCp1250("Plan dyżurów");
    if (!heading.PlanName.empty())
        line += " " + Utf8ToCp1250("„") + heading.PlanName + Utf8ToCp1250("”");
    if (!heading.FromDate.empty())
        line += ", od " + heading.FromDate;
    return line;
}

void AppendEscaped(std::string& out, const std::string& cp1250) { AppendHtmlEscaped(out, Utf8(cp1250)); }

// Column edges of the duty table on a page, in tenths of the text width.
struct Columns {
    int Day, Time, Moment, Area, Rooms, Minutes, Right;
};

} // namespace

std::vector<TeacherSheet> BuildTeacherSheets(const TDokument& doc, std::optional<int> teacher)
{
    const TSzkola& school = doc.Szkola;
    const TDyzurowanie& duty = doc.Dyzurowanie;
    std::vector<TeacherSheet> sheets;
    const int first = teacher.value_or(0);
    // With one teacher, only that number is built, and it must be below TeacherCount.
    const int end = teacher ? *teacher + 1 : school.TeacherCount();
    // Position of each teacher's sheet in `sheets`, or -1 for teachers not asked for, so the walk
    // below can skip them.
    std::vector<int> index(static_cast<std::size_t>(school.TeacherCount()), -1);
    for (int t = first; t < end; ++t) {
        const TNaucz& n = school.Nauczle[static_cast<std::size_t>(t)];
        TeacherSheet sheet;
        sheet.Teacher = t;
        sheet.Name = TeacherLabel(n);
        sheet.CountLimit = n.DutyCountLimit;
        sheet.MinutesLimit = n.DutyMinutesLimit;
        index[static_cast<std::size_t>(t)] = static_cast<int>(sheets.size());
        sheets.push_back(std::move(sheet));
    }
    // One walk over the table, moments in week order, fills every sheet.
    for (int m = 0; m < duty.Dyzury.TableRows(); ++m) {
        for (int a = 0; a < duty.AreaCount(); ++a) {
            const int t = TeacherAt(school, duty, a, m);
            // A value at or past TeacherCount, or a teacher with no sheet, adds nothing.
            if (t >= school.TeacherCount() || index[static_cast<std::size_t>(t)] < 0)
                continue;
            TeacherSheet& sheet = sheets[static_cast<std::size_t>(index[static_cast<std::size_t>(t)])];
            SheetDuty d;
            d.Moment = m;
            d.Area = a;
            // A moment past the day slots is put on day 0.
            d.Day = m < school.Dni.SlotCount() ? school.Dni.DayHourOf(m).first : 0;
            d.DayName = DayName(d.Day);
            // A moment past MomentCount keeps an empty name and 0 minutes.
            if (m < duty.MomentCount()) {
                d.MomentName = duty.Momenty[static_cast<std::size_t>(m)].Name;
                d.Minutes = duty.Momenty[static_cast<std::size_t>(m)].Minutes;
            }
            d.Time = MomentClockTime(school, duty, m);
            const TRejon& area = duty.Rejony[static_cast<std::size_t>(a)];
            d.AreaName = area.Name;
            d.Rooms = RoomsOf(school, area);
            // Totals count every duty, including rows DrawTeacherSheet may leave off its page.
            sheet.Count += 1;
            sheet.Minutes += d.Minutes;
            sheet.Duties.push_back(std::move(d));
        }
    }
    return sheets;
}

SheetHeading SheetHeadingOf(const TDokument& doc, const std::string& planName)
{
    SheetHeading heading;
    heading.PlanName = planName;
    try {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(doc.Szkola.Dni.StartDate, year, month, day);
        // Day 2, month 9, year 2024 gives "2.09.2024": the month is padded to two digits, the day
        // is not.
        heading.FromDate = std::to_string(day) + "." + (month < 10 ? "0" : "") + std::to_string(month) + "." +
                           std::to_string(year);
    } catch (const DateConversionError&) {
        // An undecodable start date leaves FromDate empty, and PlanLine then leaves out the ", od"
        // part.
        heading.FromDate.clear();
    }
    return heading;
}

std::string TeacherSheetsText(const std::vector<TeacherSheet>& sheets, const SheetHeading& heading)
{
    std::string out;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const TeacherSheet& sheet = sheets[s];
        if (s > 0)
            out += "\f";
        out += "Dyżury: " + Utf8(sheet.Name) + "\n";
        out += Utf8(PlanLine(heading)) + "\n\n";
        if (sheet.Duties.empty())
            out += "Brak dyżurów.\n";
        for (const SheetDuty& d : sheet.Duties) {
            // Tab-separated in the same order as the HTML columns: day, time, break, area, rooms,
            // minutes.
            out += Utf8(d.DayName) + "\t" + TimeText(d) + "\t" + Utf8(d.MomentName) + "\t" + Utf8(d.AreaName);
            out += "\t" + Utf8(d.Rooms) + "\t" + std::to_string(d.Minutes) + " min\n";
        }
        out += "\nRazem: " + LimitText(sheet.Count, sheet.CountLimit) + " dyżurów, " +
               LimitText(sheet.Minutes, sheet.MinutesLimit) + " minut\n";
    }
    return out;
}

std::string TeacherSheetsHtml(const std::vector<TeacherSheet>& sheets, const SheetHeading& heading)
{
    std::string out = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    // AppendEscaped expects Windows-1250 and converts it back to UTF-8, so the literal goes
    // through Windows-1250 first.
    AppendEscaped(out, Utf8ToCp1250("Karty dyżurów nauczycieli"));
    out += "</title>\n<style>\n"
           "body { font-family: sans-serif; }\n"
           "section { page-break-after: always; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #888; padding: 2px 6px; text-align: left; }\n"
           "td.n { text-align: right; }\n"
           "</style>\n</head>\n<body>\n";
    for (const TeacherSheet& sheet : sheets) {
        out += "<section>\n<h1>";
        AppendEscaped(out, sheet.Name);
        out += "</h1>\n<p>";
        AppendEscaped(out, PlanLine(heading));
        out += "</p>\n";
        if (sheet.Duties.empty()) {
            out += "<p>Brak dyżurów.</p>\n";
        } else {
            out += "<table>\n<tr><th>Dzień</th><th>Godzina</th><th>Przerwa</th><th>Rejon</th><th>Sale</th>"
                   "<th>Minuty</th></tr>\n";
            for (const SheetDuty& d : sheet.Duties) {
                out += "<tr><td>";
                AppendEscaped(out, d.DayName);
                out += "</td><td>" + TimeText(d) + "</td><td>";
                AppendEscaped(out, d.MomentName);
                out += "</td><td>";
                AppendEscaped(out, d.AreaName);
                out += "</td><td>";
                AppendEscaped(out, d.Rooms);
                out += "</td><td class=\"n\">" + std::to_string(d.Minutes) + "</td></tr>\n";
            }
            out += "</table>\n";
        }
        out += "<p>Razem: " + LimitText(sheet.Count, sheet.CountLimit) + " dyżurów, " +
               LimitText(sheet.Minutes, sheet.MinutesLimit) + " minut</p>\n</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

void DrawTeacherSheet(Canvas& canvas, const PrinterInfo& page, const TeacherSheet& sheet,
                      const SheetHeading& heading)
{
    // Millimetres to device pixels through the page's DPI: at 300 dpi, 15 mm gives 177.
    const auto mmX = [&](double mm) { return static_cast<int>(mm * page.DpiX * InchesPerMm); };
    const auto mmY = [&](double mm) { return static_cast<int>(mm * page.DpiY * InchesPerMm); };
    const int left = mmX(15);
    const int right = page.PageWidth - mmX(15);
    int y = mmY(15);

    TFont font;
    font.Name = "Arial";
    font.Color = clBlack;
    font.Size = 16;
    font.Bold = true;
    font.Charset = EastEuropeCharset;
    canvas.SetFont(font);
    canvas.SetPenColor(clBlack);
    // At least one pixel, so the rules still show at low resolutions; at 300 dpi 0.2 mm gives 2.
    canvas.SetPenWidth(std::max(1, mmX(0.2)));
    canvas.TextOut({left, y}, Utf8ToCp1250("Dyżury: ") + sheet.Name);
    // The extent of "Ag" covers both ascent and descent, which makes it a full line height.
    y += canvas.TextExtent("Ag").Height + mmY(2);

    font.Size = 10;
    font.Bold = false;
    canvas.SetFont(font);
    canvas.TextOut({left, y}, PlanLine(heading));
    const int line = canvas.TextExtent("Ag").Height + mmY(2);
    y += line + mmY(4);

    // The columns: day, time, break, area, rooms, minutes.
    const int width = right - left;
    // Shares of the text width: 14, 13, 20, 23, 18 and 12 per cent.
    const int edges[] = {left,
                         left + width * 14 / 100,
                         left + width * 27 / 100,
                         left + width * 47 / 100,
                         left + width * 70 / 100,
                         left + width * 88 / 100,
                         right};
    // Draws six cells at the current y, each with its text 1 mm inside and four border lines, then
    // moves y down a line. The bold setting stays on the shared font for later text.
    const auto row = [&](const std::string (&texts)[6], bool bold) {
        font.Bold = bold;
        canvas.SetFont(font);
        for (int c = 0; c < 6; ++c) {
            const TRect cell{edges[c], y, edges[c + 1], y + line};
            canvas.DrawText({cell.Left + mmX(1), cell.Top + mmY(1), cell.Right - mmX(1), cell.Bottom - mmY(1)},
                            texts[c],
                            TextFormat::SingleLine | TextFormat::VCenter |
                                (c == 5 ? TextFormat::Right : TextFormat::Left),
                            true);
            canvas.Line({cell.Left, cell.Top}, {cell.Right, cell.Top});
            canvas.Line({cell.Left, cell.Bottom}, {cell.Right, cell.Bottom});
            canvas.Line({cell.Left, cell.Top}, {cell.Left, cell.Bottom});
            canvas.Line({cell.Right, cell.Top}, {cell.Right, cell.Bottom});
        }
        y += line;
    };
    if (sheet.Duties.empty()) {
        canvas.TextOut({left, y}, Utf8ToCp1250("Brak dyżurów."));
        y += line;
    } else {
        row({Utf8ToCp1250("Dzień"), "Godzina", "Przerwa", "Rejon", "Sale", "Minuty"}, true);
        // Leaves room for the gap and the totals line above the bottom margin.
        const int bottom = page.PageHeight - mmY(15) - 2 * line;
        for (const SheetDuty& d : sheet.Duties) {
            if (y > bottom)
                break; // a sheet is one page; no teacher has this many duties a week
            row({d.DayName, TimeText(d), d.MomentName, d.AreaName, d.Rooms, std::to_string(d.Minutes)}, false);
        }
    }
    // The totals are drawn bold, a 4 mm gap below the last row.
    y += mmY(4);
    font.Bold = true;
    canvas.SetFont(font);
    canvas.TextOut({left, y}, "Razem: " + Utf8ToCp1250(LimitText(sheet.Count, sheet.CountLimit)) +
                                  Utf8ToCp1250(" dyżurów, ") + LimitText(sheet.Minutes, sheet.MinutesLimit) +
                                  " minut");
}
