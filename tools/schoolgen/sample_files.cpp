/*
 * Turns a school, or a recipe whose seed and size regenerate it, into file bytes. A timetable file
 * is written with SampleTimetableVersion; a duty plan adds generated duty data to the regenerated
 * school and saves the whole document.
 */
#include "schoolgen/sample_files.h"

#include "schoolgen/school_generator.h"

#include "app/dokument.h"

#include "timetable_writer/timetable_writer.h"

std::vector<std::uint8_t> TimetableFileOf(const TSzkola& school)
{
    PlanLayout layout;
    layout.Kind = TimetableFile;
    layout.Version = SampleTimetableVersion;
    return WritePlanSectionsFile(school, layout);
}

std::vector<std::uint8_t> TimetableFileOf(const SchoolRecipe& school)
{
    return TimetableFileOf(GenerateSchool(school.Seed, school.Size));
}

std::vector<std::uint8_t> DutyPlanFileOf(const SchoolRecipe& school)
{
    TDokument plan;
    plan.Szkola = GenerateSchool(school.Seed, school.Size);
    DutyShape shape = school.Duty;
    // The areas always come from the size, overriding whatever the recipe's Duty held.
    shape.Areas = school.Size.Areas;
    GenerateDutyData(school.Seed, plan.Szkola, plan.Dyzurowanie, shape);
    return plan.SaveBytes();
}
