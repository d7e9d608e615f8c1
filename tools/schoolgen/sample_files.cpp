#include "schoolgen/sample_files.h"

#include "schoolgen/school_generator.h"

#include "timetable_writer/timetable_writer.h"

std::vector<std::uint8_t> SampleTimetableFile()
{
    PlanLayout layout;
    layout.Kind = TimetableFile;
    layout.Version = SampleTimetableVersion;
    return WritePlanSectionsFile(GenerateSchool(SampleSchoolSeed, SchoolSize::Standard()), layout);
}
