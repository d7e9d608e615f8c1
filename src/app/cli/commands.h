#pragma once

#include "app/cli/command.h"

// The commands of kordat-cli, each in its own file (<name>_command.cpp).
// A new command is one more file, one declaration and one entry below.
CliCommand AddConvertCommand(CLI::App& app);
CliCommand AddNewCommand(CLI::App& app);
CliCommand AddUpdateCommand(CLI::App& app);
CliCommand AddFillCommand(CLI::App& app);
CliCommand AddOptimiseCommand(CLI::App& app);
CliCommand AddAdviseCommand(CLI::App& app);
CliCommand AddDiagnoseCommand(CLI::App& app);
CliCommand AddCandidatesCommand(CLI::App& app);
CliCommand AddInfoCommand(CLI::App& app);
CliCommand AddReportCommand(CLI::App& app);
CliCommand AddExportCommand(CLI::App& app);

// In the order of the help.
inline constexpr CommandFactory AllCommands[] = {
    AddConvertCommand,  AddNewCommand,        AddUpdateCommand, AddFillCommand, AddOptimiseCommand, AddAdviseCommand,
    AddDiagnoseCommand, AddCandidatesCommand, AddInfoCommand,   AddReportCommand, AddExportCommand,
};
