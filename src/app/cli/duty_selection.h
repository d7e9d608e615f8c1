#pragma once

#include "app/cli/command.h"
#include "app/cli/index_range.h"
#include "duty/selection_walk.h"

#include <iosfwd>
#include <optional>
#include <string>

class TDokument;

// The cells a duty command works on: --areas and --moments, each a number or
// an inclusive range OD:DO from 0; the whole table without them. Shared by
// advise, diagnose, fill and optimise.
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

    // The selected cells, area by area.
    RectangleWalk Walk() const;
};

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

// The plan those commands work on and its selected cells, read the one way
// they all need: `path` must be a duty plan whose moments and table match
// its week (candidates are evaluated on it), and the ranges must fit its
// table. CliStatus::Ok with `doc` and `cells` set; else the status to end
// with (FileFailed for the file, Usage for a range), the reason said on `err`.
int LoadSelectedDutyCells(const std::string& path, const DutySelectionArgs& args, TDokument& doc,
                          DutySelection& cells, std::ostream& err);
