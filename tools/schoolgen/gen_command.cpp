/*
 * Parses kordat-gen's arguments into a GenArgs and writes the timetable and duty plan bytes built
 * from its recipe into the chosen folder, optionally printing a summary. A first argument
 * "changes" hands the rest to RunChangePairs instead. Parse reports bad command lines with
 * UsageError, which RunKordatGen turns into status 2, while write failures and other exceptions
 * give 1. The summary rebuilds the school and duty data from the same seed and size rather than
 * reading the written files back.
 */
#include "schoolgen/gen_command.h"

#include "schoolgen/change_pairs.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "duty/dyzurowanie.h"
#include "model/cp1250.h"
#include "model/safe_file.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

// The parsed command line; School carries the seed, size and duty shape that TimetableFileOf and
// DutyPlanFileOf turn into bytes.
struct GenArgs {
    SchoolRecipe School;
    std::filesystem::path Folder = ".";
    std::string Name; // of the files, without the extension; the sample's by default
    bool Summary = false;
    bool Help = false;
};

// A distinct type so RunKordatGen can tell command-line faults (status 2) from every other
// std::exception (status 1).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// from_chars accepts a leading '-' for signed types but never '+' or spaces, so "+5" and " 5" are
// rejected, and "-1" fails for std::uint64_t.
template <class T>
T Number(const std::string& option, const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // stop != end rejects trailing text, as in "12x", which stops at 'x'; a value too large for T
    // gives result_out_of_range and is rejected too.
    if (text.empty() || stop != end || ec != std::errc())
        throw UsageError(option + ": \"" + text + "\" is not a whole number");
    return value;
}

// Only the exact lowercase words match; "Tight" is an error.
LimitTightness Tightness(const std::string& text)
{
    if (text == "loose")
        return LimitTightness::Loose;
    if (text == "normal")
        return LimitTightness::Normal;
    if (text == "tight")
        return LimitTightness::Tight;
    throw UsageError("--limits: \"" + text + "\" is none of loose, normal, tight");
}

// Options may repeat and the last one wins; the first argument not starting with '-' is the
// folder, and any later one is an unknown argument.
GenArgs Parse(const std::vector<std::string>& args)
{
    GenArgs parsed;
    SchoolSize& size = parsed.School.Size;
    // Kept apart from size because their defaults depend on the final teacher and class counts,
    // which may come later on the line.
    std::optional<int> partTimers, withoutLessons, rooms;
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, advancing i so the loop skips it;
        // "--name --summary" names the files "--summary".
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h")
            parsed.Help = true;
        else if (arg == "--summary")
            parsed.Summary = true;
        else if (arg == "--teachers")
            size.Teachers = Number<int>(arg, value());
        else if (arg == "--classes")
            size.Classes = Number<int>(arg, value());
        else if (arg == "--rooms")
            rooms = Number<int>(arg, value());
        else if (arg == "--areas")
            size.Areas = Number<int>(arg, value());
        else if (arg == "--days")
            size.Days = Number<int>(arg, value());
        else if (arg == "--hours") {
            const std::string& text = value();
            // "8:9" gives MinHours 8 and MaxHours 9; "8" gives both 8; ":9" leaves an empty first
            // part, which Number rejects.
            const std::size_t colon = text.find(':');
            size.MinHours = Number<int>(arg, text.substr(0, colon));
            size.MaxHours = colon == std::string::npos ? size.MinHours : Number<int>(arg, text.substr(colon + 1));
        } else if (arg == "--part-timers")
            partTimers = Number<int>(arg, value());
        else if (arg == "--without-lessons")
            withoutLessons = Number<int>(arg, value());
        else if (arg == "--seed")
            parsed.School.Seed = Number<std::uint64_t>(arg, value());
        else if (arg == "--limits")
            parsed.School.Duty.Limits = Tightness(value());
        else if (arg == "--filled-days")
            parsed.School.Duty.FilledDays = Number<int>(arg, value());
        else if (arg == "--name") {
            parsed.Name = value();
            // Only '/' is looked for; the name is joined to the folder when the files are written.
            if (parsed.Name.empty() || parsed.Name.find('/') != std::string::npos)
                throw UsageError("--name: a file name without a folder is needed");
        } else if (!arg.empty() && arg[0] != '-' && !folderGiven) {
            parsed.Folder = arg;
            folderGiven = true;
        } else
            throw UsageError("unknown argument \"" + arg + "\"");
    }
    // Unless given, the staff and the rooms keep the sample's shape.
    const SchoolSize shaped = SchoolSize::LikeTheSample(size.Teachers, size.Classes);
    size.PartTimers = partTimers.value_or(shaped.PartTimers);
    size.WithoutLessons = withoutLessons.value_or(shaped.WithoutLessons);
    size.Rooms = rooms.value_or(shaped.Rooms);
    // FilledDays lives in the duty shape, not in SchoolSize, so Validate does not check it and it
    // is checked here first.
    if (parsed.School.Duty.FilledDays < 0 || parsed.School.Duty.FilledDays > 7)
        throw UsageError("--filled-days must be 0 to 7");
    // Validate's invalid_argument is rethrown as UsageError so a bad size exits with 2, not 1.
    try {
        size.Validate();
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
    return parsed;
}

