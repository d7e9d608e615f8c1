#pragma once

#include "duty/choice_list.h"
#include "duty/teacher_load.h"
#include "duty/variant_list.h"

#include <cstddef>
#include <functional>

class CellEvaluation;
class SelectionWalk;
class TDyzurowanie;
class TSzkola;

// The modal variant window ("Lista wariantów").
class VariantChooser {
public:
    virtual ~VariantChooser() = default;
    // Shows the ranked list with the cursor on row 0 until the user closes it;
    // he may rank it by another column meanwhile. Returns the cursor row, and
    // sets list.Cancelled when the window closed without entering a variant.
    virtual std::size_t Choose(TListaWariantow& list) = 0;
};

// The modal teacher choice window (" Wybierz").
class ChoiceWindow {
public:
    virtual ~ChoiceWindow() = default;
    // Shows the filtered list until the user closes it (inputs go through
    // TListaWyboru::HandleEdit). Returns the cursor row, and sets
    // list.Cancelled when the window closed without a teacher.
    virtual std::size_t Show(TListaWyboru& list) = 0;
};

// Filling duty cells, automatically or by hand, over the selected cells of the
// duty plan; shared by the duty plan window, the list windows and the
// command-line tool. The windows come in through the interfaces above; without
// a chooser a list-mode walk stops at its first cell, and without a choice
// window entry by hand changes nothing.
class DutyAssignment {
public:
    DutyAssignment(const TSzkola& school, TDyzurowanie& duty) : school_(school), duty_(duty) {}

    TListaWariantow Variants;
    TListaWyboru Choices;
    VariantChooser* Chooser = nullptr;
    ChoiceWindow* ChoiceDialog = nullptr;
    // A cell of the table changed (the window redraws it).
    std::function<void(int area, int moment)> CellChanged;

    // Walks the selection: each cell inside the table and not banned is
    // evaluated (automatic mode without the list, list mode with it) and
    // filled by ChooseVariant; -2 stops the walk. `load` is the duty plan
    // window's load, left as the last evaluation counted it. Returns whether
    // any cell changed. Does nothing while the duty data does not match the
    // week (DutyDataFits).
    bool FillAutomatically(bool showList, SelectionWalk& selection, TeacherLoad& load);
    // The same with a given evaluation (the plain one serves as reference).
    bool FillAutomatically(bool showList, SelectionWalk& selection, TeacherLoad& load, CellEvaluation& evaluation);

    // The teacher to enter from the ranked Variants: -1 leaves the cell, -2
    // stops the walk. Without the list only a full best candidate is taken;
    // with it the user may take a weak one, never an excluded one.
    int ChooseVariant(bool showList);

    // Offers every teacher but `currentTeacher` (any other value: none) in the
    // choice list, filtered by `firstLetter` (a key code; 0 for none), and
    // writes the chosen one into every selected cell inside the table that is
    // not banned, checking nothing else. `cursorMoment` is the moment under
    // the duty plan's cursor (any number). Returns whether any cell changed.
    bool EnterByHand(int currentTeacher, int firstLetter, int cursorMoment, SelectionWalk& selection);

    // Shows the choice list for `moment`; returns the chosen result or -1.
    int ShowChoiceList(int moment);

private:
    // Visits the selected cells inside the table that are not banned, in the
    // walk's order, until `visit` returns false.
    void ForEachFillableCell(SelectionWalk& selection, const std::function<bool(int area, int moment)>& visit) const;
    // Writes a teacher into a cell and tells the window.
    void Enter(int area, int moment, int teacher);

    const TSzkola& school_;
    TDyzurowanie& duty_;
};
