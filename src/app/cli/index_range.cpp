/*
 * Parses command-line area and moment numbers and ranges, checks them against a table's size and
 * produces Polish messages for the user. RangeInTable chains the two steps: first ParseIndexRange,
 * which rests on ParseIndex, then RangeOutsideTable.
 */
#include "app/cli/index_range.h"

#include <charconv>

std::optional<int> ParseIndex(std::string_view text, std::string& problem)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no sign or spaces and stops at the first non-digit, so "", "3a" or " 3"
    // fail here as not a number. An overflow still consumes all the digits and is let through to
    // the next check.
    if (text.empty() || stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        problem = "„" + std::string(text) + "” nie jest liczbą";
        return std::nullopt;
    }
    // Values that are too large, and negative ones such as "-1", are reported as not being an
    // index counted from 0.
    if (ec == std::errc::result_out_of_range || value < 0) {
        problem = "„" + std::string(text) + "” nie jest numerem (numery zaczynają się od 0)";
        return std::nullopt;
    }
    return value;
}

std::optional<IndexRange> ParseIndexRange(std::string_view text, std::string& problem)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        const auto only = ParseIndex(text, problem);
        if (!only)
            return std::nullopt;
        return IndexRange{*only, *only};
    }
    const auto first = ParseIndex(text.substr(0, colon), problem);
    if (!first)
        return std::nullopt;
    // Everything after the first colon must be one number, so "2:3:4" fails here.
    const auto last = ParseIndex(text.substr(colon + 1), problem);
    if (!last)
        return std::nullopt;
    if (*last < *first) {
        problem = "zakres " + std::string(text) + " kończy się przed początkiem (OD nie może być większe niż DO)";
        return std::nullopt;
    }
    return IndexRange{*first, *last};
}

namespace {

std::string TableSize(int count, const PolishNoun& noun)
{
    if (count == 0)
        return "plan nie ma żadnego " + std::string(noun == AreaNoun ? "rejonu" : "momentu");
    std::string text = "plan ma " + Counted(count, noun);
    text += count == 1 ? " (numer 0)" : " (numery 0–" + std::to_string(count - 1) + ")";
    return text;
}

} // namespace

std::optional<std::string> RangeOutsideTable(const IndexRange& range, int count, std::string_view option,
                                             std::string_view given, const PolishNoun& noun)
{
    if (range.First >= 0 && range.Last < count)
        return std::nullopt;
    std::string text = std::string(option) + " " + std::string(given) + ": ";
    // With 7 items, "5:9" starts inside and is said to reach beyond the table, while "8:9" lies
    // wholly outside it.
    text += range.First < count ? "zakres sięga poza tabelę; " : "poza tabelą; ";
    return text + TableSize(count, noun);
}

std::optional<IndexRange> RangeInTable(std::string_view text, std::string_view option, int count,
                                       const PolishNoun& noun, std::string& problem)
{
    const std::optional<IndexRange> range = ParseIndexRange(text, problem);
    if (!range) {
        // The parse reason is prefixed with the option name, like the range messages.
        problem = std::string(option) + ": " + problem;
        return std::nullopt;
    }
    if (auto outside = RangeOutsideTable(*range, count, option, text, noun)) {
        problem = std::move(*outside);
        return std::nullopt;
    }
    return range;
}

std::optional<std::string> IndexOutsideTable(int index, int count, std::string_view option, const PolishNoun& noun)
{
    if (index >= 0 && index < count)
        return std::nullopt;
    return std::string(option) + " " + std::to_string(index) + ": poza tabelą; " + TableSize(count, noun);
}
