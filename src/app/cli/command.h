#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <string>

// The plumbing every command of kordat-cli shares. A command lives in one
// file (commands.h lists them) with a factory that adds its subcommand and
// options to the parser and returns what runs it once the line is parsed.

// Where a command writes: its results to Out (standard output), messages to
// Err (standard error).
struct CliStreams {
    std::ostream& Out;
    std::ostream& Err;
    // A person reads Out (a terminal), not a script (a pipe or a file).
    bool OutIsTerminal = false;
    // The failure to write Out has been told (it is told once per run).
    bool OutFailureTold = false;
};

// A parsed command: runs it and returns its exit status (CliStatus).
using CommandRun = std::function<int(CliStreams& io)>;

struct CliCommand {
    CLI::App* Parser = nullptr;
    CommandRun Run;
};

// Adds one command to the parser.
using CommandFactory = CliCommand (*)(CLI::App& app);

// The vocabulary of the arguments, the same in every command.
namespace CliWords {
inline constexpr const char* File = "PLIK"; // any file, positional or an option's value
inline constexpr const char* Number = "NUMER"; // one number from 0
inline constexpr const char* Range = "ZAKRES"; // a number or OD:DO
inline constexpr const char* List = "LISTA"; // names separated by commas
inline constexpr const char* Key = "KLUCZ"; // one name from a short list
} // namespace CliWords

// The end of every help page.
inline constexpr const char* CommandFooter =
    "Nazwy plików są względem bieżącego folderu.\n"
    "Status wyjścia: 0 powodzenie, 1 nie udał się odczyt lub zapis pliku albo wypisanie wyniku, 2 błędne wywołanie.";

// A new command with the shared look of its help.
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description);

// The command's input file: a positional PLIK, required.
CLI::Option* AddFileArgument(CLI::App* command, std::string& target, const std::string& description);

// Where a command writes its file, and whether it may overwrite one of its
// own input files (--force).
struct OutputArgs {
    std::string Path;
    bool Force = false;
};
// -o/--output PLIK (required), and --force when the command offers it.
void AddOutputOptions(CLI::App* command, OutputArgs& output, bool withForce);

// Says that the command line is wrong ("kordat-cli: błędne wywołanie: …")
// and returns CliStatus::Usage.
int UsageError(std::ostream& err, const std::string& message);

// Ends a command: flushes its results and, when they could not be written
// (a full disk, a closed pipe), says so and returns FileFailed instead of
// `status`. The failure is told once, however many times this is called.
int FinishOutput(int status, CliStreams& io);
