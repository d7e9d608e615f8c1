/*
 * Runs the candidates command: it evaluates every teacher for one cell of a duty plan, as the
 * variant list does. It then ranks the candidates by the chosen key and prints one tab-separated
 * line per candidate. Checks run in a fixed order (indices, sort key, loading, index range,
 * whether the data fits), and each failure returns before evaluation. When the output is a
 * terminal, a line naming the cell's current holder and a column header come first.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/cli_text.h"
#include "app/cli/commands.h"
#include "app/cli/index_range.h"
#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "model/plan_kind.h"

#include <memory>
#include <ostream>

namespace {

// Area and Moment stay as text, so that ParseIndex can report its own problem with each. Sort
// defaults to the strength key.
struct CandidatesArgs {
    std::string In;
    std::string Area;
    std::string Moment;
    bool ListMode = false;
    std::string Sort = "strength";
};

// --sort in English or as the variant list's column titles.
std::optional<int> SortKey(const std::string& name)
{
    if (name == "teacher" || name == "nauczyciel")
        return RankKey::Teacher;
    if (name == "reason" || name == "komunikat")
        return RankKey::Reason;
    if (name == "strength" || name == "moc")
        return RankKey::Strength;
    // Any other name gives nullopt, which RunCandidates turns into a usage error that lists the
    // accepted keys.
    return std::nullopt;
}

// The ban entry is tested first, since that raw value does not stand for a teacher. Otherwise
// TeacherAt supplies the holder, and NoIndex means the cell is empty.
std::string CellHolder(const TDokument& doc, int area, int moment)
{
    const int value = doc.Dyzurowanie.Dyzury.Get(area, moment);
    if (value == EntryBan)
        return "zakaz wpisu";
    const int teacher = TeacherAt(doc.Szkola, doc.Dyzurowanie, area, moment);
    if (teacher == NoIndex)
        return "nikt (komórka pusta)";
    return Cp1250ToUtf8(TeacherLabel(doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)]));
}

int RunCandidates(const CandidatesArgs& args, CliStreams& io)
{
    std::string problem;
    // The same problem string is reused for both parses. Each parse error is returned at once, so
    // the two messages never mix.
    const std::optional<int> area = ParseIndex(args.Area, problem);
    if (!area)
        return UsageError(io.Err, "--area: " + problem);
    const std::optional<int> moment = ParseIndex(args.Moment, problem);
    if (!moment)
        return UsageError(io.Err, "--moment: " + problem);
    const std::optional<int> sortKey = SortKey(args.Sort);
    if (!sortKey) {
        return UsageError(io.Err, "--sort: nieznany klucz „" + args.Sort +
                                      "”; do wyboru: moc (strength), nauczyciel (teacher), komunikat (reason)");
    }

    TDokument doc;
    if (!LoadPlanForCli(doc, args.In, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    // The range checks need the loaded table's size, so they run after loading. The area is
    // checked before the moment, and the first index outside the table is reported.
    for (const auto& outside : {IndexOutsideTable(*area, table.TableColumns(), "--area", AreaNoun),
                                IndexOutsideTable(*moment, table.TableRows(), "--moment", MomentNoun)}) {
        if (outside)
            return UsageError(io.Err, *outside);
    }
    // A plan whose moments do not fit the timetable's week is reported as a file failure, not a
    // usage error.
    if (!DutyDataFits(doc.Szkola, doc.Dyzurowanie)) {
        ReportFileError(io.Err, PlanFileRole(DutyPlanFile), args.In,
                        "momenty i plan dyżurów nie pasują do tygodnia planu lekcji");
        return CliStatus::FileFailed;
    }
    TListaWariantow list;
    TeacherLoad load;
    // --list-mode selects the list evaluation instead of the automatic one. EvaluateCell fills
    // both the list and load.
    EvaluateCell(doc.Szkola, doc.Dyzurowanie, *area, *moment,
                 args.ListMode ? EvaluationMode::List : EvaluationMode::Automatic, list, load);
    // Reorders the entries by the key that SortKey resolved.
    list.Rank(*sortKey);
    // Scripts read the tab-separated lines; a person also gets what they are.
    if (io.OutIsTerminal) {
        io.Out << "Rejon " << AreaText(doc, *area) << ", moment " << *moment << " (" << MomentText(doc, *moment)
               << "): teraz " << CellHolder(doc, *area, *moment) << '\n';
        io.Out << "nr\tmoc\tkod\tsłaby\tnauczyciel\tkomunikat\n";
    }
    for (const TPozycjaListy& e : list.Entries) {
        // Teacher and Weak are cast to int so that they print as numbers. Weak prints as 0 or 1.
        io.Out << int(e.Teacher) << '\t' << e.Strength << '\t' << e.Reason << '\t' << int(e.Weak) << '\t'
               << Cp1250ToUtf8(VariantTeacherText(doc.Szkola, e)) << '\t' << Cp1250ToUtf8(ReasonText(e.Reason))
               << '\n';
    }
    return CliStatus::Ok;
}

} // namespace

CliCommand AddCandidatesCommand(CLI::App& app)
{
    // Shared with the run closure so that the bound options stay valid after registration.
    auto args = std::make_shared<CandidatesArgs>();
    CLI::App* command = AddCommand(app, "candidates",
        "Ocena wszystkich nauczycieli dla jednej komórki planu, jak w liście wariantów. Każdy wiersz: numer "
        "nauczyciela, moc, kod komunikatu, słaby (0/1), nauczyciel, komunikat — oddzielone tabulatorami; na "
        "terminalu najpierw wiersz z nauczycielem obecnie w komórce i nagłówek.");
    AddFileArgument(command, args->In, "plik planu dyżurów");
    // Both indices are required options. Their text is parsed later by ParseIndex rather than by
    // the parser itself.
    command->add_option("--area", args->Area, "numer rejonu (od 0)")->required()->type_name(CliWords::Number);
    command->add_option("--moment", args->Moment, "numer momentu (od 0)")->required()->type_name(CliWords::Number);
    command->add_flag("--list-mode", args->ListMode, "ocena jak dla listy wariantów (zamiast trybu automatycznego)");
    command->add_option("--sort", args->Sort, "kolejność: moc (domyślnie), nauczyciel albo komunikat")
        ->type_name(CliWords::Key);
    return {command, [args](CliStreams& io) { return RunCandidates(*args, io); }};
}
