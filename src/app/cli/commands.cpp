/*
 * Runs duty-plan commands from parsed argument structs: each loads a document, works on it through
 * the duty classes, and then either saves it or prints to `out`. A failed load or save ends with
 * FileFailed, and no message is written here. ParseIndexRange and ParseKeepList turn option text
 * into an IndexRange and a KeepBoxes.
 */
#include "app/cli/commands.h"

#include "app/cli/cli.h"
#include "app/cli/plan_summary.h"
#include "app/dokument.h"
#include "duty/assignment.h"
#include "duty/evaluation.h"
#include "duty/new_plan.h"
#include "duty/selection_walk.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"

#include <charconv>
#include <ostream>
#include <sstream>

namespace {

bool LoadDutyPlan(TDokument& doc, const std::string& file)
{
    return doc.Load(file, DutyPlanFile, UnboundedDesktop());
}

std::optional<int> ParseIndex(std::string_view text)
{
    int value = 0;
    // The whole text must be digits: "12" gives 12, while "", "12a", "+3" and "-1" give none.
    // from_chars takes no plus sign, and the minus is refused by the check below.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

void PrintBox(std::ostream& out, const char* caption, const RescueBox& box)
{
    out << (box.Ticked ? "[x] " : "[ ] ") << caption << (box.Enabled ? "" : " (niedostępne)") << '\n';
}

} // namespace

std::optional<IndexRange> ParseIndexRange(const std::string& text)
{
    const auto colon = text.find(':');
    // Only the OD:DO form is read here, so "3" alone has no colon and gives none.
    if (colon == std::string::npos)
        return std::nullopt;
    const auto first = ParseIndex(std::string_view(text).substr(0, colon));
    const auto last = ParseIndex(std::string_view(text).substr(colon + 1));
    // "2:5" gives {2, 5}, while "5:2" and "1:2:3" give none; the last fails because "2:3" is not
    // one number.
    if (!first || !last || *last < *first)
        return std::nullopt;
    return IndexRange{*first, *last};
}

std::optional<KeepBoxes> ParseKeepList(const std::string& text)
{
    KeepBoxes boxes;
    std::stringstream items(text);
    // Empty items are skipped, so "moments,,plan" and an empty text both pass, the empty text with
    // every box off. A repeated name is harmless, but any other word fails the whole list.
    for (std::string item; std::getline(items, item, ',');) {
        if (item == "moments")
            boxes.Moments = true;
        else if (item == "areas")
            boxes.Areas = true;
        else if (item == "limits")
            boxes.Limits = true;
        else if (item == "plan")
            boxes.Plan = true;
        else if (!item.empty())
            return std::nullopt;
    }
    return boxes;
}

int RunConvert(const ConvertArgs& args, std::ostream& out)
{
    TDokument doc;
    if (!LoadDutyPlan(doc, args.In) || !doc.SavePlanFile(args.Out))
        return CliStatus::FileFailed;
    out << "Zapisano " << args.Out << " (wersja " << int(CurrentPlanVersion) << ").\n";
    return CliStatus::Ok;
}

int RunNew(const NewArgs& args, std::ostream& out)
{
    TDokument doc;
    // Without --from, the wizard starts from the document as it was constructed.
    if (!args.From.empty() && !LoadDutyPlan(doc, args.From))
        return CliStatus::FileFailed;

    NewPlanRebuild wizard;
    wizard.Reset();
    // The old shape is captured before the timetable is loaded into the same document, so it
    // describes the plan read from --from.
    wizard.CaptureOldShape(doc.Szkola, doc.Dyzurowanie);
    if (!doc.Load(args.Timetable, TimetableFile, UnboundedDesktop()))
        return CliStatus::FileFailed;
    wizard.Created = true;
    wizard.OfferRescue(doc.Szkola, doc.Dyzurowanie);
    if (args.Keep) {
        RescueOffer& offer = wizard.Offer;
        // A box is ticked only when it is both offered and asked for; without --keep, the ticks
        // that OfferRescue chose stay as they are.
        offer.MomentNames.Ticked = offer.MomentNames.Enabled && args.Keep->Moments;
        offer.Areas.Ticked = offer.Areas.Enabled && args.Keep->Areas;
        offer.Limits.Ticked = offer.Limits.Enabled && args.Keep->Limits;
        offer.Plan.Ticked = offer.Plan.Enabled && args.Keep->Plan;
    }
    out << "Ocalone dane:\n";
    PrintBox(out, "Brzmienia momentów dyżurowania?", wizard.Offer.MomentNames);
    PrintBox(out, "Listę rejonów?", wizard.Offer.Areas);
    PrintBox(out, "Limity dyżurowania?", wizard.Offer.Limits);
    PrintBox(out, "Plan dyżurów?", wizard.Offer.Plan);

    wizard.Rebuild(doc.Szkola, doc.Dyzurowanie);
    if (!doc.SavePlanFile(args.Out))
        return CliStatus::FileFailed;
    out << "Zapisano " << args.Out << ": " << doc.Dyzurowanie.MomentCount() << " momentów, "
        << doc.Dyzurowanie.AreaCount() << " rejonów.\n";
    return CliStatus::Ok;
}

int RunFill(const FillArgs& args, std::ostream& out)
{
    TDokument doc;
    if (!LoadDutyPlan(doc, args.In))
        return CliStatus::FileFailed;
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    // Without a range the whole table is filled: a table with 10 columns gives areas 0 to 9.
    const IndexRange areas = args.Areas.value_or(IndexRange{0, table.TableColumns() - 1});
    const IndexRange moments = args.Moments.value_or(IndexRange{0, table.TableRows() - 1});

    DutyAssignment assignment(doc.Szkola, doc.Dyzurowanie);
    int filled = 0;
    // The fill reports each changed cell through this callback, and that is how the printed count
    // is made.
    assignment.CellChanged = [&filled](int, int) { ++filled; };
    RectangleWalk walk(areas.First, areas.Last, moments.First, moments.Last);
    TeacherLoad load;
    if (assignment.FillAutomatically(false, walk, load))
        doc.Ogolne().Modified = 1;
    // The plan is saved even when nothing was filled.
    if (!doc.SavePlanFile(args.Out))
        return CliStatus::FileFailed;
    out << "Wypełniono komórek: " << filled << '\n';
    return CliStatus::Ok;
}

int RunCandidates(const CandidatesArgs& args, std::ostream& out, std::ostream& err)
{
    TDokument doc;
    if (!LoadDutyPlan(doc, args.In))
        return CliStatus::FileFailed;
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    // A cell outside the table is a usage error, reported together with the table's size.
    if (args.Area >= table.TableColumns() || args.Moment >= table.TableRows()) {
        err << "kordat-cli: nie ma komórki (rejon " << args.Area << ", moment " << args.Moment << "); plan ma "
            << table.TableColumns() << " rejonów i " << table.TableRows() << " momentów.\n";
        return CliStatus::Usage;
    }
    // Candidates are evaluated only on a plan whose moments and table fit the timetable's week.
    if (!DutyDataFits(doc.Szkola, doc.Dyzurowanie)) {
        err << "kordat-cli: momenty i plan dyżurów nie pasują do tygodnia planu lekcji.\n";
        return CliStatus::FileFailed;
    }
    TListaWariantow list;
    TeacherLoad load;
    EvaluateCell(doc.Szkola, doc.Dyzurowanie, args.Area, args.Moment,
                 args.ListMode ? EvaluationMode::List : EvaluationMode::Automatic, list, load);
    list.Rank(args.SortKey);
    for (const TPozycjaListy& e : list.Entries) {
        // Prints one tab-separated line per ranked candidate: teacher number, strength, reason
        // code and weak flag, then the teacher and reason texts converted from CP1250 to UTF-8.
        out << int(e.Teacher) << '\t' << e.Strength << '\t' << e.Reason << '\t' << int(e.Weak) << '\t'
            << Cp1250ToUtf8(VariantTeacherText(doc.Szkola, e)) << '\t' << Cp1250ToUtf8(ReasonText(e.Reason)) << '\n';
    }
    return CliStatus::Ok;
}

int RunInfo(const InfoArgs& args, std::ostream& out)
{
    TDokument doc;
    // The flag decides which kind of plan file the one path is read as.
    const int kind = args.Timetable ? TimetableFile : DutyPlanFile;
    if (!doc.Load(args.File, kind, UnboundedDesktop()))
        return CliStatus::FileFailed;
    PrintPlanSummary(doc, kind, args.File, out);
    return CliStatus::Ok;
}
