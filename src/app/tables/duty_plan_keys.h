#pragma once

#include "platform/input.h"

#include <cstdint>

// What a key does in the duty plan window, decided without a toolkit from the
// key's Windows code, the modifiers held and the character it types.
//
// Only keys without Ctrl and Alt act on the table, so a shortcut (Ctrl+S,
// Ctrl+Z, Ctrl+Y, Alt+letter) never bans or enters anyone. A typed letter
// opens the choice list filtered to its capital, Polish letters included
// ("ś" filters to "Ś", not "S"). Only the plain letter Z bans: "ż", which
// shares its key, is a letter like the others. AltGr arrives as Ctrl+Alt on
// some systems; with it only a Polish letter it types counts.
enum class DutyPlanKeyAction : std::uint8_t { None, EnterByHand, Delete, Ban };

struct DutyPlanKeyCommand {
    DutyPlanKeyAction Action = DutyPlanKeyAction::None;
    // For EnterByHand: the Windows-1250 capital that filters the choice list.
    char Letter = 0;

    bool operator==(const DutyPlanKeyCommand&) const = default;
};

// `typed` is the first character the key types (0 for none).
DutyPlanKeyCommand DutyPlanKeyCommandOf(std::uint16_t key, TShiftState shift, char32_t typed);