// The counts, then one line per teacher; the Windows-1250 names are padded
// before they become UTF-8, so the columns line up by characters.
void PrintSummary(TSzkola& school, const TDyzurowanie& duty, std::ostream& out)
{
    out << "days " << school.Dni.DayCount() << ", slots " << school.Dni.SlotCount() << ", teachers "
        << school.TeacherCount() << ", classes " << school.ClassCount() << ", rooms " << school.RoomCount()
        << ", subjects " << school.SubjectCount() << ", areas " << duty.AreaCount() << ", moments "
        << duty.MomentCount() << '\n';
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const TNaucz& teacher = school.Nauczle[static_cast<std::size_t>(t)];
        std::string name = TeacherLabel(teacher);
        // The padding counts bytes in Windows-1250, one per character; a name of 32 or more
        // characters is left as it is.
        if (name.size() < 32)
            name.append(32 - name.size(), ' ');
        std::string number = std::to_string(t);
        std::string lessons = std::to_string(school.TeacherWeeklyHours(t, true));
        std::string count = std::to_string(teacher.DutyCountLimit);
        std::string minutes = std::to_string(teacher.DutyMinutesLimit);
        // Each number is right-aligned in a fixed width, for example "7" in three columns becomes
        // "  7"; the min stops the unsigned subtraction from wrapping when a number is wider than
        // its column.
        out << std::string(3 - std::min<std::size_t>(3, number.size()), ' ') << number << "  " << Cp1250ToUtf8(name)
            << ' ' << std::string(2 - std::min<std::size_t>(2, lessons.size()), ' ') << lessons << " lessons, limits "
            << std::string(3 - std::min<std::size_t>(3, count.size()), ' ') << count << " duties "
            << std::string(3 - std::min<std::size_t>(3, minutes.size()), ' ') << minutes << " min\n";
    }
}

// Reports success by printing the path to out and failure to err; false makes the caller stop and
// return 1.
bool Write(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes, std::ostream& out,
           std::ostream& err)
{
    if (const FileWriteResult written = WriteFileSafely(target.string(), bytes); !written) {
        err << "kordat-gen: cannot write " << target.string() << ": " << WriteProblemText(written) << '\n';
        return false;
    }
    out << target.string() << '\n';
    return true;
}

} // namespace

