#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The sample school that ships beside the program.
constexpr std::uint64_t SampleSchoolSeed = 2022;
// The version byte of the sample timetable file: a recent timetable program.
constexpr std::int8_t SampleTimetableVersion = 100;
constexpr std::string_view SampleTimetableFileName = "Przyklad.lkt";
// The sample duty plan the program opens at start.
constexpr std::string_view SampleDutyPlanFileName = "Przyklad.krd";

// The bytes of the sample timetable file (kind 1): the standard school of
// SampleSchoolSeed, with the timetable program's own fields filled in.
std::vector<std::uint8_t> SampleTimetableFile();
// The bytes of the sample duty-plan file (kind 5): the same school with its
// duty data (GenerateDutyData) and every window as it is first created.
std::vector<std::uint8_t> SampleDutyPlanFile();
