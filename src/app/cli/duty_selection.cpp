/*
 * Shared option handling for the duty commands. The --areas and --moments options keep their CLI11
 * option pointers, so an absent option can be told from a given one. LoadSelectedDutyCells loads
 * the plan, checks that it fits its week, and turns the ranges into a DutySelection. The
 * --time-limit text is turned into seconds. Every problem is written to the error stream in
 * Polish.
 */
#include "app/cli/duty_selection.h"

#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/dokument.h"
#include "model/plan_kind.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

void AddDutySelectionOptions(CLI::App* command, DutySelectionArgs& args)
{
    // The option pointers are kept so that LoadSelectedDutyCells can ask whether the option
    // appeared at all, not just read its text.
    args.Areas = command->add_option("--areas", args.AreasText,
                                     "rejony: numer albo zakres OD:DO włącznie, numerowane od 0 (domyślnie wszystkie)")
                     ->type_name(CliWords::Range);
    args.Moments = command->add_option("--moments", args.MomentsText,
                                       "momenty: numer albo zakres OD:DO włącznie, numerowane od 0 (domyślnie wszystkie)")
                       ->type_name(CliWords::Range);
}

RectangleWalk DutySelection::Walk() const { return RectangleWalk(Areas.First, Areas.Last, Moments.First, Moments.Last); }

namespace {

constexpr double LongestSearch = 86400; // seconds: a day

// Seconds, "2.5" or "2,5"; none with the reason in `problem`.
std::optional<double> ParseSeconds(std::string text, std::string& problem)
{
    // The text as typed is kept for the message, before its commas are turned into dots.
    const std::string given = text;
    for (char& c : text) {
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", which the finiteness check refuses; "2,5" has become
    // "2.5" by now and gives 2.5.
    if (text.empty() || stop != end || ec != std::errc() || !std::isfinite(value)) {
        problem = "„" + given + "” nie jest liczbą sekund";
        return std::nullopt;
    }
    // The range is open below and closed above: "0" fails, "86400" passes and "86400.5" fails.
    if (value <= 0 || value > LongestSearch) {
        problem = "„" + given + "”: czas musi być większy od 0 i nie większy niż 86400 sekund (doba)";
        return std::nullopt;
    }
    return value;
}

} // namespace

void AddTimeLimitOption(CLI::App* command, SearchTimeArgs& args, const std::string& after)
{
    command->add_option("--time-limit", args.Text, "najdłuższy czas szukania w sekundach (domyślnie 60); " + after)
        ->type_name("SEKUNDY");
}

std::optional<double> SearchSeconds(const SearchTimeArgs& args, std::ostream& err)
{
    std::string problem;
    const std::optional<double> seconds = ParseSeconds(args.Text, problem);
    // The usage message is written here and the status it returns is dropped, so the empty result
    // is all the caller gets.
    if (!seconds)
        UsageError(err, "--time-limit " + problem);
    return seconds;
}

namespace {

// The option's range checked against the table, or the whole table when the
// option was not given (`given` none). Says why and returns none when it does
// not fit.
std::optional<IndexRange> TableRange(const std::optional<std::string>& given, const char* option, int count,
                                     const PolishNoun& noun, std::ostream& err)
{
    // No option means the whole table: a count of 12 gives the range 0:11.
    if (!given)
        return IndexRange{0, count - 1};
    std::string problem;
    const std::optional<IndexRange> range = RangeInTable(*given, option, count, noun, problem);
    if (!range)
        UsageError(err, problem);
    return range;
}

} // namespace

int LoadSelectedDutyCells(const std::string& path, const DutySelectionArgs& args, TDokument& doc,
                          DutySelection& cells, std::ostream& err)
{
    if (!LoadPlanForCli(doc, path, DutyPlanFile, err))
        return CliStatus::FileFailed;
    // The fit is checked before the ranges, so a plan that does not fit its week is a file failure
    // even when a range is also wrong.
    if (!DutyDataFits(doc.Szkola, doc.Dyzurowanie)) {
        ReportFileError(err, PlanFileRole(DutyPlanFile), path, "momenty i plan dyżurów nie pasują do tygodnia planu lekcji");
        return CliStatus::FileFailed;
    }
    const auto given = [](const CLI::Option* option, const std::string& text) {
        // A null option pointer counts as not given.
        return option && option->count() > 0 ? std::optional<std::string>(text) : std::nullopt;
    };
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    // Areas are checked before moments, so only the first bad range is reported.
    const auto areas = TableRange(given(args.Areas, args.AreasText), "--areas", table.TableColumns(), AreaNoun, err);
    if (!areas)
        return CliStatus::Usage;
    const auto moments = TableRange(given(args.Moments, args.MomentsText), "--moments", table.TableRows(), MomentNoun, err);
    if (!moments)
        return CliStatus::Usage;
    cells = DutySelection{*areas, *moments};
    return CliStatus::Ok;
}
