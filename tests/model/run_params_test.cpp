/*
 * Checks how TParametryUruchomieniowe derives its folders, file name and switches from the
 * argument list and a RunEnvironment. Env fixes the program path, documents folder and temp
 * folder, so results can be compared as plain strings. Stored folders end with a slash, and a
 * missing or unusable folder falls back to the program folder.
 */
#include "model/run_params.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

RunEnvironment Env()
{
    RunEnvironment env;
    // The given paths have no trailing slash, and the stored folders add one.
    env.ProgramPath = "/opt/kordat/bin/kordat";
    env.Documents = "/home/ewa/Dokumenty";
    env.Temp = "/tmp";
    return env;
}

} // namespace

TEST(RunParameters, FoldersFallBackToTheProgramFolder)
{
    const TParametryUruchomieniowe p({}, Env());
    EXPECT_EQ(p.ProgramFolder, "/opt/kordat/bin/");
    EXPECT_EQ(p.DocumentsFolder, "/home/ewa/Dokumenty/");
    // Without common-documents or local-app-data folders in the environment, both fall back to the
    // program folder.
    EXPECT_EQ(p.CommonDocumentsFolder, p.ProgramFolder);
    EXPECT_EQ(p.LocalAppDataFolder, p.ProgramFolder);
    EXPECT_EQ(p.TempFolder, "/tmp/");
    EXPECT_EQ(p.ProgramFile("Przyklad.krd"), "/opt/kordat/bin/Przyklad.krd");

    RunEnvironment longTemp = Env();
    // A temp path of 1002 characters is not used, and the temp folder falls back to the program
    // folder.
    longTemp.Temp = "/" + std::string(1001, 't');
    EXPECT_EQ(TParametryUruchomieniowe({}, longTemp).TempFolder, "/opt/kordat/bin/");
}

TEST(RunParameters, DataFolderIsBesideTheProgramInTheBuildTreeAndUnderShareWhenInstalled)
{
    const auto root = TempFolder("run_params_data");
    std::filesystem::create_directories(root / "build" / "bin");
    // Only the build tree has this file beside the program. There the data folder is the program
    // folder, while the installed tree, which lacks it, gets a share folder beside bin.
    std::ofstream(root / "build" / "bin" / "krd2022.rtf") << "{\\rtf1}";
    std::filesystem::create_directories(root / "usr" / "bin");

    RunEnvironment built = Env();
    built.ProgramPath = (root / "build" / "bin" / "kordat").string();
    const TParametryUruchomieniowe b({}, built);
    EXPECT_EQ(b.DataFolder, b.ProgramFolder);
    EXPECT_EQ(b.DataFile("Przyklad.krd"), (root / "build" / "bin" / "Przyklad.krd").string());

    RunEnvironment installed = Env();
    installed.ProgramPath = (root / "usr" / "bin" / "kordat").string();
    const TParametryUruchomieniowe i({"plan.krd"}, installed);
    EXPECT_EQ(i.DataFolder, (root / "usr" / "share" / "kordat").string() + "/");
    EXPECT_EQ(i.DataFile("help/1.html"), (root / "usr" / "share" / "kordat" / "help" / "1.html").string());
    // The program folder keeps its meaning: relative file names stay beside the program.
    EXPECT_EQ(i.FileName, (root / "usr" / "bin" / "plan.krd").string());

    // A program in the root folder, and one whose location is unknown.
    RunEnvironment atRoot = Env();
    atRoot.ProgramPath = "/kordat";
    // A program in the root folder gets its data folder under /share. With an empty environment
    // the data folder is "./".
    EXPECT_EQ(TParametryUruchomieniowe({}, atRoot).DataFolder, "/share/kordat/");
    EXPECT_EQ(TParametryUruchomieniowe({}, RunEnvironment{}).DataFolder, "./");
}

TEST(RunParameters, FileNames)
{
    struct Case {
        const char* arg;
        const char* stored;
    };
    // Drive-letter paths and absolute POSIX paths are stored as given. Every other name, even one
    // starting with a backslash, is joined to the program folder.
    const Case cases[] = {
        {"C:\\plany\\a.krd", "C:\\plany\\a.krd"},
        {"plan.krd", "/opt/kordat/bin/plan.krd"},
        {"\\plan.krd", "/opt/kordat/bin/\\plan.krd"},
        {"/home/ewa/plan.krd", "/home/ewa/plan.krd"},
        {"x", "/opt/kordat/bin/x"},
    };
    for (const Case& c : cases) {
        const TParametryUruchomieniowe p({c.arg}, Env());
        EXPECT_EQ(p.FileGiven, 1) << c.arg;
        EXPECT_EQ(p.FileName, c.stored) << c.arg;
    }
    const TParametryUruchomieniowe later({"a.krd", "/b.krd"}, Env());
    // When several file names are given, the last one wins.
    EXPECT_EQ(later.FileName, "/b.krd");
}

TEST(RunParameters, Switches)
{
    // Switches are letter=value, with the letter in either case. The later R overrides r, A counts
    // as given whatever its value, and the unknown Q is neither a switch nor a file name.
    const TParametryUruchomieniowe p({"r=pierwszy", "R=drugi", "A=cokolwiek", "Q=nic", "w=okno"}, Env());
    EXPECT_EQ(p.RValue, "drugi");
    EXPECT_EQ(p.RGiven, 1);
    EXPECT_EQ(p.AGiven, 1);
    EXPECT_EQ(p.WValue, "okno");
    EXPECT_EQ(p.WGiven, 1);
    EXPECT_EQ(p.FileGiven, 0);

    // An unknown switch and an empty argument set nothing.
    const TParametryUruchomieniowe other({"Q=nic", ""}, Env());
    EXPECT_EQ(other.RGiven + other.WGiven + other.AGiven + other.FileGiven, 0);
    EXPECT_TRUE(other.RValue.empty());
}
