// kordat-gen: writes the sample files that ship beside the program, a
// generated school of any size, or the (old plan, new timetable) pairs of
// `kordat-gen changes` (kordat-gen --help).
#include "schoolgen/gen_command.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunKordatGen(args, std::cout, std::cerr);
}
