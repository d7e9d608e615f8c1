/*
 * Shared plumbing for the commands: each subcommand gets the same help groups and footer, and
 * FinishOutput turns a failed write of the results into the file-failure status, telling it once
 * per run through the flag kept in CliStreams.
 */
#include "app/cli/command.h"

#include "app/cli/cli.h"

#include <ostream>
#include <utility>

CLI::App* AddCommand(CLI::App& app, const char* name, const char* description)
{
    CLI::App* command = app.add_subcommand(name, description);
    command->group("Polecenia");
    command->get_help_ptr()->group("Opcje");
    command->footer(CommandFooter);
    // Unknown words stay in remaining() and are named by the caller, in Polish.
    command->allow_extras();
    return command;
}

CLI::Option* AddFileArgument(CLI::App* command, std::string& target, const std::string& description)
{
    // A name without a leading dash makes CLI11 treat the option as positional.
    return command->add_option(CliWords::File, target, description)->required()->type_name(CliWords::File);
}

void AddOutputOptions(CLI::App* command, OutputArgs& output, bool withForce)
{
    command->add_option("-o,--output", output.Path, "plik wynikowy")->required()->type_name(CliWords::File);
    if (withForce) {
        command->add_flag("--force", output.Force,
                          "zapisz także wtedy, gdy plik wynikowy jest jednym z plików wejściowych (nadpisze go)");
    }
}

int UsageError(std::ostream& err, const std::string& message)
{
    err << "kordat-cli: błędne wywołanie: " << message << '\n';
    return CliStatus::Usage;
}

int FinishOutput(int status, CliStreams& io)
{
    io.Out.flush();
    if (io.Out)
        return status;
    // std::exchange sets the flag and returns its old value, so a second failing call returns
    // FileFailed without writing the message again.
    if (std::exchange(io.OutFailureTold, true))
        return CliStatus::FileFailed;
    io.Err << "kordat-cli: nie udało się zapisać wyniku na standardowe wyjście (pełny dysk albo zamknięty potok)\n";
    return CliStatus::FileFailed;
}
