/*
 * Registers "report", which loads a duty plan file and prints the teacher load table followed by
 * the fairness report. A failed load returns FileFailed and prints nothing to the output stream.
 * The file name is kept in a shared string, so the callback reads whatever value the parser stored
 * there.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/fairness_report.h"
#include "app/cli/plan_summary.h"
#include "app/dokument.h"
#include "model/plan_kind.h"

#include <memory>

CliCommand AddReportCommand(CLI::App& app)
{
    auto file = std::make_shared<std::string>();
    CLI::App* command = AddCommand(app, "report",
        "Obciążenie nauczycieli: dyżury i minuty wobec limitów, liczba zakazów dyżurów (momentów), suma; "
        "nauczyciele na limicie albo ponad nim są oznaczeni „!”.");
    AddFileArgument(command, *file, "plik planu dyżurów");
    return {command, [file](CliStreams& io) {
                TDokument doc;
                if (!LoadPlanForCli(doc, *file, DutyPlanFile, io.Err))
                    return CliStatus::FileFailed;
                PrintTeacherLoads(doc, *file, io.Out);
                PrintFairness(doc, io.Out);
                return CliStatus::Ok;
            }};
}
