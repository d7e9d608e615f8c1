/*
 * Implements the info command. It loads one file, as a timetable when --timetable is given and as
 * a duty plan otherwise, and prints its summary with PrintPlanSummary. A failed load returns
 * FileFailed before anything is printed to the output stream.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/plan_summary.h"
#include "app/dokument.h"
#include "model/plan_kind.h"

#include <memory>

namespace {

struct InfoArgs {
    std::string File;
    bool Timetable = false;
};

int RunInfo(const InfoArgs& args, CliStreams& io)
{
    TDokument doc;
    const int kind = args.Timetable ? TimetableFile : DutyPlanFile;
    if (!LoadPlanForCli(doc, args.File, kind, io.Err))
        return CliStatus::FileFailed;
    PrintPlanSummary(doc, kind, args.File, io.Out);
    return CliStatus::Ok;
}

} // namespace

CliCommand AddInfoCommand(CLI::App& app)
{
    auto args = std::make_shared<InfoArgs>();
    CLI::App* command = AddCommand(app, "info",
        "Opis pliku: rodzaj i wersja, tydzień, liczby nauczycieli, oddziałów, sal i przedmiotów, komórki planu "
        "dyżurów, a także rejony i momenty z ich numerami (dzień, godzina, nazwa, minuty, długa przerwa).");
    AddFileArgument(command, args->File, "plik planu dyżurów albo (z --timetable) planu lekcji");
    command->add_flag("--timetable", args->Timetable, "odczytaj jako plik planu lekcji");
    // The shared arguments outlive parsing and are read when the command runs.
    return {command, [args](CliStreams& io) { return RunInfo(*args, io); }};
}
