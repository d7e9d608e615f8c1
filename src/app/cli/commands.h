#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The commands of kordat-cli, parsed. Each returns an exit status (CliStatus).

struct ConvertArgs {
    std::string In;
    std::string Out;
};
int RunConvert(const ConvertArgs& args, std::ostream& out);

// The boxes of the new-plan wizard's rescue offer, by their names in --keep.
struct KeepBoxes {
    bool Moments = false;
    bool Areas = false;
    bool Limits = false;
    bool Plan = false;
};

struct NewArgs {
    std::string Timetable;
    std::string Out;
    std::string From; // empty: the model the program has at start
    std::optional<KeepBoxes> Keep; // none: the wizard's own ticks stand
};
int RunNew(const NewArgs& args, std::ostream& out);

// An inclusive range of areas or moments; none: the whole table.
struct IndexRange {
    int First = 0;
    int Last = 0;
};

struct FillArgs {
    std::string In;
    std::string Out;
    std::optional<IndexRange> Areas;
    std::optional<IndexRange> Moments;
};
int RunFill(const FillArgs& args, std::ostream& out);

struct CandidatesArgs {
    std::string In;
    int Area = 0;
    int Moment = 0;
    bool ListMode = false;
    int SortKey = 2; // RankKey
};
int RunCandidates(const CandidatesArgs& args, std::ostream& out, std::ostream& err);

struct InfoArgs {
    std::string File;
    bool Timetable = false;
};
int RunInfo(const InfoArgs& args, std::ostream& out);

// "A0:A1" → {A0, A1}; none for anything else (negative numbers, last before first).
std::optional<IndexRange> ParseIndexRange(const std::string& text);
// "moments,areas" → the boxes; none for an unknown name.
std::optional<KeepBoxes> ParseKeepList(const std::string& text);
