#pragma once

#include "platform/color.h"

// The colour every coloured record of the model starts with (a pale yellow).
// On a duty cell a moment colour equal to it counts as no colour.
constexpr TColor DefaultColour = 0xA0F0F0;
