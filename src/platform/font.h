#pragma once

#include "platform/color.h"

#include <cstdint>
#include <string>

// A font as the plan file's layout records describe it. The face name is kept
// as stored (Windows-1250 bytes); the Qt layer substitutes an installed face.
struct TFont {
    std::string Name = "MS Sans Serif";
    std::int32_t Size = 8; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TColor Color = clWindowText;
    std::uint8_t Charset = 1; // DEFAULT_CHARSET

    bool operator==(const TFont&) const = default;
};

constexpr std::uint8_t EastEuropeCharset = 238;
