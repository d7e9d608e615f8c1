/*
 * Passes every cell straight to EvaluateCell, which recounts everything from the model.
 */
#include "duty/cell_evaluation.h"

#include "duty/evaluation.h"

void PlainEvaluation::Evaluate(int area, int moment, EvaluationMode mode, TListaWariantow& list, TeacherLoad& load)
{
    EvaluateCell(school_, duty_, area, moment, mode, list, load);
}
