/*
 * Runs the CLI in-process and returns its status and both captured streams.
 */
#include "cli_run.h"

#include "app/cli/cli.h"

#include <sstream>

CliRun Cli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunKordatCli(args, out, err);
    return {status, out.str(), err.str()};
}
