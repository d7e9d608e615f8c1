/*
 * Connects the duty plan grid to the document. Data cell (x, y) with x, y >= 1 is DutyCell(area x
 * - 1, moment y - 1), and row 0 and column 0 hold the titles. Commands walk the grid's selection,
 * either with the grid's own iterator or through GridSelectionWalk handed to DutyAssignment,
 * change Dyzurowanie and repaint the cells they touch. AfterChange then records a history step and
 * recomputes load_. grid_ holds the grid last bound or used, so the assignment's CellChanged hook
 * knows where to repaint; wholeRefresh_ silences that hook during fills without the list.
 */
#include "app/tables/duty_plan_table.h"

#include "app/dokument.h"
#include "app/tables/duty_optimiser_texts.h"
#include "app/tables/grid_selection_walk.h"
#include "app/tables/view_cells.h"
#include "duty/duty_queries.h"
#include "duty/selection_walk.h"
#include "grid/cell_edi.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "platform/input.h"

DutyPlanTable::DutyPlanTable(TDokument& doc) : doc_(doc), assignment_(doc.Szkola, doc.Dyzurowanie)
{
    // Adds 1 to area and moment to step past the title column and row. Nothing is repainted before
    // a grid is known.
    assignment_.CellChanged = [this](int area, int moment) {
        if (grid_ && !wholeRefresh_)
            grid_->OdswiezCell(area + 1, moment + 1);
    };
}

std::string DutyPlanTable::Title() const { return Utf8ToCp1250("Plan dyżurów"); }

void DutyPlanTable::Bind(TCellEdi& grid)
{
    grid_ = &grid;
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& cell) { CellContent(x, y, cell); };
    grid.OnGrafOczko = [this](TCellEdi& sender, int x, int y, int x0, int y0) {
        // InsideTable runs first, so the pointer DutyCell returns is non-null before it is
        // dereferenced.
        if (InsideTable(x, y) && *DutyCell(doc_.Dyzurowanie, x - 1, y - 1) == EntryBan)
            DrawBanSign(sender, x, y, x0, y0);
    };
    grid.OnDrukGrafOczko = [this](TCellEdi& sender, int x, int y, Canvas& canvas, const TRect& rect, int mode) {
        if (InsideTable(x, y) && *DutyCell(doc_.Dyzurowanie, x - 1, y - 1) == EntryBan)
            PrintBanSign(sender, y, canvas, rect, mode);
    };
    CopyShownTexts(grid);
    Refresh(grid);
}

void DutyPlanTable::Refresh(TCellEdi& grid)
{
    Shape(grid);
    RecomputeLoad();
}

void DutyPlanTable::Shape(TCellEdi& grid) const
{
    const TDyzury& table = doc_.Dyzurowanie.Dyzury;
    // Example: 5 areas and 12 moments give 6 columns and 13 rows, with the title row and column
    // fixed. An empty table fixes only one of each.
    grid.SetIlx(table.TableColumns() + 1);
    grid.SetIly(table.TableRows() + 1);
    grid.SetFixedCols(grid.Ilx() > 1 ? 2 : 1);
    grid.SetFixedRows(grid.Ily() > 1 ? 2 : 1);
}

bool DutyPlanTable::CommandsEnabled() const
{
    const TDyzury& table = doc_.Dyzurowanie.Dyzury;
    return table.TableColumns() > 0 && table.TableRows() > 0;
}

bool DutyPlanTable::InsideTable(int x, int y) const
{
    // Column or row 0 is a title, and DutyCell returns null beyond the areas or moments.
    return x >= 1 && y >= 1 && DutyCell(doc_.Dyzurowanie, x - 1, y - 1) != nullptr;
}

int DutyPlanTable::CursorTeacher(const TCellEdi& grid) const
{
    return TeacherAt(doc_.Szkola, doc_.Dyzurowanie, grid.Kurx() - 1, grid.Kury() - 1);
}

void DutyPlanTable::RecomputeLoad() { ComputeTeacherLoad(doc_.Szkola, doc_.Dyzurowanie, load_); }

void DutyPlanTable::AfterChange(const char* name)
{
    doc_.CommitStep(Utf8ToCp1250(name));
    RecomputeLoad();
}

bool DutyPlanTable::EnterByHand(TCellEdi& grid, int firstLetter)
{
    // Set here so the CellChanged hook repaints on this grid.
    grid_ = &grid;
    GridSelectionWalk selection(grid);
    // A cursor on a title or outside the table names no teacher: all are offered.
    if (!assignment_.EnterByHand(CursorTeacher(grid), firstLetter, grid.Kury() - 1, selection))
        return false;
    AfterChange("Wpisz nieautomatycznie");
    return true;
}

