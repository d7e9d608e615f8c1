/*
 * Builds the run parameters. It finds the program folder from the executable's real path and picks
 * the data folder. It fills the user folders from XDG settings, using the program folder when one
 * is missing, and then parses the command line. RunEnvironment::FromSystem gathers the raw folders
 * and keeps only those that exist. Arguments with '=' second set a letter option; any other
 * non-empty argument names the plan file, the last one winning.
 */
#include "model/run_params.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    // An unset variable and an empty one both give the fallback.
    return (v && *v) ? std::string(v) : fallback;
}

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    // The error_code overload turns a file-system error into "not a folder" instead of throwing.
    return !path.empty() && fs::is_directory(path, ec);
}

// An XDG user folder (XDG_<NAME>_DIR) from the environment or user-dirs.dirs.
std::string XdgUserDir(const std::string& name, const std::string& home)
{
    const std::string key = "XDG_" + name + "_DIR";
    // A value from the environment is returned as given, without $HOME expansion.
    if (const char* v = std::getenv(key.c_str()); v && *v)
        return v;
    const std::string config = EnvOr("XDG_CONFIG_HOME", home.empty() ? "" : home + "/.config");
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        // The first line starting with the exact key and '=' wins: XDG_DOCUMENTS_DIR="$HOME/Docs"
        // with home /home/u gives /home/u/Docs.
        if (line.rfind(key + "=", 0) != 0)
            continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        return value;
    }
    return {};
}

// The file that always ships with the program; where it lies, the rest of
// the program's files lie too.
constexpr const char* DataMarker = "krd2022.rtf";

std::string DataFolderFor(const std::string& programFolder, bool programKnown)
{
    std::error_code ec;
    // With no known program path the folder is ./ and is used as is; otherwise the marker file's
    // presence decides.
    if (!programKnown || fs::is_regular_file(programFolder + DataMarker, ec))
        return programFolder;
    // "/usr/bin/" -> "/usr/share/kordat/"
    const fs::path prefix = fs::path(programFolder).parent_path().parent_path();
    return WithSlash((prefix / "share" / "kordat").string());
}

std::string ExistingOrEmpty(const std::string& path) { return IsFolder(path) ? path : std::string(); }

} // namespace

RunEnvironment RunEnvironment::FromSystem()
{
    RunEnvironment env;
    std::error_code ec;
    // On failure ProgramPath stays empty, and the constructor then falls back to ./.
    env.ProgramPath = fs::canonical("/proc/self/exe", ec).string();

    const std::string home = EnvOr("HOME", "");
    env.Documents = ExistingOrEmpty(XdgUserDir("DOCUMENTS", home));
    env.CommonDocuments = ExistingOrEmpty(XdgUserDir("PUBLICSHARE", home));
    env.LocalAppData = ExistingOrEmpty(EnvOr("XDG_DATA_HOME", home.empty() ? "" : home + "/.local/share"));
    std::string dataDirs = EnvOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    // Only the first entry of the colon-separated list is tried.
    env.CommonAppData = ExistingOrEmpty(dataDirs.substr(0, dataDirs.find(':')));
    env.ProgramFiles = ExistingOrEmpty("/opt");
    const fs::path temp = fs::temp_directory_path(ec);
    env.Temp = ec ? std::string() : temp.string();
    return env;
}

TParametryUruchomieniowe::TParametryUruchomieniowe() : TParametryUruchomieniowe({}, RunEnvironment::FromSystem()) {}

TParametryUruchomieniowe::TParametryUruchomieniowe(const std::vector<std::string>& args)
    : TParametryUruchomieniowe(args, RunEnvironment::FromSystem())
{
}

TParametryUruchomieniowe::TParametryUruchomieniowe(const std::vector<std::string>& args, const RunEnvironment& env)
{
    const auto slash = env.ProgramPath.find_last_of('/');
    // Keeping the slash gives a folder ending in '/': /usr/bin/kordat gives /usr/bin/.
    ProgramFolder = slash == std::string::npos ? std::string("./") : env.ProgramPath.substr(0, slash + 1);
    DataFolder = DataFolderFor(ProgramFolder, slash != std::string::npos);

    const auto folderOr = [this](const std::string& folder) {
        return folder.empty() ? ProgramFolder : WithSlash(folder);
    };
    DocumentsFolder = folderOr(env.Documents);
    CommonDocumentsFolder = folderOr(env.CommonDocuments);
    LocalAppDataFolder = folderOr(env.LocalAppData);
    CommonAppDataFolder = folderOr(env.CommonAppData);
    ProgramFilesFolder = folderOr(env.ProgramFiles);
    // A temporary path longer than 1000 characters is not used.
    TempFolder = (env.Temp.empty() || env.Temp.size() > 1000) ? ProgramFolder : WithSlash(env.Temp);

    for (const std::string& p : args) {
        if (p.empty())
            continue;
        // An unknown letter before '=' is ignored, and such an argument never counts as a file
        // name.
        if (p.size() >= 2 && p[1] == '=') {
            switch (p[0]) {
            case 'A':
            case 'a':
                AGiven = 1;
                break;
            case 'R':
            case 'r':
                RValue = p.substr(2);
                RGiven = 1;
                break;
            case 'W':
            case 'w':
                WValue = p.substr(2);
                WGiven = 1;
                break;
            default:
                break;
            }
            continue;
        }
        FileGiven = 1;
        // An absolute path is kept; so is a drive-letter path, as files made
        // on Windows may name one. Anything else is relative to the program.
        if (p[0] == '/' || (p.size() >= 2 && p[1] == ':'))
            FileName = p;
        else
            FileName = ProgramFolder + p;
    }
}
