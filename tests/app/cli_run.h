#pragma once

#include <string>
#include <vector>

// kordat-cli run in-process: its exit status and what it wrote to each stream.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun Cli(const std::vector<std::string>& args);
