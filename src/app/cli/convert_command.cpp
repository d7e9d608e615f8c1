/*
 * The convert command reads a duty-plan file and saves it again in the current layout. The output
 * may be the input itself, and the file helpers describe every failure on standard error.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/dokument.h"
#include "model/plan_kind.h"

#include <memory>
#include <ostream>

namespace {

struct ConvertArgs {
    std::string In;
    OutputArgs Output;
};

// Because no inputs are passed to CheckOutput, the input is never refused as the output, yet an
// output that cannot be written still ends the run before anything is read.
int RunConvert(const ConvertArgs& args, CliStreams& io)
{
    // Writing a plan over itself is allowed: it stays the same plan, in the
    // current layout.
    if (const auto status = CheckOutput(args.Output, {}, io.Err))
        return *status;
    TDokument doc;
    if (!LoadPlanForCli(doc, args.In, DutyPlanFile, io.Err) || !SavePlanForCli(doc, args.Output.Path, io.Err))
        return CliStatus::FileFailed;
    io.Out << "Zapisano „" << args.Output.Path << "” (wersja " << int(CurrentPlanVersion) << ").\n";
    return CliStatus::Ok;
}

} // namespace

CliCommand AddConvertCommand(CLI::App& app)
{
    auto args = std::make_shared<ConvertArgs>();
    CLI::App* command = AddCommand(app, "convert",
        "Odczytuje plik planu dyżurów i zapisuje go w bieżącym formacie (także w miejsce samego siebie).");
    AddFileArgument(command, args->In, "plik planu dyżurów (.krd) do odczytu");
    AddOutputOptions(command, args->Output, false);
    return {command, [args](CliStreams& io) { return RunConvert(*args, io); }};
}