void DutyPlanTable::DeleteSelected(TCellEdi& grid)
{
    const int teachers = doc_.Szkola.TeacherCount();
    // Only cells holding a teacher are cleared and repainted, so bans and empty cells stay as they
    // were. A step is recorded whatever the selection held.
    grid.ini_sel_iterator(0);
    int x = 0;
    int y = 0;
    while (grid.sel_iterator(x, y)) {
        const std::uint8_t* cell = DutyCell(doc_.Dyzurowanie, x - 1, y - 1);
        if (x >= 1 && y >= 1 && cell && IsTeacherValue(*cell, teachers)) {
            doc_.Dyzurowanie.Dyzury.Set(x - 1, y - 1, NoIndex);
            grid.OdswiezCell(x, y);
        }
    }
    AfterChange("Usuń");
}

bool DutyPlanTable::FillAutomatically(TCellEdi& grid)
{
    grid_ = &grid;
    GridSelectionWalk selection(grid);
    // Automat 0 means the variant list is shown for each cell.
    const bool showList = doc_.Okna.Automat == 0;
    // Without the list nobody looks at the cells while they fill: one
    // repaint at the end beats thousands of cell invalidations. With the list
    // each cell shows its teacher before the next list opens.
    wholeRefresh_ = !showList;
    // Counted cell by cell as they change, against the table before the fill.
    const TDyzury before = doc_.Dyzurowanie.Dyzury;
    const int teachers = doc_.Szkola.TeacherCount();
    lastFill_ = {};
    // The window's repaint hook is taken out and wrapped, so that each change is both counted and
    // repainted. The wrapper captures locals by reference, so the hook is put back before this
    // method returns.
    auto repaint = std::move(assignment_.CellChanged);
    assignment_.CellChanged = [&](int area, int moment) {
        // Example: an empty cell given teacher 3 counts as Filled; a cell whose teacher 3 became 5
        // counts as Replaced; teacher 3 kept counts as neither.
        const int was = before.Get(area, moment);
        if (!IsTeacherValue(was, teachers))
            ++lastFill_.Filled;
        else if (was != doc_.Dyzurowanie.Dyzury.Get(area, moment))
            ++lastFill_.Replaced;
        if (repaint)
            repaint(area, moment);
    };
    EmptyCellsWalk emptyOnly(selection, doc_.Szkola, doc_.Dyzurowanie);
    // With OnlyEmpty the walk skips cells that already hold a teacher, so the fill never replaces
    // anyone.
    SelectionWalk& walk = OnlyEmpty ? static_cast<SelectionWalk&>(emptyOnly) : selection;
    const bool changed = assignment_.FillAutomatically(showList, walk, load_);
    assignment_.CellChanged = std::move(repaint);
    wholeRefresh_ = false;
    // Counted over the whole selection, not the filtered walk, once the fill has finished.
    lastFill_.LeftEmpty = CountEmpty(selection);
    // A history step is recorded only when the fill changed something, but OnFilled is told in
    // either case.
    if (changed) {
        if (!showList)
            grid.OdswiezAll();
        AfterChange("Wpisz automatycznie");
    }
    if (OnFilled)
        OnFilled();
    return changed;
}

void DutyPlanTable::ToggleBans(TCellEdi& grid)
{
    // A banned cell becomes NoIndex; anything else, a teacher included, becomes EntryBan.
    grid.ini_sel_iterator(0);
    int x = 0;
    int y = 0;
    while (grid.sel_iterator(x, y)) {
        if (!InsideTable(x, y))
            continue;
        const std::uint8_t v = *DutyCell(doc_.Dyzurowanie, x - 1, y - 1);
        doc_.Dyzurowanie.Dyzury.Set(x - 1, y - 1, v == EntryBan ? NoIndex : EntryBan);
        grid.OdswiezCell(x, y);
    }
    // A ban removes the teacher it replaces, so the load follows.
    AfterChange("Zakaz wpisu");
}

int DutyPlanTable::CountEmpty(SelectionWalk& cells) const
{
    const int teachers = doc_.Szkola.TeacherCount();
    int empty = 0;
    int x = 0;
    int y = 0;
    // Begin restarts the walk, so a walk the fill has already used can be counted again.
    cells.Begin();
    while (cells.Next(x, y)) {
        const std::uint8_t* cell = DutyCell(doc_.Dyzurowanie, x - 1, y - 1);
        if (cell && *cell != EntryBan && !IsTeacherValue(*cell, teachers))
            ++empty;
    }
    return empty;
}

OptimiserInput DutyPlanTable::OptimiserInputFor(TCellEdi& grid) const
{
    GridSelectionWalk selection(grid);
    return OptimiserInput(doc_.Szkola, doc_.Dyzurowanie, selection);
}

int DutyPlanTable::ApplyOptimised(TCellEdi& grid, const OptimiserResult& result)
{
    const int changed = ApplyOptimisedEntries(doc_.Dyzurowanie, result);
    // With nothing changed there is no repaint, no history step and no load recomputation.
    if (changed == 0)
        return 0;
    grid.OdswiezAll();
    AfterChange("Optymalizuj");
    return changed;
}

