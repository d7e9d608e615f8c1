#pragma once

#include <cstdint>

// Every reference from one record to another is a position in one byte;
// NoIndex means none.
constexpr std::uint8_t NoIndex = 251;

// The number that stands for no slot of the week.
constexpr int NoSlot = 10000;
// No moment: moments are numbered as the slots they belong to.
constexpr int NoMoment = NoSlot;
