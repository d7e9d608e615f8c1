#include "plan_file_target.h"

#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/szkola.h"

#include <vector>

namespace {

// Built once: reading the real environment for every input would slow the fuzzer.
const TSzkola& FreshSchool()
{
    static const TSzkola school(TOgolne(TParametryUruchomieniowe({}, RunEnvironment{})));
    return school;
}

} // namespace

void LoadAsEveryKind(const std::uint8_t* data, std::size_t size)
{
    for (int kind : {TimetableFile, DutyPlanFile}) {
        TSzkola school = FreshSchool();
        PlanFileReaders readers;
        school.AddSectionReaders(readers);
        LoadPlanBytes(std::vector<std::uint8_t>(data, data + size), kind, school.Ogolne, readers);
    }
}
