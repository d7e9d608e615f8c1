/*
 * Turns the argument parser's English errors into Polish messages. PolishParseError picks a case
 * by the error's dynamic type, then matches the whole message against a fixed pattern and carries
 * over only the captured name; a message that matches no pattern gets a general Polish text. For
 * words left after parsing, LeftoverMessage suggests the nearest long option, which ClosestName
 * finds by edit distance over the names from OptionNames.
 */
#include "app/cli/parse_errors.h"

#include <algorithm>
#include <regex>

namespace {

// Levenshtein distance kept in one row: before the pass for a's i-th character, row[j] holds the
// distance between a's first i-1 characters and b's first j. It compares bytes, so a multi-byte
// UTF-8 letter counts as several characters. Example: "raport" against "report" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j-1, the substitution source, before that cell is
        // overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Takes the cheapest of deletion, insertion, and substitution (free when the bytes
            // match).
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string Quoted(std::string_view text)
{
    return "„" + std::string(text) + "”";
}

// How an option or argument is named to the user: "-o/--output (plik
// wynikowy)", "PLIK (plik planu dyżurów)".
std::string Described(const std::string& name, const CLI::App& command)
{
    // A name that the command does not know is returned unchanged.
    const CLI::Option* option = command.get_option_no_throw(name);
    if (option == nullptr)
        return name;
    const std::string description = option->get_description();
    // A positional argument is shown by its own name, an option by its joined name list, with
    // commas turned into slashes: "-o,--output" becomes "-o/--output".
    std::string shown = option->get_positional() ? option->get_name(true, false) : option->get_name(false, true);
    std::replace(shown.begin(), shown.end(), ',', '/');
    std::string text = (option->get_positional() ? "argumentu " : "opcji ") + shown;
    if (!description.empty())
        text += " (" + description + ")";
    return text;
}

} // namespace

std::string PolishParseError(const CLI::ParseError& error, const CLI::App& command)
{
    const std::string message = error.what();
    std::smatch m;
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        // regex_match must cover the whole message, so a message in any other form falls through
        // to the general text.
        if (std::regex_match(message, m, std::regex(R"((\S+) is required)")))
            return "brakuje " + Described(m[1], command);
        return "brakuje wymaganego argumentu";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // Two mismatch forms are recognised: an option given without its value, and an option
        // given more often than it allows.
        if (std::regex_match(message, m, std::regex(R"((\S+): \d+ required \S+ missing)")))
            return "opcja " + std::string(m[1]) + " wymaga wartości";
        if (std::regex_match(message, m, std::regex(R"((\S+): At Most \d+ required but received \d+)")))
            return "opcja " + std::string(m[1]) + " podana więcej niż raz";
        return "zła liczba wartości opcji";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Both forms describe a flag that was given a value.
        if (std::regex_match(message, m, std::regex(R"((\S+): (too many inputs for a flag|Should be true/false or a number))")))
            return "opcja " + std::string(m[1]) + " nie przyjmuje wartości";
        return "niepoprawna wartość opcji";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr)
        return "nieoczekiwane argumenty";
    return "niezrozumiałe wywołanie";
}

std::string ClosestName(std::string_view word, const std::vector<std::string>& names)
{
    // On a tie the earlier name wins, because only a strictly smaller distance replaces the best
    // one. An empty names list leaves best empty, so an empty text is returned.
    std::string best;
    std::size_t bestDistance = std::string::npos;
    for (const std::string& name : names) {
        const std::size_t d = EditDistance(word, name);
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    // Half the word may be wrong: "raport" is "report", "xyz" is nothing.
    if (best.empty() || bestDistance > std::max<std::size_t>(1, word.size() / 2))
        return {};
    return best;
}

std::vector<std::string> OptionNames(const CLI::App& command)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
        // The long names come back without dashes, so "--" is prepended to make them comparable
        // with what the user typed.
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
    }
    return names;
}

std::string LeftoverMessage(const std::vector<std::string>& leftovers, const CLI::App& command)
{
    // Expects at least one leftover word. Only the first leftover word is examined.
    const std::string& first = leftovers.front();
    // A word of two or more characters that starts with '-' is treated as an option, and anything
    // from '=' on is dropped before matching: "--raport=x" is looked up as "--raport". A lone "-"
    // counts as an unexpected argument.
    if (first.size() > 1 && first[0] == '-') {
        const std::string name = first.substr(0, first.find('='));
        std::string text = "nieznana opcja " + Quoted(name);
        if (const std::string near = ClosestName(name, OptionNames(command)); !near.empty())
            text += "; czy chodziło o " + near + "?";
        return text;
    }
    return "nieoczekiwany argument " + Quoted(first);
}
