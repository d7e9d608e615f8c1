/*
 * Registers the "optimise" subcommand and runs it. The parsed options live in a shared struct that
 * the command's callback reads after parsing. A run checks the time limit and the output path,
 * then loads the duty plan together with the selected cells. It hands the selection's walk to the
 * duty optimiser, writes the returned entries back and saves the plan. Only after the save does it
 * print the cell counts, each objective's value and whether the optimum was proven.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/duty_selection.h"
#include "app/cli/fairness_report.h"
#include "app/dokument.h"
#include "model/cp1250.h"
#include "duty/optimiser.h"
#include "duty/selection_walk.h"
#include "model/text.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

namespace {

// Filled by the parser options registered in AddOptimiseCommand and read once by RunOptimise.
struct OptimiseArgs {
    std::string In;
    OutputArgs Output;
    DutySelectionArgs Selection;
    bool WeakToo = false;
    SearchTimeArgs Time;
};

// "— optimum udowodnione", or the bound the search proved and the gap left.
std::string ProofText(const OptimisedObjective& o, bool percent)
{
    // Three cases in order: a proven optimum, then an unknown bound (the time ran out before one
    // was proved), then the proved bound with the gap left, always shown as a percent.
    if (o.Proven)
        return " — optimum udowodnione";
    if (!o.BoundKnown)
        return " — najlepsze znalezione; granica nieznana (za mało czasu na jej udowodnienie)";
    // The share objective's bound is printed as a percent; the count and strength bounds are
    // printed as whole numbers.
    const std::string bound = percent ? PercentText(o.Bound) : DecimalText(o.Bound, 0);
    return " — najlepsze znalezione; granica " + bound + ", luka " + PercentText(o.Gap());
}

int RunOptimise(const OptimiseArgs& args, CliStreams& io)
{
    // An empty result ends the run with the usage status before any file is opened.
    const std::optional<double> seconds = SearchSeconds(args.Time, io.Err);
    if (!seconds)
        return CliStatus::Usage;
    // The input path is passed along with the output settings; any status returned ends the run
    // with that status, before the plan is loaded.
    if (const auto status = CheckOutput(args.Output, {args.In}, io.Err))
        return *status;
    TDokument doc;
    DutySelection cells;
    // Fills both doc and cells; any status other than Ok is returned unchanged.
    if (const int status = LoadSelectedDutyCells(args.In, args.Selection, doc, cells, io.Err); status != CliStatus::Ok)
        return status;

    RectangleWalk walk = cells.Walk();
    OptimiserSettings settings;
    settings.WeakToo = args.WeakToo;
    settings.Seconds = *seconds;
    const OptimiserResult result = OptimiseDuties(doc.Szkola, doc.Dyzurowanie, walk, settings);
    // A program over the size limit saves nothing: the candidate count and LargestOptimisedProgram
    // are reported, and the user is asked to narrow --areas or --moments.
    if (result.Status == OptimiserStatus::TooLarge) {
        io.Err << "kordat-cli: zaznaczenie jest za duże do optymalizacji: " << result.Candidates
               << " par nauczyciel–komórka (najwyżej " << LargestOptimisedProgram
               << "). Wybierz mniej rejonów albo momentów w --areas/--moments, na przykład jeden dzień naraz.\n";
        return CliStatus::Usage;
    }
    // An undo step is recorded only when at least one entry was applied, but the plan is saved
    // either way.
    if (ApplyOptimisedEntries(doc.Dyzurowanie, result) > 0)
        doc.CommitStep(Utf8ToCp1250("Optymalizuj"));
    // A failed save ends the run before any summary is printed.
    if (!SavePlanForCli(doc, args.Output.Path, io.Err))
        return CliStatus::FileFailed;

    io.Out << "Puste komórki w zaznaczeniu: " << result.OpenCells << " (dopuszczalne pary nauczyciel–komórka: "
           << result.Candidates << (args.WeakToo ? ", ze słabymi kandydatami" : ", tylko pełni kandydaci") << ")\n";
    // The number of filled cells is the number of entries the optimiser returned.
    io.Out << "Wypełnione komórki: " << result.Entries.size() << ProofText(result.Filled, false) << '\n';
    // The share is shown as a percent, so its bound is shown as a percent too.
    io.Out << "Największy udział limitu minut wśród nauczycieli, którzy mogą objąć pustą komórkę: "
           << PercentText(result.MaxShare.Value)
           << ProofText(result.MaxShare, true) << '\n';
    io.Out << "Łączna moc wpisanych nauczycieli: " << DecimalText(result.Strength.Value, 0)
           << ProofText(result.Strength, false) << '\n';
    // The verdict comes from result.Optimal(); the elapsed time is shown with one decimal place.
    io.Out << "Wynik: "
           << (result.Optimal() ? "optymalny, udowodniony"
                                : "najlepszy znaleziony w limicie czasu, optimum nieudowodnione")
           << " (" << DecimalText(result.Seconds, 1) << " s)\n";
    io.Out << "Zapisano „" << args.Output.Path << "”.\n";
    return CliStatus::Ok;
}

} // namespace

CliCommand AddOptimiseCommand(CLI::App& app)
{
    // The arguments are shared with the returned callback, so the values the parser writes into
    // them are still there when the callback runs after this function has returned.
    auto args = std::make_shared<OptimiseArgs>();
    CLI::App* command = AddCommand(app, "optimise",
        "Wypełnia puste komórki optymalnie (program całkowitoliczbowy): najpierw jak najwięcej komórek, potem "
        "jak najmniejszy największy udział limitu minut, potem jak największa łączna moc. Komórki z nauczycielem "
        "albo z zakazem wpisu zostają. Każdy wpisany nauczyciel jest kandydatem, którego wpisałoby wpisywanie "
        "automatyczne (zakazy, oba limity, obecność, jeden rejon naraz, opcje). Wypisuje liczbę wypełnionych "
        "komórek, wartości celów i to, czy optimum jest udowodnione.");
    AddFileArgument(command, args->In, "plik planu dyżurów");
    AddOutputOptions(command, args->Output, true);
    AddDutySelectionOptions(command, args->Selection);
    command->add_flag("--weak", args->WeakToo,
                      "dopuszczaj też słabych kandydatów (nauczyciel musi wcześniej przyjść albo dłużej zostać)");
    AddTimeLimitOption(command, args->Time, "po nim zapisany jest najlepszy znaleziony plan z luką do optimum");
    return {command, [args](CliStreams& io) { return RunOptimise(*args, io); }};
}
