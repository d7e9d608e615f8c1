/*
 * Handles the desktop program's command line before it starts. ShellRelativeArgs makes relative
 * file names absolute against a given folder. AnswerDesktopOptions answers help, version and
 * unknown long options with a text and an exit code.
 */
#include "app/command_line.h"

#include <filesystem>

std::vector<std::string> ShellRelativeArgs(const std::vector<std::string>& args, const std::string& currentFolder)
{
    std::vector<std::string> result;
    result.reserve(args.size());
    for (const std::string& p : args) {
        // Any argument whose second character is '=' is a switch, such as "A=…". An argument
        // starting with '/' or with a drive letter and ':' is absolute.
        const bool isSwitch = p.size() >= 2 && p[1] == '=';
        const bool absolute = !p.empty() && (p[0] == '/' || (p.size() >= 2 && p[1] == ':'));
        if (p.empty() || isSwitch || absolute)
            result.push_back(p);
        else
            result.push_back((std::filesystem::path(currentFolder) / p).lexically_normal().string());
    }
    return result;
}

namespace {

std::string Usage()
{
    return "Użycie: kordat [PLIK]\n"
           "Plan dyżurów nauczycieli na przerwach.\n"
           "\n"
           "  PLIK         plik planu dyżurów (.krd) otwierany na starcie;\n"
           "               bez niego program otwiera przykładowy plan\n"
           "  -h, --help   ta pomoc\n"
           "  --version    wersja programu\n"
           "\n"
           "Praca bez okien: kordat-cli --help.\n";
}

} // namespace

std::optional<DesktopCommandLineAnswer> AnswerDesktopOptions(const std::vector<std::string>& args,
                                                             std::string_view version)
{
    // Help and version are searched across all arguments first, so they win over an unknown option
    // anywhere on the line.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return DesktopCommandLineAnswer{Usage(), 0, false};
        if (arg == "--version")
            return DesktopCommandLineAnswer{"kordat " + std::string(version) + "\n", 0, false};
    }
    for (const std::string& arg : args) {
        // Only arguments longer than two characters that begin with "--" are flagged, so "--"
        // alone and single-dash words pass through.
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0)
            return DesktopCommandLineAnswer{"kordat: nieznana opcja „" + arg + "”\n" + Usage(), 2, true};
    }
    return std::nullopt;
}
