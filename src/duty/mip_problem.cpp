/*
 * Holds a program in row-ordered sparse form: each column appends its bounds, cost and integer
 * flag, and each row appends its terms and bounds.
 */
#include "duty/mip_problem.h"

int MipProblem::AddColumn(double lower, double upper, double cost, bool integer)
{
    cost_.push_back(cost);
    columnLower_.push_back(lower);
    columnUpper_.push_back(upper);
    integer_.push_back(integer ? 1 : 0);
    return ColumnCount() - 1;
}

void MipProblem::AddRow(const std::vector<std::pair<int, double>>& terms, double lower, double upper)
{
    for (const auto& [column, value] : terms) {
        element_.push_back(column);
        value_.push_back(value);
    }
    // Pushed after the terms, so a row with no terms still counts as a row.
    rowStart_.push_back(static_cast<int>(element_.size()));
    rowLower_.push_back(lower);
    rowUpper_.push_back(upper);
}
