/*
 * Implements the fill command. It loads a duty plan, resolves the selected cells, lets
 * DutyAssignment fill them automatically and saves the result. A callback on each changed cell
 * compares it with a copy of the table taken before filling. This lets the command report empty
 * cells that were filled apart from duties that moved to another teacher. With --only-empty the
 * selected rectangle is walked through EmptyCellsWalk.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/duty_selection.h"
#include "app/cli/index_range.h"
#include "app/dokument.h"
#include "model/cp1250.h"
#include "duty/assignment.h"
#include "duty/duty_queries.h"
#include "duty/selection_walk.h"
#include "model/plan_kind.h"

#include <memory>
#include <ostream>

namespace {

struct FillArgs {
    std::string In;
    OutputArgs Output;
    DutySelectionArgs Selection;
    bool OnlyEmpty = false;
};

int RunFill(const FillArgs& args, CliStreams& io)
{
    if (const auto status = CheckOutput(args.Output, {args.In}, io.Err))
        return *status;
    TDokument doc;
    if (!LoadFittingDutyPlan(doc, args.In, io.Err))
        return CliStatus::FileFailed;
    const auto cells = SelectedCells(args.Selection, doc, io.Err);
    if (!cells)
        return CliStatus::Usage;
    const TDyzury& table = doc.Dyzurowanie.Dyzury;

    // The assignment evaluates every cell it walks and never keeps the teacher
    // already there, so a duty in the plan may go to another teacher; both
    // outcomes are counted apart.
    const TDyzury before = table;
    const int teachers = doc.Szkola.TeacherCount();
    int filled = 0;
    int replaced = 0;
    DutyAssignment assignment(doc.Szkola, doc.Dyzurowanie);
    // A cell whose old value is not a teacher counts as filled, and one whose old teacher differs
    // from its current value counts as replaced. A cell given back to the same teacher counts in
    // neither.
    assignment.CellChanged = [&](int area, int moment) {
        const int was = before.Get(area, moment);
        if (!IsTeacherValue(was, teachers))
            ++filled;
        else if (was != table.Get(area, moment))
            ++replaced;
    };
    RectangleWalk rectangle(cells->Areas.First, cells->Areas.Last, cells->Moments.First, cells->Moments.Last);
    // EmptyCellsWalk is built on the rectangle, so both are constructed and the rectangle stays
    // alive while either one is walked.
    EmptyCellsWalk emptyCells(rectangle, doc.Szkola, doc.Dyzurowanie);
    SelectionWalk& walk = args.OnlyEmpty ? static_cast<SelectionWalk&>(emptyCells) : rectangle;
    TeacherLoad load;
    // The step is committed only when the fill reports a change, but the file is saved either way.
    if (assignment.FillAutomatically(false, walk, load))
        doc.CommitStep(Utf8ToCp1250("Wpisz automatycznie"));
    if (!SavePlanForCli(doc, args.Output.Path, io.Err))
        return CliStatus::FileFailed;

    io.Out << "Puste komórki wypełnione: " << filled << '\n';
    io.Out << "Dyżury oddane innym nauczycielom: " << replaced;
    if (replaced > 0)
        io.Out << " (tylko puste komórki wypełnia --only-empty)";
    io.Out << "\nZapisano „" << args.Output.Path << "”.\n";
    return CliStatus::Ok;
}

} // namespace

CliCommand AddFillCommand(CLI::App& app)
{
    auto args = std::make_shared<FillArgs>();
    CLI::App* command = AddCommand(app, "fill",
        "Wpisuje dyżury automatycznie (bez listy wariantów) z opcjami zapisanymi w pliku, jak przycisk "
        "„Wpisz automatycznie” dla zaznaczonych komórek: każda komórka jest oceniana od nowa, więc dyżur już "
        "wpisany może przejść na innego nauczyciela (chyba że z --only-empty). Wypisuje, ile pustych komórek "
        "wypełniono i ile dyżurów oddano innym nauczycielom.");
    AddFileArgument(command, args->In, "plik planu dyżurów");
    AddOutputOptions(command, args->Output, true);
    AddDutySelectionOptions(command, args->Selection);
    command->add_flag("--only-empty", args->OnlyEmpty,
                      "tylko puste komórki; wpisane dyżury zostają (drugie uruchomienie niczego nie zmienia)");
    // The arguments live in a shared object, so CLI11 can write into them during parsing and the
    // run lambda still sees them afterwards.
    return {command, [args](CliStreams& io) { return RunFill(*args, io); }};
}