// The ranges and sample values here are literal text, so a change to SchoolSize's checks or to the
// sample needs this text changed by hand.
std::string KordatGenHelp()
{
    return "usage: kordat-gen [OPTIONS] [FOLDER]\n"
           "       kordat-gen changes [--seed N] [--change NAME]... [FOLDER]\n"
           "\n"
           "Writes a generated Polish school to FOLDER (default: the current folder):\n"
           "NAME.lkt, its lesson timetable, and NAME.krd, its duty plan. Without options\n"
           "these are the sample files Przyklad.lkt and Przyklad.krd. The same options\n"
           "and seed give the same bytes.\n"
           "\n"
           "The school (any option left out keeps the sample's value):\n"
           "  --teachers N         teachers, 1 to 251 (sample 40)\n"
           "  --classes N          classes, 1 to 208, spread over grades 1 to 8 (sample 16)\n"
           "  --rooms N            rooms, more than classes, at most 251\n"
           "                       (sample 30; otherwise classes and 7/8 of them, at least 14)\n"
           "  --areas N            duty areas, 0 to 251 (sample 7)\n"
           "  --days N             school days a week, 1 to 7 (sample 5)\n"
           "  --hours N | MIN:MAX  lesson hours a day, 1 to 16, chosen per day (sample 8:9)\n"
           "  --part-timers N      teachers of a few part-time lessons (13 in 40 unless given)\n"
           "  --without-lessons N  staff without lessons who take duties (3 in 40 unless given)\n"
           "  --seed S             the random seed (sample 2022)\n"
           "\n"
           "The duty plan:\n"
           "  --limits loose|normal|tight\n"
           "                       teachers' limits: normal a duty for every four lessons\n"
           "                       and 1 to 3 more, 15 minutes each; loose one for every\n"
           "                       three and 2 to 4 more, 20 minutes each; tight one for\n"
           "                       every six and at most one more, 10 minutes each\n"
           "  --filled-days N      days filled by automatic assignment, 0 to 7 (sample 2)\n"
           "\n"
           "  --name NAME          the files' name without extension (default Przyklad)\n"
           "  --summary            also print the counts and every teacher's lessons and limits\n"
           "  --help               this text\n"
           "\n"
           "kordat-gen changes writes the sample plan as FOLDER/stary.krd and, for each\n"
           "change a school makes to its timetable (all unless --change names some),\n"
           "FOLDER/nowy-NAME.lkt, then FOLDER/nowy-wszystkie.lkt with all of them.\n"
           "\n"
           "Exit status: 0 written, 1 a file could not be written or no timetable could be\n"
           "laid out for the size, 2 a bad command line.\n";
}

int RunKordatGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // "changes" is recognised only as the first argument; elsewhere it would be taken as the
    // folder.
    if (!args.empty() && args.front() == "changes") {
        // The pairs print with stdio: flush what this stream holds first.
        out.flush();
        try {
            // Any exception from the change pairs is reported and exits with 1, as a failed write
            // does.
            return RunChangePairs(std::vector<std::string>(args.begin() + 1, args.end()));
        } catch (const std::exception& e) {
            err << "kordat-gen: " << e.what() << '\n';
            return 1;
        }
    }
    GenArgs parsed;
    try {
        // Parsing happens before --help is looked at, so "--help --teachers x" still exits with 2.
        parsed = Parse(args);
    } catch (const UsageError& e) {
        err << "kordat-gen: " << e.what() << "\n" << "Try kordat-gen --help.\n";
        return 2;
    }
    if (parsed.Help) {
        out << KordatGenHelp();
        return 0;
    }
    // Without --name the sample's own file names are used, not "Przyklad" plus the extensions.
    const std::string timetableName
        = parsed.Name.empty() ? std::string(SampleTimetableFileName) : parsed.Name + ".lkt";
    const std::string planName = parsed.Name.empty() ? std::string(SampleDutyPlanFileName) : parsed.Name + ".krd";
    try {
        // The || stops after a failed timetable write, so no plan is written next to a missing
        // timetable.
        if (!Write(parsed.Folder / timetableName, TimetableFileOf(parsed.School), out, err)
            || !Write(parsed.Folder / planName, DutyPlanFileOf(parsed.School), out, err))
            return 1;
        if (parsed.Summary) {
            // The data is rebuilt from the same seed and size as the files, which the same inputs
            // reproduce.
            TSzkola school = GenerateSchool(parsed.School.Seed, parsed.School.Size);
            TDyzurowanie duty;
            DutyShape shape = parsed.School.Duty;
            // --areas sets Size.Areas, so it is copied into the shape; otherwise the shape's own
            // default would be used.
            shape.Areas = parsed.School.Size.Areas;
            GenerateDutyData(parsed.School.Seed, school, duty, shape);
            PrintSummary(school, duty, out);
        }
    } catch (const std::exception& e) {
        err << "kordat-gen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
