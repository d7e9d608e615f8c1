#pragma once

#include <iosfwd>
#include <string>

class TDokument;

// A readable description of a loaded plan file (UTF-8, Polish): its kind in
// words and version, the week with its dates and days, the counts of the
// school's lists, and for a duty plan the duty table's cells, the areas and
// the moments with their numbers (the numbers the other commands take).
void PrintPlanSummary(const TDokument& doc, int kind, const std::string& file, std::ostream& out);

// Every teacher's duties and minutes against his limits and his banned
// moments, under a title naming the file and the week, with a totals row;
// teachers at or over a limit are marked.
void PrintTeacherLoads(const TDokument& doc, const std::string& file, std::ostream& out);
