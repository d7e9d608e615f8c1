/*
 * Tests two command-line helpers. ShellRelativeArgs resolves file names against the shell's
 * current folder. AnswerDesktopOptions decides whether help or version options answer and exit
 * before the program starts, giving the exit code, the target stream and the text.
 */
#include "app/command_line.h"
#include "model/run_params.h"

#include <gtest/gtest.h>

TEST(ShellRelativeArgs, NamesRelativeToTheCurrentFolderSwitchesAndAbsoluteNamesKept)
{
    const std::vector<std::string> args = {"plan.krd", "../inne/a b.krd", "/srv/plan.krd", "C:\\plany\\x.krd",
                                           "R=raport", "x"};
    // Plain and parent-relative names are joined to the folder and normalized, so "../inne/a
    // b.krd" against ".../Dokumenty" becomes "/home/sekretariat/inne/a b.krd". Absolute POSIX
    // names, drive-letter names and the KEY=value switch are kept as given. A bare "x" is still
    // treated as a file name.
    EXPECT_EQ(ShellRelativeArgs(args, "/home/sekretariat/Dokumenty"),
              (std::vector<std::string>{"/home/sekretariat/Dokumenty/plan.krd", "/home/sekretariat/inne/a b.krd",
                                        "/srv/plan.krd", "C:\\plany\\x.krd", "R=raport",
                                        "/home/sekretariat/Dokumenty/x"}));

    // The run parameters then take the name as it stands, not beside the program.
    RunEnvironment env;
    env.ProgramPath = "/usr/bin/kordat";
    // ProgramPath is set, yet the already absolute name is kept unchanged as FileName.
    const TParametryUruchomieniowe params(ShellRelativeArgs({"plan.krd"}, "/home/s"), env);
    EXPECT_EQ(params.FileGiven, 1);
    EXPECT_EQ(params.FileName, "/home/s/plan.krd");
}

TEST(DesktopOptions, HelpAndVersionAnswerWithoutStartingAndOtherArgumentsStart)
{
    struct Case {
        std::vector<std::string> Args;
        std::optional<int> Exit; // nullopt: the program starts
        const char* Starts; // the answer's text begins so
    };
    // Help is answered even after a file name. An unknown dashed option exits with 2 on the error
    // stream. No arguments, a file, switches or a lone dash all let the program start.
    const Case cases[] = {
        {{"--help"}, 0, "Użycie: kordat [PLIK]"},
        {{"-h"}, 0, "Użycie: kordat [PLIK]"},
        {{"/srv/plan.krd", "--help"}, 0, "Użycie: kordat [PLIK]"},
        {{"--version"}, 0, "kordat 1.2.3\n"},
        {{"--wersja"}, 2, "kordat: nieznana opcja „--wersja”"},
        {{}, std::nullopt, ""},
        {{"/srv/plan.krd"}, std::nullopt, ""},
        {{"R=raport", "W=1"}, std::nullopt, ""},
        {{"-"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto answer = AnswerDesktopOptions(c.Args, "1.2.3");
        ASSERT_EQ(answer.has_value(), c.Exit.has_value()) << (c.Args.empty() ? "" : c.Args.back());
        if (!answer)
            continue;
        EXPECT_EQ(answer->ExitCode, *c.Exit);
        EXPECT_EQ(answer->ToErrorStream, *c.Exit != 0);
        // rfind from position 0 returns 0 only when Text begins with the expected prefix.
        EXPECT_EQ(answer->Text.rfind(c.Starts, 0), 0u) << answer->Text;
    }
}
