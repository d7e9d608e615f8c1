#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// kordat-gen's command line, run in-process (main and the tests): writes the
// sample files, or a school of any size and character, to a folder. Returns
// the exit status: 0 done, 1 a file could not be written or the school could
// not be laid out, 2 a bad command line.
int RunKordatGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help.
std::string KordatGenHelp();