OptimiserInput DutyPlanTable::AdvisorInputFor(TCellEdi& grid) const
{
    GridSelectionWalk selection(grid);
    const OptimiserInput selected(doc_.Szkola, doc_.Dyzurowanie, selection);
    // A selection of a single cell, usually the cursor alone, widens to the whole table: every
    // area 0 to columns - 1 at every moment 0 to rows - 1.
    if (selected.CellCount() > 1)
        return selected;
    const TDyzury& table = doc_.Dyzurowanie.Dyzury;
    RectangleWalk whole(0, table.TableColumns() - 1, 0, table.TableRows() - 1);
    return OptimiserInput(doc_.Szkola, doc_.Dyzurowanie, whole);
}

bool DutyPlanTable::ApplyAdvice(TCellEdi& grid, const LimitAdvice& advice)
{
    ApplyLimitAdvice(doc_.Szkola, doc_.Dyzurowanie, advice);
    // Whether CommitStep recorded anything decides the result; without a step the grid is not
    // repainted.
    if (!doc_.CommitStep(Utf8ToCp1250("Co zmienić?")))
        return false;
    grid.OdswiezAll();
    RecomputeLoad();
    return true;
}

std::string DutyPlanTable::CursorDiagnosis(const TCellEdi& grid) const
{
    return CellDiagnosisText(doc_.Szkola, doc_.Dyzurowanie, grid.Kurx() - 1, grid.Kury() - 1);
}

bool DutyPlanTable::Action(TCellEdi& grid, int x, int y, std::uint16_t& key, int button)
{
    // Only a mouse action on a duty cell acts here, since keys arrive through RunKey.
    if (key != 0 || !InsideTable(x, y))
        return false;
    if (button == GridButton::Right)
        return EnterByHand(grid, 0);
    if (button == GridButton::Left)
        return FillAutomatically(grid);
    return false;
}

bool DutyPlanTable::RunKey(TCellEdi& grid, const DutyPlanKeyCommand& command)
{
    if (command.Action == DutyPlanKeyAction::None || !InsideTable(grid.Kurx(), grid.Kury()))
        return false;
    switch (command.Action) {
    // The cast through unsigned char turns Windows-1250 codes above 127 into 128 to 255 rather
    // than negative numbers.
    case DutyPlanKeyAction::EnterByHand: return EnterByHand(grid, static_cast<unsigned char>(command.Letter));
    case DutyPlanKeyAction::Delete: DeleteSelected(grid); return true;
    case DutyPlanKeyAction::Ban: ToggleBans(grid); return true;
    case DutyPlanKeyAction::None: break;
    }
    return false;
}

void DutyPlanTable::CellContent(int x, int y, TTekstOczka& cell) const
{
    const TSzkola& school = doc_.Szkola;
    const TDyzurowanie& duty = doc_.Dyzurowanie;
    // The corner cell stays blank.
    if (x < 0 || y < 0 || (x == 0 && y == 0))
        return;
    if (x == 0) {
        const int m = y - 1;
        cell.SetCellText(0, MomentTitle(school, duty, m));
        // A title row past the moments still asks MomentTitle for its text, but takes a colour
        // only for an existing moment.
        if (m < duty.MomentCount())
            cell.SetAllColors(duty.Momenty[static_cast<std::size_t>(m)].Colour);
        return;
    }
    if (y == 0) {
        const int a = x - 1;
        if (a < duty.AreaCount()) {
            cell.SetCellText(0, duty.Rejony[static_cast<std::size_t>(a)].Name);
            cell.SetAllColors(duty.Rejony[static_cast<std::size_t>(a)].Colour);
        } else {
            // Columns past the last area show dots.
            ShowDots(cell);
        }
        return;
    }
    const int a = x - 1;
    const int m = y - 1;
    const std::uint8_t* value = DutyCell(duty, a, m);
    if (!value) {
        ShowDots(cell);
        return;
    }
    // A teacher index shows the teacher's label and NoIndex shows dots. EntryBan leaves the text
    // empty, since OnGrafOczko draws the sign.
    if (*value < school.TeacherCount()) {
        const TNaucz& teacher = school.Nauczle[*value];
        cell.SetCellText(0, TeacherLabel(teacher));
        if (duty.Opcje.TeacherColourInPlan())
            cell.SetAllColors(teacher.Colour);
    } else if (*value == NoIndex) {
        ShowDots(cell);
    }
    // A moment's own colour wins over the teacher's.
    if (m < duty.MomentCount() && duty.Momenty[static_cast<std::size_t>(m)].Colour != DefaultColour)
        cell.SetAllColors(duty.Momenty[static_cast<std::size_t>(m)].Colour);
    // Marks the cell where StartsLaterDay reports that a later day begins.
    if (StartsLaterDay(school, m))
        MarkDayStart(cell);
}
