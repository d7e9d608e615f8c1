#pragma once

#include <cstddef>
#include <cstdint>

// Fuzz targets for the inputs a user hands the program besides plan files.
// Each checks the plan's invariants afterwards and aborts on a violation, so
// the fuzzer reports it as a crash with the input that caused it. Shared by
// the fuzzers and the regression test of their corpora.

// The first byte ticks the new-plan wizard's rescue boxes; the rest is read
// as a timetable file over the sample plan through "Wskaż", then the wizard
// closes and rebuilds. A file that does not load leaves the plan unchanged.
void RebuildOverTimetable(const std::uint8_t* data, std::size_t size);

// The first three bytes pick the editor (moments, areas, limits) and the
// cursor cell; the rest is pasted there as Windows-1250 spreadsheet text.
void PasteIntoEditor(const std::uint8_t* data, std::size_t size);
