#pragma once

#include "schoolgen/duty_generator.h"
#include "schoolgen/school_size.h"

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

// A generated school as files: which school, how big, and its duty data.
struct SchoolRecipe {
    std::uint64_t Seed = SampleSchoolSeed;
    SchoolSize Size = SchoolSize::Standard();
    DutyShape Duty; // its Areas are the size's
};

// The bytes of a timetable file (kind 1) of the generated school, with the
// timetable program's own fields filled in.
std::vector<std::uint8_t> TimetableFileOf(const SchoolRecipe& school);
// The timetable file (kind 1) of any school, as the sample timetable is written.
std::vector<std::uint8_t> TimetableFileOf(const TSzkola& school);
// The bytes of a duty-plan file (kind 5): the same school with its duty data
// (GenerateDutyData) and every window as it is first created.
std::vector<std::uint8_t> DutyPlanFileOf(const SchoolRecipe& school);

// The sample's files: the standard school of SampleSchoolSeed.
inline std::vector<std::uint8_t> SampleTimetableFile()
{
    return TimetableFileOf(SchoolRecipe{});
}
inline std::vector<std::uint8_t> SampleDutyPlanFile()
{
    return DutyPlanFileOf(SchoolRecipe{});
}
