#pragma once

#include "app/tables/duty_optimiser_texts.h"
#include "app/tables/duty_plan_keys.h"
#include "app/tables/table_content.h"
#include "duty/assignment.h"
#include "duty/limit_advisor.h"
#include "duty/optimiser.h"
#include "duty/optimiser_input.h"
#include "duty/teacher_load.h"
#include "model/indices.h"

#include <cstdint>
#include <functional>

class TCellEdi;
class TDokument;
struct TTekstOczka;

// The duty plan ("Plan dyżurów"): moments down, areas across. Data column 0
// holds the moment titles and data row 0 the area titles, so data cell
// (x, y) with x, y >= 1 is area x - 1 at moment y - 1. A cell shows its
// teacher, "....." when empty and a no-entry sign when banned.
//
// The table keeps the window's teacher load ("Gdzie dyżuruje?" shows it) and
// the assignment with its two lists; a window plugs its list dialogs into
// Assignment(). Every command that may change the table sets Modified,
// recomputes the load and refreshes the cells it changed; the caller
// refreshes the linked views.
class DutyPlanTable final : public TableContent {
public:
    explicit DutyPlanTable(TDokument& doc);

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // The grid's shape for the table as it is: one column per area and one
    // row per moment beside the titles, titles fixed where there is data.
    void Shape(TCellEdi& grid) const;
    // Whether the table has an area and a moment, so that entering, deleting,
    // filling and banning make sense.
    bool CommandsEnabled() const;
    // Whether data cell (x, y) is a duty cell of the table.
    bool InsideTable(int x, int y) const;
    // The teacher in the cursor cell, or NoIndex.
    int CursorTeacher(const TCellEdi& grid) const;

    const TeacherLoad& Load() const { return load_; }
    void RecomputeLoad();
    DutyAssignment& Assignment() { return assignment_; }

    // "Wpisz nieautomatycznie" (firstLetter 0) and the letter keys: the
    // choice list for every teacher but the one in the cursor cell, the
    // chosen one into every selected cell that is not banned.
    bool EnterByHand(TCellEdi& grid, int firstLetter);
    // "Usuń": the teachers of the selected cells go; bans stay.
    void DeleteSelected(TCellEdi& grid);
    // "Wpisz automatycznie", with the variant list unless Automat is set;
    // with OnlyEmpty over the empty cells of the selection only. One step of
    // the history however many cells it fills; LastFill() counts them.
    bool FillAutomatically(TCellEdi& grid);
    // "Tylko puste komórki": automatic filling (the button and the left
    // click) never replaces a teacher already entered.
    bool OnlyEmpty = false;
    const FillCounts& LastFill() const { return lastFill_; }
    // Told after every automatic fill, from the button or a click, that
    // reached its cells (the window shows LastFill's summary).
    std::function<void()> OnFilled;
    // "Zakaz wpisu": a banned cell becomes empty, any other banned.
    void ToggleBans(TCellEdi& grid);

    // "Optymalizuj": what the optimiser reads over the selected cells, as
    // "Wpisz automatycznie" walks them, copied so that the search may run on
    // another thread (OptimiserInput::Run).
    OptimiserInput OptimiserInputFor(TCellEdi& grid) const;
    // Enters an optimiser result as one change: when a cell changed, sets
    // Modified, recomputes the load and repaints the grid once. Returns the
    // cells changed.
    int ApplyOptimised(TCellEdi& grid, const OptimiserResult& result);
    // "Co zmienić?" in the "Dlaczego puste?" panel: what the limits advisor
    // reads (OptimiserInput::Advise), over the selected cells or over the
    // whole table when the selection is the cursor cell alone; a copy, so
    // the search may run on another thread while the window waits.
    OptimiserInput AdvisorInputFor(TCellEdi& grid) const;
    // Accepts a proposal as one change "Co zmienić?": the teachers' limits
    // raised (none lowered) and the proposal's teachers entered into their
    // cells. When anything changed, sets Modified, recomputes the load and
    // repaints the grid once; returns whether anything changed.
    bool ApplyAdvice(TCellEdi& grid, const LimitAdvice& advice);
    // "Dlaczego puste?": why the cursor cell is empty (CellDiagnosisText).
    std::string CursorDiagnosis(const TCellEdi& grid) const;

    // The grid's mouse action on data cell (x, y): a right click enters by
    // hand, a left click fills automatically. Keys come through RunKey.
    // Returns whether the linked views need refreshing.
    bool Action(TCellEdi& grid, int x, int y, std::uint16_t& key, int button);
    // A key's command (DutyPlanKeyCommandOf) at the cursor cell: a letter
    // enters by hand, Delete deletes, Z bans; nothing off the duty cells.
    // Returns whether the linked views need refreshing.
    bool RunKey(TCellEdi& grid, const DutyPlanKeyCommand& command);

    void CellContent(int x, int y, TTekstOczka& cell) const;

private:
    // Records the change as one step named `name` (UTF-8) and recomputes the load.
    void AfterChange(const char* name);
    // The empty, unbanned duty cells among `cells`.
    int CountEmpty(SelectionWalk& cells) const;

    TDokument& doc_;
    DutyAssignment assignment_;
    TeacherLoad load_;
    TCellEdi* grid_ = nullptr;
    bool wholeRefresh_ = false;
    FillCounts lastFill_;
};
