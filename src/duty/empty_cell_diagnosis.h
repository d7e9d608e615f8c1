#pragma once

#include "duty/open_cells.h"

#include <array>
#include <vector>

class SelectionWalk;
class TDyzurowanie;
class TSzkola;

// Why a duty cell stays empty: every teacher judged against each rule that
// can exclude him, one rule at a time, as automatic mode judges him with the
// plan's options. A teacher excluded by several rules counts under each.
namespace ExclusionRule {
constexpr int Ban = 0; // "Ma zakaz dyżurowania"
constexpr int CountLimit = 1; // "Osiągnął limit liczby dyżurów"
constexpr int MinutesLimit = 2; // "Osiągnął limit łącznego czasu dyżurów"
constexpr int Absent = 3; // "Nie ma w szkole przed i po przerwie"
constexpr int OnDuty = 4; // "Akurat ma dyżur"
constexpr int LongBreak = 5; // a second long break of the day, with the one-a-day option
constexpr int Count = 6;
} // namespace ExclusionRule

struct CellDiagnosis {
    DutyCell Cell;
    int Teachers = 0; // judged: every teacher a cell can hold
    std::array<int, ExclusionRule::Count> Excluded{}; // by rule
    int Full = 0; // candidates automatic assignment may enter
    int Weak = 0; // candidates only the variant list offers

    // Whether automatic assignment could enter anybody here now.
    bool AnyFullCandidate() const { return Full > 0; }
};

// Minutes of duty the open cells need against the minutes the teachers'
// minutes limits still allow.
struct MinutesBalance {
    long long Needed = 0;
    long long Allowed = 0;
};

struct PlanDiagnosis {
    std::vector<CellDiagnosis> Cells; // the open cells, in the selection's order
    // Per day of the week: the open cells' minutes against what the teachers
    // could still give that day, each at most his minutes left and at most
    // one cell per moment at which he is at school around the break and not
    // banned or on duty.
    std::vector<MinutesBalance> Days;
    // The open cells' minutes against all minutes left under the limits.
    MinutesBalance Total;
    long long DutiesLeft = 0; // duties the count limits still allow, summed
};

// The cell judged now; the table, the limits and the options as they are.
// Needs DutyDataFits and a cell inside the table.
CellDiagnosis DiagnoseCell(const TSzkola& school, const TDyzurowanie& duty, int area, int moment);

// Every open cell of the selection (OpenCells) and the balance of minutes.
// Nothing when the duty data does not fit the week.
PlanDiagnosis DiagnoseEmptyCells(const TSzkola& school, const TDyzurowanie& duty, SelectionWalk& selection);
