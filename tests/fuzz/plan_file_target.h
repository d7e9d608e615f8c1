#pragma once

#include <cstddef>
#include <cstdint>

// Loads the bytes as a timetable file and as a duty-plan file into fresh
// documents, and saves what loads; errors go nowhere. Shared by the fuzzer
// and the regression test of the inputs it found.
void LoadAsEveryKind(const std::uint8_t* data, std::size_t size);
