#include "app/command_line.h"

#include <filesystem>

std::vector<std::string> ShellRelativeArgs(const std::vector<std::string>& args, const std::string& currentFolder)
{
    std::vector<std::string> result;
    result.reserve(args.size());
    for (const std::string& p : args) {
        const bool isSwitch = p.size() >= 2 && p[1] == '=';
        const bool absolute = !p.empty() && (p[0] == '/' || (p.size() >= 2 && p[1] == ':'));
        if (p.empty() || isSwitch || absolute)
            result.push_back(p);
        else
            result.push_back((std::filesystem::path(currentFolder) / p).lexically_normal().string());
    }
    return result;
}
