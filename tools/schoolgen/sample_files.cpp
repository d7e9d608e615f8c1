#include "schoolgen/sample_files.h"

#include "schoolgen/duty_generator.h"
#include "schoolgen/school_generator.h"

#include "app/dokument.h"

#include "timetable_writer/timetable_writer.h"

std::vector<std::uint8_t> SampleTimetableFile()
{
    PlanLayout layout;
    layout.Kind = TimetableFile;
    layout.Version = SampleTimetableVersion;
    return WritePlanSectionsFile(GenerateSchool(SampleSchoolSeed, SchoolSize::Standard()), layout);
}

std::vector<std::uint8_t> SampleDutyPlanFile()
{
    const SchoolSize size = SchoolSize::Standard();
    TDokument plan;
    plan.Szkola = GenerateSchool(SampleSchoolSeed, size);
    GenerateDutyData(SampleSchoolSeed, plan.Szkola, plan.Dyzurowanie, size.Areas);
    return plan.SaveBytes();
}
