/*
 * Writes files for comparing a duty plan with changed timetables. It writes the sample duty plan
 * once, then one timetable per chosen change and, when there are several, one with all of them,
 * each made from a copy of the same generated school. RunChangePairs reads the command words,
 * ChangeTimetable applies the changes through ApplyTimetableChange with one seeded stream, and
 * WritePair writes each result and prints what changed.
 */
#include "schoolgen/change_pairs.h"

#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "model/safe_file.h"
#include "timetable_writer/timetable_writer.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

// The school comes by value, so the caller's copy stays unchanged; each change draws from the same
// stream in turn, so the order and the seed fix the result.
ChangedTimetable ChangeTimetable(TSzkola school, std::span<const TimetableChange> changes, std::uint64_t seed)
{
    ChangedTimetable changed;
    SeededRandom random(seed);
    for (TimetableChange change : changes)
        changed.Done.push_back(ApplyTimetableChange(school, change, random));
    changed.School = std::move(school);
    return changed;
}

namespace {

// Lists every change name after the usage line; 2 is the exit status for bad arguments.
int Usage()
{
    std::fprintf(stderr, "usage: kordat-gen changes [--seed N] [--change NAME]... [FOLDER]\nchanges:");
    for (TimetableChange c : AllTimetableChanges())
        std::fprintf(stderr, " %s", std::string(ChangeName(c)).c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

bool WriteFile(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes)
{
    if (!WriteFileSafely(target.string(), bytes)) {
        std::fprintf(stderr, "kordat-gen: cannot write %s\n", target.string().c_str());
        return false;
    }
    return true;
}

bool WritePair(const std::filesystem::path& target, const TSzkola& sample, std::span<const TimetableChange> changes,
    std::uint64_t seed)
{
    // Each call copies the unchanged sample and restarts the stream from seed, so a single-change
    // file does not depend on the files written before it.
    const ChangedTimetable changed = ChangeTimetable(sample, changes, seed);
    if (!WriteFile(target, TimetableFileOf(changed.School)))
        return false;
    std::printf("%s\n", target.string().c_str());
    for (const std::string& done : changed.Done)
        std::printf("  %s\n", done.c_str());
    return true;
}

} // namespace

int RunChangePairs(const std::vector<std::string>& args)
{
    std::uint64_t seed = 1;
    std::vector<TimetableChange> changes;
    std::filesystem::path folder = ".";
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A flag with no word after it falls to the branches below and ends in Usage.
        if ((arg == "--seed" || arg == "--change") && i + 1 < args.size()) {
            const std::string& value = args[++i];
            if (arg == "--seed") {
                // The whole word must be a decimal number that fits in 64 bits; "12x" or an
                // overflow gives Usage.
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
                if (ec != std::errc() || end != value.data() + value.size())
                    return Usage();
            } else if (const auto change = ChangeNamed(value)) {
                changes.push_back(*change);
            } else {
                return Usage();
            }
        } else if (!arg.empty() && arg[0] != '-' && !folderGiven) {
            folder = arg;
            folderGiven = true;
        } else {
            return Usage();
        }
    }
    if (changes.empty())
        changes.assign(AllTimetableChanges().begin(), AllTimetableChanges().end());

    // The school comes from its own fixed seed; --seed only steers the changes.
    const TSzkola sample = GenerateSchool(SampleSchoolSeed, SchoolSize::Standard());
    if (!WriteFile(folder / "stary.krd", SampleDutyPlanFile()))
        return 1;
    std::printf("%s\n", (folder / "stary.krd").string().c_str());
    for (TimetableChange change : changes) {
        const std::string name = "nowy-" + std::string(ChangeName(change)) + ".lkt";
        // The loop variable lives through the call, so a one-element span over it stays valid. A
        // change named twice writes its file twice.
        if (!WritePair(folder / name, sample, std::span(&change, 1), seed))
            return 1;
    }
    // With a single change the combined file would match that change's own file, so it is not
    // written.
    if (changes.size() > 1 && !WritePair(folder / "nowy-wszystkie.lkt", sample, changes, seed))
        return 1;
    return 0;
}
