#include "app/command_line.h"
#include "model/run_params.h"

#include <gtest/gtest.h>

TEST(ShellRelativeArgs, NamesRelativeToTheCurrentFolderSwitchesAndAbsoluteNamesKept)
{
    const std::vector<std::string> args = {"plan.krd", "../inne/a b.krd", "/srv/plan.krd", "C:\\plany\\x.krd",
                                           "R=raport", "x"};
    EXPECT_EQ(ShellRelativeArgs(args, "/home/sekretariat/Dokumenty"),
              (std::vector<std::string>{"/home/sekretariat/Dokumenty/plan.krd", "/home/sekretariat/inne/a b.krd",
                                        "/srv/plan.krd", "C:\\plany\\x.krd", "R=raport",
                                        "/home/sekretariat/Dokumenty/x"}));

    // The run parameters then take the name as it stands, not beside the program.
    RunEnvironment env;
    env.ProgramPath = "/usr/bin/kordat";
    const TParametryUruchomieniowe params(ShellRelativeArgs({"plan.krd"}, "/home/s"), env);
    EXPECT_EQ(params.FileGiven, 1);
    EXPECT_EQ(params.FileName, "/home/s/plan.krd");
}
