#pragma once

#include <initializer_list>
#include <string>
#include <utility>

struct CellDiagnosis;
struct OptimisedObjective;
struct OptimiserProgress;
struct OptimiserResult;
class TDyzurowanie;
class TSzkola;

// The duty plan window's texts about the optimiser and the empty cells,
// Windows-1250 like every text of the tables.

// One line: the cells filled out of the empty ones, and whether the result is
// proven optimal or, when not, the gap of the first objective left unproven.
std::string OptimiserSummary(const OptimiserResult& result);

// The first of `objectives` (in the order the search ranks them, named in
// UTF-8) the search left unproven, with its gap or "(granica nieznana)";
// empty when every one is proven.
std::string FirstUnprovenGap(std::initializer_list<std::pair<const OptimisedObjective*, const char*>> objectives);

// The progress window's text for one report: the stage, the time, and the
// best plan's figure with its bound: the cells and the strength as the
// positive counts they are (the solver reports them negated), the fairness
// stage the largest share found and the proven floor.
std::string OptimiserProgressText(const OptimiserProgress& progress);

// What one automatic fill did over its selection.
struct FillCounts {
    int Filled = 0; // empty cells that got a teacher
    int Replaced = 0; // duties that went to another teacher
    int LeftEmpty = 0; // empty, unbanned cells of the selection after the fill
    bool operator==(const FillCounts&) const = default;
};
// One line after "Wpisz automatycznie": "Wypełniono 46 pustych komórek,
// zmieniono 19 dyżurów, puste pozostały 200".
std::string FillSummary(const FillCounts& counts);

// Why duty cell (area, moment) is empty, a few lines: the verdict with the
// full and weak candidates, then how many teachers each rule excludes. A cell
// outside the table, banned or holding a teacher says so in one line.
std::string CellDiagnosisText(const TSzkola& school, const TDyzurowanie& duty, int area, int moment);

// The name of an ExclusionRule, as the candidate lists name it.
std::string ExclusionRuleName(int rule);
