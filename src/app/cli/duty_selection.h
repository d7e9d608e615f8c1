#pragma once

#include "app/cli/command.h"
#include "app/cli/index_range.h"

#include <iosfwd>
#include <optional>
#include <string>

class TDokument;

// The cells a duty command works on: --areas and --moments, each a number or
// an inclusive range OD:DO from 0; the whole table without them. Shared by
// fill, optimise and diagnose.
struct DutySelectionArgs {
    std::string AreasText;
    std::string MomentsText;
    CLI::Option* Areas = nullptr;
    CLI::Option* Moments = nullptr;
};
void AddDutySelectionOptions(CLI::App* command, DutySelectionArgs& args);

struct DutySelection {
    IndexRange Areas;
    IndexRange Moments;
};
// Both ranges of a loaded plan; none, with the reason said, when one does not fit.
std::optional<DutySelection> SelectedCells(const DutySelectionArgs& args, const TDokument& doc, std::ostream& err);

// How long a search may take: --time-limit SEKUNDY, "2.5" or "2,5", more
// than 0 and at most a day; 60 without it. Shared by optimise and advise;
// `after` says what happens when the time is up.
struct SearchTimeArgs {
    std::string Text = "60";
};
void AddTimeLimitOption(CLI::App* command, SearchTimeArgs& args, const std::string& after);
// The seconds given; none, with the usage error said on `err`, when they are
// not a time.
std::optional<double> SearchSeconds(const SearchTimeArgs& args, std::ostream& err);

// Loads a duty plan whose moments and table match its week, as every command
// that evaluates candidates needs; a failure is described on `err`.
bool LoadFittingDutyPlan(TDokument& doc, const std::string& path, std::ostream& err);
