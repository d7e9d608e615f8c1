// kordat-gen: writes the sample files that ship beside the program.
//
//   kordat-gen [FOLDER]            writes FOLDER/Przyklad.lkt and FOLDER/Przyklad.krd
//                                  (default: the current folder)
//   kordat-gen --summary [FOLDER]  also prints the school's counts and teachers' loads
//   kordat-gen changes [--seed N] [--change NAME]... [FOLDER]
//                                  the sample plan and new timetables after changes
//                                  a school makes (change_pairs.h)
#include "schoolgen/change_pairs.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "model/cp1250.h"
#include "model/safe_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void PrintSummary(TSzkola& school)
{
    std::printf("days %d, slots %d, teachers %d, classes %d, rooms %d, subjects %d\n", school.Dni.DayCount(),
                school.Dni.SlotCount(), school.TeacherCount(), school.ClassCount(), school.RoomCount(), school.SubjectCount());
    for (int t = 0; t < school.TeacherCount(); ++t)
        std::printf("%3d  %-32s %2d lessons\n", t, Cp1250ToUtf8(TeacherLabel(school.Nauczle[static_cast<std::size_t>(t)])).c_str(),
                    school.TeacherWeeklyHours(t, true));
}

bool Write(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes)
{
    if (const FileWriteResult written = WriteFileSafely(target.string(), bytes); !written) {
        std::fprintf(stderr, "kordat-gen: cannot write %s: %s\n", target.string().c_str(),
                     WriteProblemText(written).c_str());
        return false;
    }
    std::printf("%s\n", target.string().c_str());
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: kordat-gen [--summary] [FOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "changes") {
        try {
            return RunChangePairs(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kordat-gen: %s\n", e.what());
            return 1;
        }
    }
    bool summary = false;
    std::filesystem::path folder = ".";
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--summary")
            summary = true;
        else if (!arg.empty() && arg[0] != '-' && !folderGiven) {
            folder = arg;
            folderGiven = true;
        } else
            return Usage();
    }
    try {
        if (!Write(folder / SampleTimetableFileName, SampleTimetableFile())
            || !Write(folder / SampleDutyPlanFileName, SampleDutyPlanFile()))
            return 1;
        if (summary) {
            TSzkola school = GenerateSchool(SampleSchoolSeed, SchoolSize::Standard());
            PrintSummary(school);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kordat-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
