#pragma once

#include <string>

struct CellDiagnosis;
struct OptimiserProgress;
struct OptimiserResult;
class TDyzurowanie;
class TSzkola;

// The duty plan window's texts about the optimiser and the empty cells,
// Windows-1250 like every text of the tables.

// One line: the cells filled out of the empty ones, and whether the result is
// proven optimal or, when not, the gap of the first objective left unproven.
std::string OptimiserSummary(const OptimiserResult& result);

// The progress window's text for one report: the stage, the time, and the
// best plan's figure with its bound: the cells and the strength as the
// positive counts they are (the solver reports them negated), the fairness
// stage the largest share found and the proven floor.
std::string OptimiserProgressText(const OptimiserProgress& progress);

// Why duty cell (area, moment) is empty, a few lines: the verdict with the
// full and weak candidates, then how many teachers each rule excludes. A cell
// outside the table, banned or holding a teacher says so in one line.
std::string CellDiagnosisText(const TSzkola& school, const TDyzurowanie& duty, int area, int moment);
