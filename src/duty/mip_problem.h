#pragma once

#include <functional>
#include <utility>
#include <vector>

// A mixed-integer linear program, built column by column and row by row, and
// the one call that solves it. The duty optimiser speaks only these terms; the
// solver behind SolveMip is an implementation detail.
class MipProblem {
public:
    static constexpr double Infinity = 1e30;

    bool Maximise = false;

    // A new variable; returns its index.
    int AddColumn(double lower, double upper, double cost, bool integer);
    // lower <= sum of value * column <= upper.
    void AddRow(const std::vector<std::pair<int, double>>& terms, double lower, double upper);

    int ColumnCount() const { return static_cast<int>(cost_.size()); }
    int RowCount() const { return static_cast<int>(rowLower_.size()); }

    const std::vector<double>& Cost() const { return cost_; }
    const std::vector<double>& ColumnLower() const { return columnLower_; }
    const std::vector<double>& ColumnUpper() const { return columnUpper_; }
    const std::vector<char>& Integer() const { return integer_; }
    // Row r's terms are elements rowStart[r] to rowStart[r + 1] - 1.
    const std::vector<int>& RowStart() const { return rowStart_; }
    const std::vector<int>& Element() const { return element_; }
    const std::vector<double>& Value() const { return value_; }
    const std::vector<double>& RowLower() const { return rowLower_; }
    const std::vector<double>& RowUpper() const { return rowUpper_; }

private:
    std::vector<double> cost_;
    std::vector<double> columnLower_;
    std::vector<double> columnUpper_;
    std::vector<char> integer_;
    std::vector<int> rowStart_{0};
    std::vector<int> element_;
    std::vector<double> value_;
    std::vector<double> rowLower_;
    std::vector<double> rowUpper_;
};

// What the search has reached so far, in the problem's own objective.
struct MipProgress {
    bool HasSolution = false;
    double Objective = 0; // of the best solution found
    double Bound = 0; // no solution can be better than this
};

struct MipSettings {
    double Seconds = 60; // the search stops here with the best solution found
    // Simplify the problem before the search. Most of the duty programs are
    // proven faster without it; the strength stage is proven faster with it.
    bool Preprocess = true;
    // Simplify the first linear solve. The solver library's presolve
    // (CoinUtils 2.11.4) loses its records of the program, a block the size
    // of its columns, whenever its implied-free step finds a row nobody can
    // satisfy: a program that may well have no solution goes without it.
    bool Presolve = true;
    // Look for solutions by heuristics besides the branching.
    bool Heuristics = true;
    // Cut only by Gomory's and knapsack cover cuts. Measured on the strength
    // stage of the largest benchmark schools: they alone close the gap at the
    // root, where the other generators take most of the time, each of their
    // calls a stretch the search cannot be stopped in.
    bool FewCuts = false;
    // Asked now and then during the search, the linear solves included;
    // false stops it.
    std::function<bool(const MipProgress&)> KeepGoing;
    // A solution to start from (one value per column), or empty. A start
    // that breaks a row or a bound is ignored.
    std::vector<double> Start;
    // The search stops once no solution can be better than the best one by
    // more than this (in the objective's units); 0 for the proven optimum.
    double AbsoluteGap = 0;
};

enum class MipStatus {
    Optimal, // proven optimal
    Stopped, // a solution, not proven optimal: the time ran out or the search was stopped
    Infeasible, // proven to have no solution
    NoSolution, // stopped before any solution was found
};

struct MipResult {
    MipStatus Status = MipStatus::NoSolution;
    std::vector<double> Values; // one per column when there is a solution
    double Objective = 0;
    double Bound = 0; // the best bound proven; equals Objective when optimal
    // False when the search was cut before its first linear solve ended:
    // Bound then proves nothing.
    bool BoundKnown = false;
};

// Single-threaded and deterministic: the same problem and settings give the
// same result unless the time limit or KeepGoing cut the search short. The
// time limit holds in every part of the search, the first linear solve
// included.
MipResult SolveMip(const MipProblem& problem, const MipSettings& settings);
