#pragma once

#include "app/plan_texts.h"

#include <string>
#include <string_view>

// Text helpers of kordat-cli's output (UTF-8).

// Characters of a UTF-8 text, for aligning columns.
std::size_t Utf8Width(std::string_view text);
// The text padded with spaces to `width` characters, on the right or the left.
std::string PadRight(std::string_view text, std::size_t width);
std::string PadLeft(std::string_view text, std::size_t width);

// An OLE date as "1.09.2025 (poniedziałek)".
std::string DateText(double oleDate);

