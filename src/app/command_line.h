#pragma once

#include <string>
#include <vector>

// The desktop program's command line as the run parameters should read it.
// A user who types `kordat plan.krd` in a shell, or whose file manager passes
// a file, means a file relative to the current folder: such a name is made
// absolute here. Switches ("A=", "R=", "W=") and absolute names pass as they are.
std::vector<std::string> ShellRelativeArgs(const std::vector<std::string>& args, const std::string& currentFolder);
