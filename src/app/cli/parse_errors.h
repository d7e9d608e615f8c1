#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

// The argument parser's errors and the words it could not place, told in
// Polish. The parser's messages are recognised by their whole form and only
// the names they quote are carried over, so the user's own text is never
// rewritten.

// The Polish message of a parse error of `command` (the parser where it arose).
std::string PolishParseError(const CLI::ParseError& error, const CLI::App& command);

// The name in `names` closest to `word` (edit distance), or an empty text when
// none is near enough to be a likely typing slip.
std::string ClosestName(std::string_view word, const std::vector<std::string>& names);

// The message for words left over after parsing `command` (the first decides):
// an unknown option with the closest one suggested, or an unexpected argument.
std::string LeftoverMessage(const std::vector<std::string>& leftovers, const CLI::App& command);

// Every long option name of a command, "--" included.
std::vector<std::string> OptionNames(const CLI::App& command);
