#pragma once

#include "duty/candidate.h"
#include "duty/teacher_load.h"
#include "duty/variant_list.h"

#include <cstdint>

class TDyzurowanie;
class TSzkola;

// Evaluates the cells of one walk of automatic assignment. It is told of
// every cell the walk changes, so it can keep what it knows up to date.
class CellEvaluation {
public:
    virtual ~CellEvaluation() = default;
    // Fills the variant list and the load for the cell as EvaluateCell does.
    virtual void Evaluate(int area, int moment, EvaluationMode mode, TListaWariantow& list, TeacherLoad& load) = 0;
    // The cell (area, moment), which held `previous`, now holds `value`.
    virtual void CellChanged(int area, int moment, std::uint8_t previous, std::uint8_t value) = 0;
};

// EvaluateCell itself: every fact recounted from the model for every cell.
// The reference the incremental evaluation is checked against.
class PlainEvaluation final : public CellEvaluation {
public:
    PlainEvaluation(const TSzkola& school, const TDyzurowanie& duty) : school_(school), duty_(duty) {}
    void Evaluate(int area, int moment, EvaluationMode mode, TListaWariantow& list, TeacherLoad& load) override;
    void CellChanged(int, int, std::uint8_t, std::uint8_t) override {}

private:
    const TSzkola& school_;
    const TDyzurowanie& duty_;
};
