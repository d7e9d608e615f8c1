#include "app/cli/cli.h"
#include "app/dokument.h"
#include "model/plan_kind.h"

#include "app_fixture.h"
#include "support/test_paths.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun Cli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunKordatCli(args, out, err);
    return {status, out.str(), err.str()};
}

TDokument LoadPlan(const fs::path& path)
{
    TDokument doc;
    EXPECT_TRUE(doc.Load(path.string(), DutyPlanFile, UnboundedDesktop()));
    return doc;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    return fields;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        plan = WriteFile(folder / "plan.krd", SmallDutyPlan().SaveBytes());
        timetable = WriteFile(folder / "plan.lkt", WritePlanSectionsFile(SmallDutyPlan().Szkola, PlanLayout{}));
    }
    std::string Out(const char* name) const { return (folder / name).string(); }

    fs::path folder;
    std::string plan;
    std::string timetable;
};

} // namespace

TEST_F(CliTest, Usage)
{
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{}, CliStatus::Usage},
        {{"explode"}, CliStatus::Usage},
        {{"convert", plan}, CliStatus::Usage}, // no -o
        {{"fill", plan, "-o", Out("x.krd"), "--areas", "3"}, CliStatus::Usage},
        {{"fill", plan, "-o", Out("x.krd"), "--moments", "4:2"}, CliStatus::Usage},
        {{"new", timetable, "-o", Out("x.krd"), "--keep", "moments,teachers"}, CliStatus::Usage},
        {{"candidates", plan, "--area", "0"}, CliStatus::Usage},
        {{"candidates", plan, "--area", "9", "--moment", "0"}, CliStatus::Usage},
        {{"candidates", plan, "--area", "0", "--moment", "0", "--sort", "name"}, CliStatus::Usage},
        {{"--help"}, CliStatus::Ok},
        {{"fill", "--help"}, CliStatus::Ok},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args) << run.err;
        if (c.status == CliStatus::Usage) {
            EXPECT_NE(run.err.find("kordat-cli:"), std::string::npos);
        }
    }
    EXPECT_FALSE(fs::exists(folder / "x.krd"));
    EXPECT_NE(Cli({"fill", "--help"}).out.find("--moments ZAKRES"), std::string::npos);
}

TEST_F(CliTest, FilesThatCannotBeReadOrWritten)
{
    const std::string damaged = WriteFile(folder / "damaged.krd", std::vector<std::uint8_t>(150, 0xFF));
    const CliRun run = Cli({"convert", damaged, "-o", Out("out.krd")});
    EXPECT_EQ(run.status, CliStatus::FileFailed);
    EXPECT_NE(run.err.find("damaged.krd"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "out.krd"));

    const CliRun write = Cli({"convert", plan, "-o", (folder / "nie-ma" / "out.krd").string()});
    EXPECT_EQ(write.status, CliStatus::FileFailed);
    EXPECT_NE(write.err.find(" Zapis danych do archiwum nie powiódł się"), std::string::npos);

    EXPECT_EQ(Cli({"new", damaged, "-o", Out("new.krd")}).status, CliStatus::FileFailed);
    EXPECT_FALSE(fs::exists(folder / "new.krd"));
    EXPECT_EQ(Cli({"info", Out("nothing.krd")}).status, CliStatus::FileFailed);
}

TEST_F(CliTest, ConvertWritesTheCurrentFormat)
{
    const CliRun run = Cli({"convert", plan, "-o", Out("out.krd")});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    EXPECT_EQ(ReadFile(folder / "out.krd"), ReadFile(plan));
}

TEST_F(CliTest, NewFromTheEmptyModel)
{
    const CliRun run = Cli({"new", timetable, "-o", Out("new.krd")});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    const TDokument doc = LoadPlan(folder / "new.krd");
    EXPECT_EQ(doc.Szkola.TeacherCount(), 4);
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), 6);
    EXPECT_EQ(doc.Dyzurowanie.AreaCount(), 0);
    EXPECT_EQ(doc.Szkola.Nauczle[0].DutyCountLimit, 0);
    EXPECT_NE(run.out.find("[ ] Listę rejonów? (niedostępne)"), std::string::npos);
}

