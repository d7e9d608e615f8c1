#pragma once

#include "model/text.h"

#include <optional>
#include <string>
#include <string_view>

// Areas and moments on the command line: numbered from 0, one number or an
// inclusive range OD:DO. Every range is checked against the table before it is
// used, so no walk ever starts outside the table.

struct IndexRange {
    int First = 0;
    int Last = 0;
};

// One number from 0 ("3"); otherwise none, with the reason in `problem`.
std::optional<int> ParseIndex(std::string_view text, std::string& problem);
// "3" (a range of one) or "2:5"; otherwise none, with the reason in `problem`.
std::optional<IndexRange> ParseIndexRange(std::string_view text, std::string& problem);

// What a table counts, for messages.
inline constexpr PolishNoun AreaNoun{"rejon", "rejony", "rejonów"};
inline constexpr PolishNoun MomentNoun{"moment", "momenty", "momentów"};
inline constexpr PolishNoun TeacherNoun{"nauczyciel", "nauczycieli", "nauczycieli"};
inline constexpr PolishNoun RoomNoun{"sala", "sale", "sal"};

// Whether the whole range lies inside a table of `count` items; otherwise the
// reason, naming the option and the table's size ("--areas 0:100: plan ma
// 7 rejonów (numery 0–6)").
std::optional<std::string> RangeOutsideTable(const IndexRange& range, int count, std::string_view option,
                                             std::string_view given, const PolishNoun& noun);
// The range an option gives (`text`), parsed and checked against a table of
// `count` items; none, with the reason naming the option in `problem`, when it
// is malformed or does not lie inside the table.
std::optional<IndexRange> RangeInTable(std::string_view text, std::string_view option, int count,
                                       const PolishNoun& noun, std::string& problem);
// The same for one number.
std::optional<std::string> IndexOutsideTable(int index, int count, std::string_view option, const PolishNoun& noun);
