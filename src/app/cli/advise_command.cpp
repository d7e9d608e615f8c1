/*
 * Runs the advise command: it loads a duty plan and the selected cells, asks the limit advisor for
 * the smallest limit raises, and prints the scope, a table of raises, a summary and the cells
 * nobody can cover. With -o it also applies the advice and saves the plan. AddAdviseCommand binds
 * the options to a shared AdviseArgs, which the returned closure reads once parsing has filled it.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/cli_text.h"
#include "app/cli/commands.h"
#include "app/cli/duty_selection.h"
#include "app/dokument.h"
#include "app/tables/limit_advice_texts.h"
#include "duty/limit_advisor.h"
#include "duty/selection_walk.h"
#include "model/cp1250.h"
#include "model/text.h"

#include <array>
#include <memory>
#include <ostream>

namespace {

// Filled in by the parser through the option bindings made in AddAdviseCommand. WeakToo is off
// unless --weak is given.
struct AdviseArgs {
    std::string In;
    OutputArgs Output;
    DutySelectionArgs Selection;
    bool WeakToo = false;
    SearchTimeArgs Time;
};

// Converts every cell from CP1250 to UTF-8 before measuring, because widths are counted on the
// UTF-8 text. The first column is padded on the right and the others on the left, with two spaces
// between columns. Example: with widths 4 and 3, the row {"Ab","7"} prints as "Ab  " followed by "
// " and "  7".
void PrintTable(const TDokument& doc, const LimitAdvice& advice, std::ostream& out)
{
    std::vector<LimitAdviceRow> rows = LimitAdviceTable(doc.Szkola, advice);
    for (LimitAdviceRow& row : rows) {
        for (std::string& cell : row)
            cell = Cp1250ToUtf8(cell);
    }
    // Holds one width per column, starting at zero. The loop below keeps the largest width seen in
    // each column over all rows.
    std::array<std::size_t, 7> width{};
    for (const LimitAdviceRow& r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i)
            width[i] = std::max(width[i], Utf8Width(r[i]));
    }
    for (const LimitAdviceRow& r : rows) {
        std::string line = PadRight(r[0], width[0]);
        for (std::size_t i = 1; i < r.size(); ++i)
            line += "  " + PadLeft(r[i], width[i]);
        out << line << '\n';
    }
}

int RunAdvise(const AdviseArgs& args, CliStreams& io)
{
    // The time limit is checked first. An invalid value has already been reported by
    // SearchSeconds, and the command ends with the usage status before any file is read.
    const std::optional<double> seconds = SearchSeconds(args.Time, io.Err);
    if (!seconds)
        return CliStatus::Usage;
    const bool writes = !args.Output.Path.empty();
    // Checked before loading and before the advisor runs, so an output that clashes with the
    // input, or that cannot be written, fails fast.
    if (writes) {
        if (const auto status = CheckOutput(args.Output, {args.In}, io.Err))
            return *status;
    }
    TDokument doc;
    DutySelection cells;
    // Any load failure has already been reported, and its status is returned as it is.
    if (const int status = LoadSelectedDutyCells(args.In, args.Selection, doc, cells, io.Err); status != CliStatus::Ok)
        return status;

    RectangleWalk walk = cells.Walk();
    AdvisorSettings settings;
    settings.WeakToo = args.WeakToo;
    settings.Seconds = *seconds;
    const LimitAdvice advice = AdviseLimits(doc.Szkola, doc.Dyzurowanie, walk, settings);
    // A selection that is too large is treated as a usage error, because the user's remedy is to
    // narrow --areas or --moments.
    if (advice.Status == OptimiserStatus::TooLarge) {
        io.Err << "kordat-cli: zaznaczenie jest za duże dla doradcy: więcej niż " << LargestOptimisedProgram
               << " par nauczyciel–komórka. Wybierz mniej rejonów albo momentów w --areas/--moments, na przykład "
                  "jeden dzień naraz.\n";
        return CliStatus::Usage;
    }

    io.Out << Cp1250ToUtf8(LimitAdviceScope(advice)) << '\n';
    // The table and the blank lines around it appear only when there is at least one raise.
    if (!advice.Raises.empty()) {
        io.Out << '\n';
        PrintTable(doc, advice, io.Out);
        io.Out << '\n';
    }
    io.Out << Cp1250ToUtf8(LimitAdviceSummary(advice)) << '\n';
    if (!advice.Uncoverable.empty()) {
        io.Out << '\n' << Cp1250ToUtf8(UncoverableHeading()) << '\n';
        for (const UncoverableCell& c : advice.Uncoverable)
            io.Out << "  " << Cp1250ToUtf8(UncoverableCellLine(doc, c)) << '\n';
    }
    if (writes) {
        // The plan is marked modified when applying the advice fills at least one cell or when any
        // limit rises. It is saved in either case.
        if (ApplyLimitAdvice(doc.Szkola, doc.Dyzurowanie, advice) > 0 || !advice.Raises.empty())
            doc.Ogolne().Modified = 1;
        if (!SavePlanForCli(doc, args.Output.Path, io.Err))
            return CliStatus::FileFailed;
        io.Out << "Zapisano „" << args.Output.Path << "” z podniesionymi limitami i wypełnionymi komórkami.\n";
    }
    return FinishOutput(CliStatus::Ok, io);
}

} // namespace

CliCommand AddAdviseCommand(CLI::App& app)
{
    // The options bind to fields of this object, and the returned closure holds another reference
    // to it, so the fields outlive this function.
    auto args = std::make_shared<AdviseArgs>();
    CLI::App* command = AddCommand(app, "advise",
        "Co zmienić: najmniejsze podwyżki limitów liczby i minut dyżurów, przy których plan optymalny obejmuje każdą "
        "pustą komórkę, którą ktokolwiek mógłby objąć przy wyższych limitach. Kolejno: jak najwięcej komórek, jak "
        "najmniej dodanych minut, jak najmniej nauczycieli ze zmienionym limitem, jak najmniejsza największa "
        "podwyżka. Limity zostają w granicach okna limitów (dyżury 0–100, minuty 0–200) i żaden nie maleje. "
        "Komórki, których nikt nie może objąć, są wypisane osobno z regułą, która wyklucza wszystkich.");
    AddFileArgument(command, args->In, "plik planu dyżurów");
    command->add_option("-o,--output", args->Output.Path,
                        "zapisz plan z podniesionymi limitami i wypełnionymi komórkami do tego pliku")
        ->type_name(CliWords::File);
    command->add_flag("--force", args->Output.Force,
                      "zapisz także wtedy, gdy plik wynikowy jest plikiem wejściowym (nadpisze go)");
    AddDutySelectionOptions(command, args->Selection);
    command->add_flag("--weak", args->WeakToo,
                      "dopuszczaj też słabych kandydatów (nauczyciel musi wcześniej przyjść albo dłużej zostać)");
    // The extra text describes what is printed when the time limit is reached: the best proposal
    // found so far, with its gap to the optimum.
    AddTimeLimitOption(command, args->Time,
                       "po nim wypisana jest najlepsza znaleziona propozycja z luką do optimum");
    // The parser and the runner are paired, so the caller can run this command once its parser has
    // been chosen.
    return {command, [args](CliStreams& io) { return RunAdvise(*args, io); }};
}
