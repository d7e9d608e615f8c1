#pragma once

#include <string>

struct CellDiagnosis;
struct OptimiserResult;
class TDyzurowanie;
class TSzkola;

// The duty plan window's texts about the optimiser and the empty cells,
// Windows-1250 like every text of the tables.

// One line: the cells filled out of the empty ones, and whether the result is
// proven optimal or, when not, the gap of the first objective left unproven.
std::string OptimiserSummary(const OptimiserResult& result);

// Why duty cell (area, moment) is empty, a few lines: the verdict with the
// full and weak candidates, then how many teachers each rule excludes. A cell
// outside the table, banned or holding a teacher says so in one line.
std::string CellDiagnosisText(const TSzkola& school, const TDyzurowanie& duty, int area, int moment);

// The name of an ExclusionRule, as the candidate lists name it.
std::string ExclusionRuleName(int rule);
