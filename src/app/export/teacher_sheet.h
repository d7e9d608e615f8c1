#pragma once

#include "app/export/duty_times.h"
#include "platform/printer_info.h"

#include <optional>
#include <string>
#include <vector>

class Canvas;
class TDokument;

// Each teacher's own duty sheet: his duties in week order with their times,
// areas, rooms and minutes, and his totals against his limits. Texts are
// Windows-1250, as the model keeps them; the text and HTML forms convert.

struct SheetDuty {
    int Moment = 0;
    int Area = 0;
    int Day = 0;
    std::string DayName;
    std::string MomentName;
    std::optional<ClockRange> Time;
    std::string AreaName;
    std::string Rooms; // the area's rooms, comma separated
    int Minutes = 0;
};

struct TeacherSheet {
    int Teacher = 0;
    std::string Name; // second name, name
    std::vector<SheetDuty> Duties;
    int Count = 0;
    int Minutes = 0;
    int CountLimit = 0;
    int MinutesLimit = 0;
};

// What heads every sheet: the plan's name and the date it holds from.
struct SheetHeading {
    std::string PlanName;
    std::string FromDate; // "2.09.2024"
};

// The sheets of every teacher, or of one.
std::vector<TeacherSheet> BuildTeacherSheets(const TDokument& doc, std::optional<int> teacher = std::nullopt);
SheetHeading SheetHeadingOf(const TDokument& doc, const std::string& planName);

// UTF-8 plain text, sheets separated by a form feed.
std::string TeacherSheetsText(const std::vector<TeacherSheet>& sheets, const SheetHeading& heading);
// A UTF-8 HTML page, each sheet its own printed page.
std::string TeacherSheetsHtml(const std::vector<TeacherSheet>& sheets, const SheetHeading& heading);
// One sheet drawn on a page of `page`'s size (portrait A4 expected) with
// 15 mm margins; the canvas's resolution must be the page's.
void DrawTeacherSheet(Canvas& canvas, const PrinterInfo& page, const TeacherSheet& sheet,
                      const SheetHeading& heading);
