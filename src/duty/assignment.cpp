/*
 * Fills the duty cells of a selection. Each fillable cell is evaluated and a candidate is chosen,
 * either automatically or through the variant-list chooser. The choice is entered, reported
 * through CellChanged and passed back to the evaluation, so later cells count earlier entries. A
 * by-hand path enters one teacher, picked from a choice list, into every fillable cell without
 * evaluation. Without a chooser or choice dialog, the list paths stop or change nothing.
 */
#include "duty/assignment.h"

#include "duty/cell_evaluation.h"
#include "duty/dyzurowanie.h"
#include "duty/evaluation.h"
#include "duty/incremental_evaluation.h"
#include "duty/selection_walk.h"
#include "model/indices.h"
#include "model/szkola.h"

#include <optional>
#include <utility>

namespace {

// Negative, so neither sentinel can collide with a teacher index returned by ChooseVariant.
constexpr int LeaveCell = -1;
constexpr int StopWalk = -2;

} // namespace

void DutyAssignment::ForEachFillableCell(SelectionWalk& selection, const std::function<bool(int, int)>& visit) const
{
    selection.Begin();
    int x = 0;
    int y = 0;
    while (selection.Next(x, y)) {
        // The walk yields grid positions one above the duty indices: x 1, y 1 is area 0, moment 0.
        const int area = x - 1;
        const int moment = y - 1;
        // Cells outside the duty table and cells holding EntryBan are never visited.
        if (!duty_.Dyzury.Contains(area, moment) || duty_.Dyzury.Get(area, moment) == EntryBan)
            continue;
        if (!visit(area, moment))
            return;
    }
}

void DutyAssignment::Enter(int area, int moment, int teacher)
{
    // The teacher index is stored as one byte; CellChanged is optional.
    duty_.Dyzury.Set(area, moment, static_cast<std::uint8_t>(teacher));
    if (CellChanged)
        CellChanged(area, moment);
}

bool DutyAssignment::FillAutomatically(bool showList, SelectionWalk& selection, TeacherLoad& load)
{
    // When the duty data do not fit the school, nothing is evaluated and false is returned.
    if (!DutyDataFits(school_, duty_))
        return false;
    IncrementalEvaluation evaluation(school_, duty_);
    if (showList)
        return FillAutomatically(showList, selection, load, evaluation);

    // Automatic mode takes only the best-ranked candidate, so a cell needs no
    // list. The walk's last cell still gets the full evaluation and ranking:
    // the variant list and the load are left as that cell counted them.
    bool changed = false;
    // A negative teacher means no full candidate, so the cell keeps its entry.
    const auto fill = [&](int area, int moment, int teacher) {
        if (teacher < 0)
            return;
        const std::uint8_t previous = duty_.Dyzury.Get(area, moment);
        Enter(area, moment, teacher);
        evaluation.CellChanged(area, moment, previous, static_cast<std::uint8_t>(teacher));
        changed = true;
    };
    // The cell one step behind: with cells A, B and C, A is filled when B is visited and B when C
    // is; C is left for the full evaluation after the walk.
    std::optional<std::pair<int, int>> pending;
    ForEachFillableCell(selection, [&](int area, int moment) {
        if (pending)
            fill(pending->first, pending->second, evaluation.BestFullCandidate(pending->first, pending->second));
        pending = {area, moment};
        return true;
    });
    if (pending) {
        evaluation.Evaluate(pending->first, pending->second, EvaluationMode::Automatic, Variants, load);
        // With showList false, ChooseVariant returns only a teacher or LeaveCell, never StopWalk.
        fill(pending->first, pending->second, ChooseVariant(false));
    }
    return changed;
}

bool DutyAssignment::FillAutomatically(bool showList, SelectionWalk& selection, TeacherLoad& load, CellEvaluation& evaluation)
{
    if (!DutyDataFits(school_, duty_))
        return false;
    const EvaluationMode mode = showList ? EvaluationMode::List : EvaluationMode::Automatic;
    bool changed = false;
    ForEachFillableCell(selection, [&](int area, int moment) {
        // Teachers entered in earlier cells of this walk already count.
        evaluation.Evaluate(area, moment, mode, Variants, load);
        const int v = ChooseVariant(showList);
        // Stopping keeps the cells already entered, and changed still reports them.
        if (v == StopWalk)
            return false;
        if (v != LeaveCell) {
            const std::uint8_t previous = duty_.Dyzury.Get(area, moment);
            Enter(area, moment, v);
            evaluation.CellChanged(area, moment, previous, static_cast<std::uint8_t>(v));
            changed = true;
        }
        return true;
    });
    return changed;
}

int DutyAssignment::ChooseVariant(bool showList)
{
    // An empty list has no candidate, so the cell is left without asking the chooser.
    if (Variants.Entries.empty())
        return LeaveCell;
    // Ranked before the chooser sees it, so row 0 is always the strongest candidate.
    Variants.Rank(RankKey::Strength);
    // Cleared so that a cancel from an earlier cell cannot stop this one.
    Variants.Cancelled = false;
    std::size_t row = 0;
    if (showList) {
        if (!Chooser)
            return StopWalk;
        row = Chooser->Choose(Variants);
        if (Variants.Cancelled)
            return StopWalk;
        // A row past the end leaves this cell but continues the walk.
        if (row >= Variants.Entries.size())
            return LeaveCell;
    }
    const TPozycjaListy& chosen = Variants.Entries[row];
    const int status = EntryStatus(chosen);
    // Automatic assignment takes only a full candidate; the user may take a
    // weak one; nobody takes an excluded one.
    if (status == -1 || (status == 0 && !showList))
        return LeaveCell;
    return chosen.Teacher;
}

bool DutyAssignment::EnterByHand(int currentTeacher, int firstLetter, int cursorMoment, SelectionWalk& selection)
{
    Choices.Reset(firstLetter);
    const int teachers = CandidateTeacherCount(school_);
    for (int t = 0; t < teachers; ++t) {
        // The current teacher is not offered; each entry uses the teacher index t as both its key
        // and its result.
        if (t != currentTeacher)
            Choices.Add(t, t, static_cast<std::uint8_t>(t));
    }
    const int v = ShowChoiceList(cursorMoment);
    // A cancel (-1) or an index out of range changes nothing.
    if (v < 0 || v >= teachers)
        return false;

    bool changed = false;
    ForEachFillableCell(selection, [&](int area, int moment) {
        Enter(area, moment, v);
        changed = true;
        return true;
    });
    return changed;
}

int DutyAssignment::ShowChoiceList(int moment)
{
    if (Choices.Entries.empty())
        return -1;
    // A moment outside the school's slots becomes NoSlot.
    Choices.Moment = (moment >= 0 && moment < school_.Dni.SlotCount()) ? moment : NoSlot;
    Choices.SortByKey();
    Choices.Refilter(school_.Nauczle);
    // When nothing matches the filter, the dialog is not shown.
    if (Choices.Matches.empty() || !ChoiceDialog)
        return -1;
    Choices.Cancelled = false;
    const std::size_t row = ChoiceDialog->Show(Choices);
    const TPozycjaMenu* chosen = Choices.EntryAt(row);
    if (Choices.Cancelled || !chosen)
        return -1;
    return chosen->Result;
}
