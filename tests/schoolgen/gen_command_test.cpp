/*
 * Runs the command-line generator in-process through RunKordatGen, capturing its output and error
 * streams, and checks the files it writes by loading them back as documents. Status 0 means
 * success, and 2 means a rejected command line whose error text says why. Each test writes into
 * its own temporary folder. Unless --name is given, the duty plan is written as Przyklad.krd and
 * the timetable as Przyklad.lkt.
 */
#include "schoolgen/gen_command.h"

#include "app/dokument.h"
#include "model/plan_kind.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

struct GenRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

GenRun Gen(std::vector<std::string> args)
{
    // Each run gets fresh local streams, so output from one run never shows up in another.
    std::ostringstream out, err;
    GenRun run;
    run.Status = RunKordatGen(args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// The file is read in binary so byte comparisons see the contents unchanged. A file that does not
// exist reads as an empty string.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10, so a two-byte
// letter counts once.
std::size_t Characters(const std::string& utf8)
{
    std::size_t n = 0;
    for (char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

} // namespace

TEST(KordatGen, WritesTheSchoolOfTheSizeAsked)
{
    const auto folder = TempFolder("gen_size");
    const GenRun run = Gen({"--teachers", "60", "--classes", "20", "--rooms", "32", "--areas", "11", "--days", "6",
        "--hours", "7", "--filled-days", "0", "--name", "Szkola", folder.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    TDokument doc;
    ASSERT_TRUE(doc.Load((folder / "Szkola.krd").string(), DutyPlanFile, UnboundedDesktop()));
    EXPECT_EQ(doc.Szkola.TeacherCount(), 60);
    EXPECT_EQ(doc.Szkola.ClassCount(), 20);
    EXPECT_EQ(doc.Szkola.RoomCount(), 32);
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), 11);
    ASSERT_EQ(doc.Szkola.Dni.DayCount(), 6);
    // Six days of seven hours give 6 × 7 = 42 slots.
    EXPECT_EQ(doc.Szkola.Dni.SlotCount(), 42);
    // No day filled: every cell is empty or banned.
    for (int m = 0; m < doc.Dyzurowanie.MomentCount(); ++m) {
        for (int a = 0; a < doc.Dyzurowanie.AreaCount(); ++a)
            EXPECT_GE(doc.Dyzurowanie.Dyzury.Get(a, m), NoIndex);
    }
    TDokument timetable;
    // The timetable written beside the plan must load as a timetable file.
    EXPECT_TRUE(timetable.Load((folder / "Szkola.lkt").string(), TimetableFile, UnboundedDesktop()));
}

TEST(KordatGen, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers)
{
    const std::vector<std::string> size = {"--teachers", "30", "--classes", "10", "--areas", "5", "--limits", "tight"};
    const auto first = TempFolder("gen_seed_a"), second = TempFolder("gen_seed_b"), other = TempFolder("gen_seed_c");
    // Appends the seed and the target folder to the shared size options, so the three runs differ
    // only in those.
    const auto with = [&size](const std::vector<std::string>& more) {
        std::vector<std::string> args = size;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    ASSERT_EQ(Gen(with({"--seed", "7", first.string()})).Status, 0);
    ASSERT_EQ(Gen(with({"--seed", "7", second.string()})).Status, 0);
    ASSERT_EQ(Gen(with({"--seed", "8", other.string()})).Status, 0);
    // The same seed must give byte-identical plan and timetable files, and a different seed must
    // change both of them.
    for (const char* name : {"Przyklad.krd", "Przyklad.lkt"}) {
        EXPECT_EQ(Bytes(first / name), Bytes(second / name)) << name;
        EXPECT_NE(Bytes(first / name), Bytes(other / name)) << name;
    }
}

TEST(KordatGen, TighterLimitsAllowFewerDuties)
{
    // Each level uses its own folder and the default school size. The sums of the minute limits
    // must rise strictly from tight to normal to loose.
    long long total[3] = {};
    const char* levels[] = {"tight", "normal", "loose"};
    for (int k = 0; k < 3; ++k) {
        const auto folder = TempFolder(std::string("gen_limits_") + levels[k]);
        ASSERT_EQ(Gen({"--limits", levels[k], folder.string()}).Status, 0);
        TDokument doc;
        ASSERT_TRUE(doc.Load((folder / "Przyklad.krd").string(), DutyPlanFile, UnboundedDesktop()));
        for (const TNaucz& t : doc.Szkola.Nauczle) {
            total[k] += t.DutyMinutesLimit;
            EXPECT_GE(t.DutyCountLimit, 1);
            EXPECT_LE(t.DutyCountLimit, 100);
            EXPECT_LE(t.DutyMinutesLimit, 200);
        }
    }
    EXPECT_LT(total[0], total[1]);
    EXPECT_LT(total[1], total[2]);
}

TEST(KordatGen, RefusesABadCommandLineSayingWhy)
{
    struct Case {
        std::vector<std::string> Args;
        const char* Says;
    };
    // Each bad case must give status 2 and an error containing its phrase. 252 is one above the
    // allowed maximum, 40 rooms do not outnumber 40 classes, and --areas is given with nothing
    // after it.
    const Case cases[] = {
        {{"--teachers", "252"}, "teachers must be 1 to 251"},
        {{"--teachers", "x"}, "--teachers: \"x\" is not a whole number"},
        {{"--hours", "9:3"}, "hours a day"},
        {{"--limits", "strict"}, "none of loose, normal, tight"},
        {{"--classes", "40", "--rooms", "40"}, "rooms must outnumber classes"},
        {{"--areas"}, "--areas needs a value"},
        {{"--what"}, "unknown argument"},
    };
    for (const Case& c : cases) {
        const GenRun run = Gen(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Says;
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    }
    // --help succeeds and lists every option on standard output.
    const GenRun help = Gen({"--help"});
    EXPECT_EQ(help.Status, 0);
    for (const char* option : {"--teachers", "--classes", "--rooms", "--areas", "--days", "--hours", "--seed", "--limits"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
}

TEST(KordatGen, ChangesWritesTheOldPlanAndTheChangedTimetables)
{
    const auto folder = TempFolder("gen_changes");
    // The changes mode writes the old plan as stary.krd and only the timetable for the named
    // change, not the one for all changes. An unknown change name is rejected with status 2.
    EXPECT_EQ(Gen({"changes", "--change", "teacher-added", folder.string()}).Status, 0);
    EXPECT_FALSE(Bytes(folder / "stary.krd").empty());
    EXPECT_FALSE(Bytes(folder / "nowy-teacher-added.lkt").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "nowy-wszystkie.lkt"));
    EXPECT_EQ(Gen({"changes", "--change", "no-such-change", folder.string()}).Status, 2);
}

// Each teacher line contains " lessons", and the text before it must have the same length in
// characters on every line. Counting bytes would shift lines whose names hold two-byte letters.
TEST(KordatGen, SummaryColumnsLineUpByCharactersWithPolishNames)
{
    const auto folder = TempFolder("gen_summary");
    const GenRun run = Gen({"--summary", folder.string()});
    ASSERT_EQ(run.Status, 0);
    std::istringstream lines(run.Out);
    std::string line;
    std::size_t column = 0;
    int teachers = 0, polish = 0;
    while (std::getline(lines, line)) {
        const std::size_t at = line.find(" lessons");
        if (at == std::string::npos)
            continue;
        ++teachers;
        // A line whose character count differs from its byte count contains at least one multibyte
        // letter.
        polish += Characters(line) != line.size() ? 1 : 0;
        const std::size_t characters = Characters(line.substr(0, at));
        if (column == 0)
            column = characters;
        EXPECT_EQ(characters, column) << line;
    }
    EXPECT_EQ(teachers, 40);
    EXPECT_GT(polish, 0); // names with Polish letters are among them
}
