#pragma once

#include <iosfwd>
#include <string>

class TDokument;

// A readable summary of a loaded plan file (UTF-8, Polish): kind and version,
// the week, the counts of the school's lists, the moments and areas, and the
// duty plan's filled, empty and banned cells.
void PrintPlanSummary(const TDokument& doc, int kind, const std::string& file, std::ostream& out);

// Every teacher's duties and minutes against his limits, one line each.
void PrintTeacherLoads(const TDokument& doc, std::ostream& out);
