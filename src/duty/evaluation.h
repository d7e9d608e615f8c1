#pragma once

#include "duty/candidate.h"
#include "duty/teacher_load.h"
#include "duty/variant_list.h"

#include <cstdint>

class TDyzurowanie;
class TSzkola;

// A teacher judged as a candidate for the duty cell (area, moment), given his
// duty count and minutes from ComputeTeacherLoad. Returns the strength; sets
// `reason` and `weak` only as described by the rules (the caller starts them
// at Reason::None and 0). Needs DutyDataFits.
int EvaluateCandidate(const TSzkola& school, const TDyzurowanie& duty, int teacher, int area, int moment, int dutyCount,
    int dutyMinutes, EvaluationMode mode, std::int32_t& reason, std::uint8_t& weak);

// The candidates for one cell, straight from the rules: the list cleared and
// given the moment, the load recomputed into `load` from the table as it is
// now, then every teacher in list order but the one in the cell. Teachers
// beyond position 250 cannot be held in a cell and are not candidates. Needs DutyDataFits.
void EvaluateCell(const TSzkola& school, const TDyzurowanie& duty, int area, int moment, EvaluationMode mode,
    TListaWariantow& list, TeacherLoad& load);

// How many teachers can be candidates: those whose number fits a cell.
int CandidateTeacherCount(const TSzkola& school);