TEST_F(CliTest, NewKeepsWhatTheWizardTicksOrWhatKeepAsks)
{
    ASSERT_EQ(Cli({"new", timetable, "-o", Out("all.krd"), "--from", plan}).status, CliStatus::Ok);
    const TDokument old = SmallDutyPlan();
    const TDokument all = LoadPlan(folder / "all.krd");
    EXPECT_EQ(all.Dyzurowanie.Momenty, old.Dyzurowanie.Momenty);
    EXPECT_EQ(all.Dyzurowanie.Rejony, old.Dyzurowanie.Rejony);
    EXPECT_EQ(all.Szkola.Nauczle[0].DutyCountLimit, 3);
    EXPECT_EQ(all.Dyzurowanie.Dyzury.Get(0, 1), 0);
    EXPECT_EQ(all.Dyzurowanie.Dyzury.Get(1, 5), NoIndex); // entry bans are not carried over
    EXPECT_EQ(all.Okna[WindowId::Moments].Left, 321); // the old plan's windows stay

    const CliRun some = Cli({"new", timetable, "-o", Out("some.krd"), "--from", plan, "--keep", "areas,plan"});
    ASSERT_EQ(some.status, CliStatus::Ok) << some.err;
    const TDokument kept = LoadPlan(folder / "some.krd");
    EXPECT_EQ(kept.Dyzurowanie.Rejony, old.Dyzurowanie.Rejony);
    EXPECT_EQ(kept.Dyzurowanie.Momenty[0].Name, "");
    EXPECT_EQ(kept.Szkola.Nauczle[0].DutyCountLimit, 0);
    EXPECT_EQ(kept.Dyzurowanie.Dyzury.Get(0, 1), 0);
    EXPECT_NE(some.out.find("[x] Listę rejonów?"), std::string::npos);
    EXPECT_NE(some.out.find("[ ] Limity dyżurowania?"), std::string::npos);
}

TEST_F(CliTest, FillCountsAndSavesTheCells)
{
    const CliRun run = Cli({"fill", plan, "-o", Out("filled.krd")});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    const TDokument before = SmallDutyPlan();
    const TDokument after = LoadPlan(folder / "filled.krd");
    int changed = 0;
    for (int m = 0; m < 6; ++m)
        for (int a = 0; a < 2; ++a)
            changed += before.Dyzurowanie.Dyzury.Get(a, m) != after.Dyzurowanie.Dyzury.Get(a, m) ? 1 : 0;
    EXPECT_GT(changed, 0);
    EXPECT_NE(run.out.find("Puste komórki wypełnione: 5\nDyżury oddane innym nauczycielom: 1"), std::string::npos);
    EXPECT_EQ(changed, 6);
    EXPECT_EQ(after.Dyzurowanie.Dyzury.Get(1, 5), 252);

    // A range outside which nothing changes.
    ASSERT_EQ(Cli({"fill", plan, "-o", Out("part.krd"), "--areas", "1:1", "--moments", "0:2"}).status, CliStatus::Ok);
    const TDokument part = LoadPlan(folder / "part.krd");
    for (int m = 0; m < 6; ++m)
        for (int a = 0; a < 2; ++a)
            if (a != 1 || m > 2) {
                EXPECT_EQ(part.Dyzurowanie.Dyzury.Get(a, m), before.Dyzurowanie.Dyzury.Get(a, m)) << a << "," << m;
            }
}

TEST_F(CliTest, CandidatesAreRankedLines)
{
    const CliRun run = Cli({"candidates", plan, "--area", "0", "--moment", "2"});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    int previous = 1000;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Fields(line);
        ASSERT_GE(f.size(), 5u) << line;
        EXPECT_LE(std::stoi(f[1]), previous);
        previous = std::stoi(f[1]);
        EXPECT_TRUE(f[3] == "0" || f[3] == "1");
    }
    // Teacher 3 is banned at slot 2.
    bool banned = false;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "3") {
            banned = true;
            EXPECT_EQ(f[1], "-1");
            EXPECT_EQ(f[2], "10");
            EXPECT_EQ(f[5], "Ma zakaz dyżurowania");
        }
    }
    EXPECT_TRUE(banned);

    const CliRun byTeacher = Cli({"candidates", plan, "--area", "0", "--moment", "2", "--sort", "teacher", "--list-mode"});
    ASSERT_EQ(byTeacher.status, CliStatus::Ok);
    const std::vector<std::string> ordered = Lines(byTeacher.out);
    ASSERT_EQ(ordered.size(), 4u);
    for (std::size_t i = 0; i < ordered.size(); ++i)
        EXPECT_EQ(Fields(ordered[i])[0], std::to_string(i));
}

TEST_F(CliTest, InfoDescribesBothKinds)
{
    const CliRun plan5 = Cli({"info", plan});
    ASSERT_EQ(plan5.status, CliStatus::Ok) << plan5.err;
    EXPECT_NE(plan5.out.find("plik planu dyżurów, wersja 102"), std::string::npos);
    EXPECT_NE(plan5.out.find("Nauczyciele: 4"), std::string::npos);
    EXPECT_NE(plan5.out.find("Rejony (2):\n  0  Parter (2 sale)\n  1  Boisko (1 sala)\n"), std::string::npos);
    EXPECT_NE(plan5.out.find("12 komórek, obsadzone 2, puste 9, z zakazem wpisu 1"), std::string::npos);

    const CliRun plan1 = Cli({"info", timetable, "--timetable"});
    ASSERT_EQ(plan1.status, CliStatus::Ok) << plan1.err;
    EXPECT_NE(plan1.out.find("plik planu lekcji, wersja 100"), std::string::npos);
    EXPECT_NE(plan1.out.find("2 dni, 6 godzin lekcyjnych"), std::string::npos);
    EXPECT_EQ(plan1.out.find("Rejony"), std::string::npos);
}
