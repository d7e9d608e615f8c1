/*
 * Implements the new command, a windowless run of the new-plan wizard. It may load an old duty
 * plan and records its shape, then loads the timetable into the same document. The wizard then
 * offers what can be rescued, and the new plan is rebuilt and saved. --keep replaces the wizard's
 * ticks, but only on boxes the offer enables. Afterwards it prints which boxes ended ticked, how
 * many entry bans the old plan had, and the sizes of the new plan.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/index_range.h"
#include "app/dokument.h"
#include "app/new_plan_wizard.h"
#include "duty/new_plan.h"
#include "model/colours.h"
#include "model/plan_kind.h"

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

// The boxes of the new-plan wizard's rescue offer, as --keep names them.
struct KeepBoxes {
    bool Moments = false;
    bool Areas = false;
    bool Limits = false;
    bool Plan = false;
};

struct NewArgs {
    std::string Timetable;
    OutputArgs Output;
    std::string From; // empty: the model the program has at start
    std::string Keep;
    bool KeepGiven = false; // without --keep the wizard's own ticks stand
};

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // Once one non-blank exists, find_last_not_of finds one too, so " a \t" gives "a".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "momenty, rejony" or "moments,areas" → the boxes; none, with the unknown
// name in `unknown`, for a name of neither list.
std::optional<KeepBoxes> ParseKeepList(const std::string& text, std::string& unknown)
{
    KeepBoxes boxes;
    std::stringstream items(text);
    // Empty items are skipped, so "momenty,,plan" or a trailing comma is accepted. A repeated name
    // just ticks the same box again, and the first unknown name stops the parse.
    for (std::string item; std::getline(items, item, ',');) {
        item = Trimmed(item);
        if (item == "moments" || item == "momenty")
            boxes.Moments = true;
        else if (item == "areas" || item == "rejony")
            boxes.Areas = true;
        else if (item == "limits" || item == "limity")
            boxes.Limits = true;
        else if (item == "plan")
            boxes.Plan = true;
        else if (!item.empty()) {
            unknown = item;
            return std::nullopt;
        }
    }
    return boxes;
}

void PrintBox(std::ostream& out, const char* caption, const RescueBox& box)
{
    out << (box.Ticked ? "[x] " : "[ ] ") << caption << (box.Enabled ? "" : " (niedostępne)") << '\n';
}

int CountBans(const TDyzury& table)
{
    int bans = 0;
    // Rows are moments and each row's length gives its areas; Get takes the area first.
    for (int m = 0; m < table.TableRows(); ++m) {
        for (int a = 0; a < static_cast<int>(table.Row(m).Size()); ++a)
            bans += table.Get(a, m) == EntryBan ? 1 : 0;
    }
    return bans;
}

int RunNew(const NewArgs& args, CliStreams& io)
{
    std::optional<KeepBoxes> keep;
    // The --keep list is checked before any file is read. It needs --from because only an old plan
    // has data to rescue.
    if (args.KeepGiven) {
        std::string unknown;
        keep = ParseKeepList(args.Keep, unknown);
        if (!keep) {
            return UsageError(io.Err, "--keep: nieznana nazwa „" + unknown +
                                          "”; do wyboru: momenty, rejony, limity, plan (albo moments, areas, limits, "
                                          "plan), oddzielone przecinkami");
        }
        if (args.From.empty())
            return UsageError(io.Err, "--keep wymaga --from (ocalić można tylko dane starego planu)");
    }
    if (const auto status = CheckOutput(args.Output, {args.Timetable, args.From}, io.Err))
        return *status;

    TDokument doc;
    if (!args.From.empty() && !LoadPlanForCli(doc, args.From, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;
    // Counted now, before the timetable is loaded into the same document; without --from the
    // document is the start-up model.
    const int oldBans = CountBans(doc.Dyzurowanie.Dyzury);

    NewPlanRebuild wizard;
    wizard.Reset();
    // The old shape is captured before the timetable load, because OfferRescue runs on the
    // document after that load.
    wizard.CaptureOldShape(doc.Szkola, doc.Dyzurowanie);
    if (!LoadPlanForCli(doc, args.Timetable, TimetableFile, io.Err))
        return CliStatus::FileFailed;
    wizard.Created = true;
    wizard.OfferRescue(doc.Szkola, doc.Dyzurowanie);
    if (keep) {
        RescueOffer& offer = wizard.Offer;
        // A box the offer disables stays unticked even if --keep names it, and boxes that are not
        // named are cleared.
        offer.MomentNames.Ticked = offer.MomentNames.Enabled && keep->Moments;
        offer.Areas.Ticked = offer.Areas.Enabled && keep->Areas;
        offer.Limits.Ticked = offer.Limits.Enabled && keep->Limits;
        offer.Plan.Ticked = offer.Plan.Enabled && keep->Plan;
    }
    // The warning is taken from the wizard before Rebuild runs.
    const std::string warning = PositionMismatchWarning(wizard);
    wizard.Rebuild(doc.Szkola, doc.Dyzurowanie);
    if (!SavePlanForCli(doc, args.Output.Path, io.Err))
        return CliStatus::FileFailed;

    io.Out << "Ocalone dane:\n";
    PrintBox(io.Out, "Brzmienia momentów dyżurowania?", wizard.Offer.MomentNames);
    PrintBox(io.Out, "Listę rejonów?", wizard.Offer.Areas);
    PrintBox(io.Out, "Limity dyżurowania?", wizard.Offer.Limits);
    PrintBox(io.Out, "Plan dyżurów?", wizard.Offer.Plan);
    // The ban note and the position warning concern old data, so both appear only with --from.
    if (!args.From.empty()) {
        // The rebuild drops every entry ban, whatever is ticked.
        io.Out << "Zakazy wpisu nie przechodzą do nowego planu";
        if (oldBans > 0)
            io.Out << ": " << Counted(oldBans, {"komórka", "komórki", "komórek"}) << " z zakazem w starym planie";
        io.Out << ".\n";
    }
    if (!warning.empty() && !args.From.empty())
        io.Out << warning << '\n';
    io.Out << "Zapisano „" << args.Output.Path << "”: " << Counted(doc.Dyzurowanie.MomentCount(), MomentNoun) << ", "
           << Counted(doc.Dyzurowanie.AreaCount(), AreaNoun) << ".\n";
    return CliStatus::Ok;
}

} // namespace

CliCommand AddNewCommand(CLI::App& app)
{
    auto args = std::make_shared<NewArgs>();
    CLI::App* command = AddCommand(app, "new",
        "Nowy plan dyżurów z pliku planu lekcji (kreator bez okien): dane starego planu są ocalane, o ile pasują "
        "do nowego tygodnia. Zakazy wpisu nie przechodzą nigdy.");
    AddFileArgument(command, args->Timetable, "plik planu lekcji (.lkt)");
    AddOutputOptions(command, args->Output, true);
    command->add_option("--from", args->From, "stary plan dyżurów, z którego ocalić dane (domyślnie żaden)")
        ->type_name(CliWords::File);
    CLI::Option* keep = command->add_option("--keep", args->Keep,
        "co ocalić ze starego planu (z --from): momenty, rejony, limity, plan, oddzielone przecinkami "
        "(bez tej opcji jak w kreatorze: wszystko, co pasuje)")
                            ->type_name(CliWords::List);
    return {command, [args, keep](CliStreams& io) {
                // Whether --keep was given is read from the option itself, so an empty --keep ""
                // still counts and clears every box.
                args->KeepGiven = keep->count() > 0;
                return RunNew(*args, io);
            }};
}
