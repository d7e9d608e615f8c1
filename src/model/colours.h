#pragma once

#include "platform/color.h"

// The colour every coloured record of the model starts with (a pale yellow).
// On a duty cell a moment colour equal to it counts as no colour.
constexpr TColor DefaultColour = 0xA0F0F0;

// Every reference from one record to another is a position in one byte;
// NoIndex means none.
constexpr std::uint8_t NoIndex = 251;

// The number that stands for no slot and no moment.
constexpr int NoSlot = 10000;
