/*
 * Registers "update", which carries a duty plan over to a new timetable file. RunUpdate checks
 * every output path before loading anything, loads the duty plan, and lets UpdateTimetable read
 * the timetable through a callback. It then builds the report text, optionally appends an
 * optimiser repair, and saves the plan. The report is printed, and written to its own file, only
 * after the plan has been saved.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/timetable_update.h"
#include "app/timetable_update_text.h"
#include "duty/plan_repair.h"
#include "model/plan_kind.h"
#include "model/safe_file.h"

#include <memory>
#include <ostream>

namespace {

struct UpdateArgs {
    std::string Plan;
    std::string Timetable;
    OutputArgs Output;
    std::string Report; // empty: none
    bool Repair = false;
    bool WeakToo = false;
    bool AcceptRenames = false;
};

// Writes the text's bytes unchanged; on failure it reports the path and the problem to err and
// returns false.
bool WriteReport(const std::string& path, const std::string& text, std::ostream& err)
{
    const FileWriteResult written = WriteFileSafely(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (written)
        return true;
    ReportFileError(err, "plik raportu", path, WriteProblemText(written) + "; zapis się nie udał");
    return false;
}

int RunUpdate(const UpdateArgs& args, CliStreams& io)
{
    if (const auto status = CheckOutput(args.Output, {args.Plan, args.Timetable}, io.Err))
        return *status;
    if (!args.Report.empty()) {
        // The report file gets the same checks as the plan output, using the same force setting,
        // and it may not be the same file as -o.
        if (const auto status = CheckOutput({args.Report, args.Output.Force}, {args.Plan, args.Timetable}, io.Err))
            return *status;
        if (OutputNamesInput(args.Report, {args.Output.Path}))
            return UsageError(io.Err, "--report i -o wskazują ten sam plik");
    }
    TDokument doc;
    if (!LoadPlanForCli(doc, args.Plan, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;

    UpdateSettings settings;
    settings.AcceptRenames = args.AcceptRenames;
    settings.WeakToo = args.WeakToo;
    TimetableUpdate update;
    // Loads the timetable into whatever document UpdateTimetable passes in and requires the
    // timetable file kind. It captures by reference, so it is valid only during this call.
    const auto read = [&](TDokument& copy) { return LoadPlanForCli(copy, args.Timetable, TimetableFile, io.Err); };
    if (!UpdateTimetable(doc, read, settings, update))
        return CliStatus::FileFailed;

    // The report is built before any repair so that it describes the update alone; the repair
    // summary is appended after it and uses the same weak-candidate setting.
    std::string report = UpdateReportText(doc, update);
    if (args.Repair) {
        OptimiserSettings repair;
        repair.WeakToo = args.WeakToo;
        report += RepairSummaryText(RepairDutyPlan(doc.Szkola, doc.Dyzurowanie, repair));
    }
    // A failed save ends the run before the report is printed or written.
    if (!SavePlanForCli(doc, args.Output.Path, io.Err))
        return CliStatus::FileFailed;
    io.Out << report;
    // A failed report write returns FileFailed even though the plan has already been saved.
    if (!args.Report.empty() && !WriteReport(args.Report, report, io.Err))
        return CliStatus::FileFailed;
    io.Out << "Zapisano „" << args.Output.Path << "”.\n";
    return CliStatus::Ok;
}

} // namespace

CliCommand AddUpdateCommand(CLI::App& app)
{
    // Shared with the returned callback, so it stays alive after this function returns and still
    // holds what the parser wrote.
    auto args = std::make_shared<UpdateArgs>();
    CLI::App* command = AddCommand(app, "update",
        "Aktualizuje plan dyżurów do nowego planu lekcji: momenty według dnia i godziny, sale rejonów według "
        "nazwy, nauczycieli według imienia i nazwiska (limity, zakazy i dyżury idą za nauczycielem). Każdy "
        "zachowany dyżur jest oceniany na nowo jak przy wpisywaniu automatycznym; raport wymienia dyżury, które "
        "już nie obowiązują, z powodem, sale usunięte z rejonów i nazwy bez pary.");
    AddFileArgument(command, args->Plan, "plik planu dyżurów (.krd)");
    AddFileArgument(command, args->Timetable, "nowy plik planu lekcji (.lkt)");
    AddOutputOptions(command, args->Output, true);
    command->add_option("--report", args->Report, "zapisuje raport także do tego pliku (tekst UTF-8)")
        ->type_name(CliWords::File);
    command->add_flag("--repair", args->Repair,
        "naprawia plan optymalizatorem: jak najwięcej komórek, potem jak najmniej przeniesionych dyżurów, które "
        "nadal obowiązują, potem sprawiedliwość i moc jak w optimise");
    command->add_flag("--weak", args->WeakToo,
        "słaby kandydat (musi wcześniej przyjść albo dłużej zostać) też może pełnić dyżur, w ocenie i w naprawie");
    command->add_flag("--accept-renames", args->AcceptRenames,
        "przyjmuje proponowane zmiany nazwisk (to samo imię i te same klasy w większości godzin); bez tej opcji "
        "są tylko wypisane");
    return {command, [args](CliStreams& io) { return RunUpdate(*args, io); }};
}
