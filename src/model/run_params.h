#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the program and the user's folders are, as the run parameters need them.
// Tests fill it by hand; FromSystem() reads the real process and XDG settings.
struct RunEnvironment {
    std::string ProgramPath; // the executable's real path
    std::string Documents; // each folder empty when the system cannot give it
    std::string CommonDocuments;
    std::string LocalAppData;
    std::string CommonAppData;
    std::string ProgramFiles;
    std::string Temp;

    static RunEnvironment FromSystem();
};

// The run parameters, filled once at start from the program's location, the
// user's folders and the command line. Every folder ends with "/".
struct TParametryUruchomieniowe {
    std::string ProgramFolder;
    // Where the program's own files are (the sample plans, the information
    // text, the help pages): the program folder when they lie beside the
    // program, as in the build tree; else share/kordat/ of the installation
    // prefix the program runs from (<program folder>/../share/kordat/).
    std::string DataFolder;
    std::string DocumentsFolder;
    std::string CommonDocumentsFolder;
    std::string LocalAppDataFolder;
    std::string CommonAppDataFolder;
    std::string ProgramFilesFolder;
    std::string TempFolder;
    std::uint8_t FileGiven = 0;
    std::uint8_t RGiven = 0;
    std::uint8_t WGiven = 0;
    std::uint8_t AGiven = 0;
    std::string FileName;
    std::string RValue;
    std::string WValue;

    // No command line, the real environment.
    TParametryUruchomieniowe();
    // The command-line parameters (without the program name), the real environment.
    explicit TParametryUruchomieniowe(const std::vector<std::string>& args);
    TParametryUruchomieniowe(const std::vector<std::string>& args, const RunEnvironment& env);

    // The program folder followed by `name`.
    std::string ProgramFile(const std::string& name) const { return ProgramFolder + name; }
    // The data folder followed by `name`.
    std::string DataFile(const std::string& name) const { return DataFolder + name; }
};
