#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of kordat-cli.
namespace CliStatus {
constexpr int Ok = 0;
constexpr int FileFailed = 1; // a file could not be read or written, or the results not printed
constexpr int Usage = 2; // wrong usage
} // namespace CliStatus

// Runs kordat-cli on its arguments (without the program name), writing its
// results to `out` and its messages to `err`; returns the exit status.
// `outIsTerminal` says that a person reads `out`, which some commands then
// explain with a header.
int RunKordatCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 bool outIsTerminal = false);
