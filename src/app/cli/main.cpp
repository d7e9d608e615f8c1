/*
 * Runs the CLI on the arguments after the program name, telling it whether stdout is a terminal.
 */
#include "app/cli/cli.h"
#include "model/safe_file.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunKordatCli(args, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1);
}
