#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of kordat-cli.
namespace CliStatus {
constexpr int Ok = 0;
constexpr int FileFailed = 1; // a file could not be read or written
constexpr int Usage = 2; // wrong usage
} // namespace CliStatus

// Runs kordat-cli on its arguments (without the program name), writing its
// output and messages to the two streams; returns the exit status. Errors of
// the plan files are reported on `err` with the program's own messages.
int RunKordatCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
