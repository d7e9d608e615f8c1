#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The desktop program's own options, answered before any window opens (and
// without a display): "--help" or "-h" the usage, "--version" the version,
// both with code 0; an unknown "--option" the usage on the error stream with
// code 2. Text is UTF-8. Nothing (nullopt) for a command line that starts the
// program: a plan file, the switches, nothing at all.
struct DesktopCommandLineAnswer {
    std::string Text;
    int ExitCode = 0;
    bool ToErrorStream = false;
};
std::optional<DesktopCommandLineAnswer> AnswerDesktopOptions(const std::vector<std::string>& args,
                                                             std::string_view version);

// The desktop program's command line as the run parameters should read it.
// A user who types `kordat plan.krd` in a shell, or whose file manager passes
// a file, means a file relative to the current folder: such a name is made
// absolute here. Switches ("A=", "R=", "W=") and absolute names pass as they are.
std::vector<std::string> ShellRelativeArgs(const std::vector<std::string>& args, const std::string& currentFolder);
