/*
 * Runs the CLI in-process against SmallDutyPlan saved as a duty plan and against its school
 * written as a timetable file. Each test checks exit statuses, Polish messages and the files each
 * command leaves. The failure test drives a table of command lines through shared checks. The
 * other tests cover help, convert, new, fill, candidates, info and report, often reloading the
 * output with LoadPlan and comparing it with a fresh SmallDutyPlan.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_text.h"
#include "app/dokument.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "model/plan_kind.h"

#include "app_fixture.h"
#include "support/test_paths.h"
#include "timetable_writer/timetable_writer.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

TDokument LoadPlan(const fs::path& path)
{
    // A failed load is recorded but the document is still returned, so the caller's checks run and
    // fail on it.
    TDokument doc;
    EXPECT_TRUE(doc.Load(path.string(), DutyPlanFile, UnboundedDesktop()));
    return doc;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline yields no trailing empty line, so the count equals the printed lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // Splits on tabs; a trailing tab gives no empty last field.
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    return fields;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Both inputs come from the same school, so new can build from the timetable and take the
        // rest from the plan.
        plan = WriteFile(folder / "plan.krd", SmallDutyPlan().SaveBytes());
        timetable = WriteFile(folder / "plan.lkt", WritePlanSectionsFile(SmallDutyPlan().Szkola, PlanLayout{}));
    }
    std::string Out(const char* name) const { return (folder / name).string(); }

    fs::path folder;
    std::string plan;
    std::string timetable;
};

} // namespace

// Every command line that must fail, with its exit status and the words its
// message must hold: the option or file named, the cause, in Polish.
TEST_F(CliTest, CommandLinesThatFailSayWhyInPolish)
{
    // 150 bytes of 0xFF must be reported as an unknown version, which the expected message names
    // as -1. The empty file and the short and 400-byte text files must each be recognised as not a
    // plan.
    const std::string damaged = WriteFile(folder / "damaged.krd", std::vector<std::uint8_t>(150, 0xFF));
    const std::string empty = WriteFile(folder / "empty.krd", {});
    const std::string text = WriteFile(folder / "README.md", {'#', ' ', 'K', 'o', 'r', 'd', 'a', 't', '\n'});
    const std::string longText = WriteFile(folder / "notes.txt", std::vector<std::uint8_t>(400, 'x'));
    PlanLayout badIndex;
    // IndexValue writes byte 251 as 1000 and byte 1 as 300 and leaves other bytes as they are, so
    // the timetable holds indices that are expected to be refused with error 8.
    badIndex.IndexValue = [](std::uint8_t v) -> std::int16_t { return v == 251 ? 1000 : v == 1 ? 300 : v; };
    const std::string brokenTimetable =
        WriteFile(folder / "broken.lkt", WritePlanSectionsFile(SmallDutyPlan().Szkola, badIndex));
    // A symlink to the plan, so an output named through the link is caught as the input.
    fs::create_symlink(plan, folder / "link.krd");
    const std::string out = Out("x.krd");

    struct Case {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> words;
    };
    // Each case lists the arguments, the exit status and the words the message must contain. The
    // range cases show several things: 2147483647:2147483647 must still be reported as outside the
    // table. A range wholly outside (99:100) gets a different message from one that only ends
    // outside (0:100). 99999999999, too big for an int, is quoted back. The output-is-input cases
    // spell the plan as folder/./plan.krd, through the symlink and as folder/../name/plan.krd, and
    // each one resolves to the input.
    const Case cases[] = {
        // The command line itself.
        {{}, CliStatus::Usage, {"brak polecenia", "report"}},
        {{"raport", plan}, CliStatus::Usage, {"nieznane polecenie „raport”", "report?"}},
        {{"help"}, CliStatus::Usage, {"nieznane polecenie „help”", "kordat-cli --help"}},
        {{"pomaluj"}, CliStatus::Usage, {"nieznane polecenie „pomaluj”", "convert new update fill"}},
        {{"--bogus"}, CliStatus::Usage, {"nieznana opcja „--bogus”"}},
        {{"fill", plan, "-o", out, "--area", "1"}, CliStatus::Usage, {"nieznana opcja „--area”", "--areas?"}},
        {{"report", plan, "kopia to jest.krd"}, CliStatus::Usage, {"nieoczekiwany argument „kopia to jest.krd”"}},
        {{"convert", plan}, CliStatus::Usage, {"brakuje opcji -o/--output"}},
        {{"fill"}, CliStatus::Usage, {"brakuje argumentu PLIK"}},
        {{"convert", plan, "-o"}, CliStatus::Usage, {"opcja --output wymaga wartości"}},
        {{"fill", plan, "-o", out, "-o", Out("y.krd")}, CliStatus::Usage, {"--output podana więcej niż raz"}},
        {{"candidates", plan, "--area", "0"}, CliStatus::Usage, {"brakuje opcji --moment"}},
        {{"candidates", plan, "--area", "x", "--moment", "0"}, CliStatus::Usage, {"--area", "„x” nie jest liczbą"}},
        {{"candidates", plan, "--area", "0", "--moment", "-1"}, CliStatus::Usage, {"--moment", "numery zaczynają się od 0"}},
        {{"candidates", plan, "--area", "9", "--moment", "0"}, CliStatus::Usage, {"--area 9", "plan ma 2 rejony (numery 0–1)"}},
        {{"candidates", plan, "--area", "0", "--moment", "6"}, CliStatus::Usage, {"--moment 6", "plan ma 6 momentów"}},
        {{"candidates", plan, "--area", "0", "--moment", "0", "--sort", "name"}, CliStatus::Usage, {"nieznany klucz „name”"}},
        {{"new", timetable, "-o", out, "--from", plan, "--keep", "momenty,nauczyciele"}, CliStatus::Usage,
         {"--keep", "„nauczyciele”", "momenty, rejony, limity, plan"}},
        {{"new", timetable, "-o", out, "--keep", "plan"}, CliStatus::Usage, {"--keep wymaga --from"}},
        // Ranges: checked against the table before any walk.
        {{"fill", plan, "-o", out, "--moments", "2147483647:2147483647"}, CliStatus::Usage,
         {"--moments 2147483647:2147483647", "poza tabelą", "plan ma 6 momentów (numery 0–5)"}},
        {{"fill", plan, "-o", out, "--areas", "99:100"}, CliStatus::Usage, {"--areas 99:100", "poza tabelą", "2 rejony"}},
        {{"fill", plan, "-o", out, "--areas", "0:100"}, CliStatus::Usage, {"--areas 0:100", "sięga poza tabelę"}},
        {{"fill", plan, "-o", out, "--moments", "4:2"}, CliStatus::Usage, {"--moments", "kończy się przed początkiem"}},
        {{"fill", plan, "-o", out, "--areas", "1:x"}, CliStatus::Usage, {"--areas", "„x” nie jest liczbą"}},
        {{"fill", plan, "-o", out, "--areas", "99999999999"}, CliStatus::Usage, {"--areas", "„99999999999”"}},
        // Outputs that are inputs, however they are spelt.
        {{"new", timetable, "-o", timetable}, CliStatus::Usage, {"„" + timetable + "” to plik wejściowy", "--force"}},
        {{"new", timetable, "--from", plan, "-o", (folder / "." / "plan.krd").string()}, CliStatus::Usage,
         {"to plik wejściowy „" + plan + "”"}},
        {{"new", timetable, "--from", plan, "-o", (folder / "link.krd").string()}, CliStatus::Usage, {"--force"}},
        {{"fill", plan, "-o", (folder / ".." / folder.filename() / "plan.krd").string()}, CliStatus::Usage, {"--force"}},
        // Files: the file named, the cause, the program's code.
        {{"info", Out("nothing.krd")}, CliStatus::FileFailed, {"„" + Out("nothing.krd") + "”", "nie ma takiego pliku", "błąd 1"}},
        {{"info", folder.string()}, CliStatus::FileFailed, {"to folder, nie plik"}},
        {{"report", empty}, CliStatus::FileFailed, {"empty.krd", "plik jest pusty"}},
        {{"info", text}, CliStatus::FileFailed, {"README.md", "to nie jest plik planu dyżurów ani planu lekcji"}},
        {{"info", longText}, CliStatus::FileFailed, {"to nie jest plik planu dyżurów ani planu lekcji"}},
        {{"convert", damaged, "-o", out}, CliStatus::FileFailed, {"damaged.krd", "nieznana wersja pliku -1", "błąd 4"}},
        {{"fill", timetable, "-o", out}, CliStatus::FileFailed, {"plik planu dyżurów „" + timetable + "”", "to plik planu lekcji", "kordat-cli new"}},
        {{"new", plan, "-o", out}, CliStatus::FileFailed, {"plik planu lekcji „" + plan + "”", "to plik planu dyżurów", "--from"}},
        {{"info", timetable}, CliStatus::FileFailed, {"info --timetable"}},
        {{"new", timetable, "--from", damaged, "-o", out}, CliStatus::FileFailed, {"plik planu dyżurów „" + damaged + "”"}},
        {{"new", brokenTimetable, "-o", out}, CliStatus::FileFailed, {"broken.lkt", "spoza listy", "(błąd 8)"}},
        {{"convert", plan, "-o", (folder / "nie-ma" / "out.krd").string()}, CliStatus::FileFailed,
         {"plik wynikowy", "nie ma folderu „" + (folder / "nie-ma").string() + "”", "błąd 3"}},
        {{"convert", plan, "-o", folder.string()}, CliStatus::FileFailed, {"plik wynikowy", "to folder"}},
    };
    // Words of the parser's own English that must not reach the user.
    const char* const english[] = {"required", "missing", "xpected", "not ", "Could", "INT", "TEXT", "FILE", "Value"};
    // Every failure writes nothing to stdout and starts stderr with "kordat-cli: ". The message
    // holds each expected word and none of the parser's English; xpected catches both Expected and
    // expected. It never falls back to Nieznany błąd.
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        const std::string where = ::testing::PrintToString(c.args) + "\n" + run.err;
        EXPECT_EQ(run.status, c.status) << where;
        EXPECT_EQ(run.out, "") << where;
        EXPECT_EQ(run.err.rfind("kordat-cli: ", 0), 0u) << where;
        for (const std::string& word : c.words)
            EXPECT_NE(run.err.find(word), std::string::npos) << "'" << word << "' in " << where;
        for (const char* word : english)
            EXPECT_EQ(run.err.find(word), std::string::npos) << "'" << word << "' in " << where;
        EXPECT_EQ(run.err.find("Nieznany błąd"), std::string::npos) << where;
    }
    // After all cases the output file never appeared, and both inputs still hold exactly the bytes
    // written by SetUp, even after the cases that named them as output.
    EXPECT_FALSE(fs::exists(folder / "x.krd"));
    EXPECT_EQ(ReadFile(timetable), WritePlanSectionsFile(SmallDutyPlan().Szkola, PlanLayout{}));
    EXPECT_EQ(ReadFile(plan), SmallDutyPlan().SaveBytes());
}

TEST_F(CliTest, HelpVersionAndForce)
{
    const CliRun help = Cli({"--help"});
    EXPECT_EQ(help.status, CliStatus::Ok);
    EXPECT_NE(help.out.find("Użycie: kordat-cli"), std::string::npos);
    EXPECT_NE(help.out.find("numery od 0"), std::string::npos);
    const CliRun fillHelp = Cli({"fill", "--help"});
    EXPECT_EQ(fillHelp.status, CliStatus::Ok);
    EXPECT_NE(fillHelp.out.find("--moments ZAKRES"), std::string::npos);
    EXPECT_NE(fillHelp.out.find("--only-empty"), std::string::npos);
    // Neither help text may show the parser's English placeholders or headings.
    for (const char* word : {"TEXT", "INT", "REQUIRED", "Usage", "OPTIONS"}) {
        EXPECT_EQ(help.out.find(word), std::string::npos) << word;
        EXPECT_EQ(fillHelp.out.find(word), std::string::npos) << word;
    }

    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.status, CliStatus::Ok);
    EXPECT_EQ(version.out.rfind("kordat-cli ", 0), 0u);

    // Asked for, an input may be replaced; convert may always rewrite a plan over itself.
    const CliRun forced = Cli({"new", timetable, "--from", plan, "-o", plan, "--force"});
    ASSERT_EQ(forced.status, CliStatus::Ok) << forced.err;
    // Bans are not carried into a new plan, so cell (1,5), which held 252 before, is empty after
    // the forced rewrite.
    EXPECT_EQ(LoadPlan(plan).Dyzurowanie.Dyzury.Get(1, 5), NoIndex);
    EXPECT_EQ(Cli({"convert", plan, "-o", plan}).status, CliStatus::Ok);
}

TEST_F(CliTest, ResultsThatCannotBeWrittenFailTheRun)
{
    // A stream buffer without storage sends every character to overflow, which always reports
    // failure, so each write fails as on a full disk. Both report and help must then end with
    // FileFailed.
    struct FullDisk : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
    } full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(RunKordatCli({"report", plan}, out, err), CliStatus::FileFailed);
    EXPECT_NE(err.str().find("standardowe wyjście"), std::string::npos);
    std::ostream helpOut(&full);
    EXPECT_EQ(RunKordatCli({"--help"}, helpOut, err), CliStatus::FileFailed);
}

TEST_F(CliTest, ConvertWritesTheCurrentFormat)
{
    const CliRun run = Cli({"convert", plan, "-o", Out("out.krd")});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    // SetUp saved the plan with SaveBytes, so converting it must reproduce it byte for byte.
    EXPECT_EQ(ReadFile(folder / "out.krd"), ReadFile(plan));
}

TEST_F(CliTest, NewFromTheEmptyModel)
{
    // Without --from the four teachers and six moments are present, areas start empty and limits
    // at 0, and the area question is shown unticked and unavailable.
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
    // With --from and no --keep, moments, areas, limits and duties are kept. The one banned cell
    // is reported and dropped, and window settings such as Left 321 stay.
    const CliRun allRun = Cli({"new", timetable, "-o", Out("all.krd"), "--from", plan});
    ASSERT_EQ(allRun.status, CliStatus::Ok) << allRun.err;
    EXPECT_NE(allRun.out.find("Zakazy wpisu nie przechodzą do nowego planu: 1 komórka z zakazem w starym planie.\n"),
              std::string::npos);
    EXPECT_NE(allRun.out.find("6 momentów, 2 rejony."), std::string::npos);
    const TDokument old = SmallDutyPlan();
    const TDokument all = LoadPlan(folder / "all.krd");
    EXPECT_EQ(all.Dyzurowanie.Momenty, old.Dyzurowanie.Momenty);
    EXPECT_EQ(all.Dyzurowanie.Rejony, old.Dyzurowanie.Rejony);
    EXPECT_EQ(all.Szkola.Nauczle[0].DutyCountLimit, 3);
    EXPECT_EQ(all.Dyzurowanie.Dyzury.Get(0, 1), 0);
    EXPECT_EQ(all.Dyzurowanie.Dyzury.Get(1, 5), NoIndex); // entry bans are not carried over
    EXPECT_EQ(all.Okna[WindowId::Moments].Left, 321); // the old plan's windows stay

    // Polish names, spaces after commas, or the English names: the same boxes.
    const CliRun some = Cli({"new", timetable, "-o", Out("some.krd"), "--from", plan, "--keep", "rejony, plan"});
    ASSERT_EQ(some.status, CliStatus::Ok) << some.err;
    ASSERT_EQ(Cli({"new", timetable, "-o", Out("en.krd"), "--from", plan, "--keep", "areas,plan"}).status, CliStatus::Ok);
    EXPECT_EQ(ReadFile(folder / "en.krd"), ReadFile(folder / "some.krd"));
    const TDokument kept = LoadPlan(folder / "some.krd");
    EXPECT_EQ(kept.Dyzurowanie.Rejony, old.Dyzurowanie.Rejony);
    EXPECT_EQ(kept.Dyzurowanie.Momenty[0].Name, "");
    EXPECT_EQ(kept.Szkola.Nauczle[0].DutyCountLimit, 0);
    EXPECT_EQ(kept.Dyzurowanie.Dyzury.Get(0, 1), 0);
    EXPECT_NE(some.out.find("[x] Listę rejonów?"), std::string::npos);
    EXPECT_NE(some.out.find("[ ] Limity dyżurowania?"), std::string::npos);
}

namespace {

// Counts the cells that differ over the fixture's 2 areas × 6 moments.
int Differences(const TDokument& a, const TDokument& b)
{
    int n = 0;
    for (int m = 0; m < 6; ++m)
        for (int area = 0; area < 2; ++area)
            n += a.Dyzurowanie.Dyzury.Get(area, m) != b.Dyzurowanie.Dyzury.Get(area, m) ? 1 : 0;
    return n;
}

} // namespace

TEST_F(CliTest, FillSaysWhatItFilledAndWhatItReplaced)
{
    // Without --only-empty, fill evaluates the whole table again, so held duties may pass to other
    // teachers.
    const CliRun run = Cli({"fill", plan, "-o", Out("filled.krd")});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    const TDokument before = SmallDutyPlan();
    const TDokument after = LoadPlan(folder / "filled.krd");
    int filled = 0;
    int replaced = 0;
    for (int m = 0; m < 6; ++m) {
        for (int a = 0; a < 2; ++a) {
            const int was = before.Dyzurowanie.Dyzury.Get(a, m);
            const int now = after.Dyzurowanie.Dyzury.Get(a, m);
            filled += was == NoIndex && now != NoIndex ? 1 : 0;
            // replaced counts cells whose old value is below 4, the teacher count, and whose value
            // changed.
            replaced += was < 4 && now != was ? 1 : 0;
        }
    }
    EXPECT_GT(replaced, 0); // the whole plan is evaluated again
    // The output must be exactly these three lines, with the counts the test found.
    EXPECT_EQ(run.out, "Puste komórki wypełnione: " + std::to_string(filled) + "\nDyżury oddane innym nauczycielom: " +
                           std::to_string(replaced) + " (tylko puste komórki wypełnia --only-empty)\nZapisano „" +
                           Out("filled.krd") + "”.\n");
    // The entry ban at (1,5) survives a full fill.
    EXPECT_EQ(after.Dyzurowanie.Dyzury.Get(1, 5), 252);

    // Only the empty cells: no duty in the plan changes, and a second run changes nothing.
    const CliRun empty = Cli({"fill", plan, "-o", Out("empty.krd"), "--only-empty"});
    ASSERT_EQ(empty.status, CliStatus::Ok) << empty.err;
    const TDokument once = LoadPlan(folder / "empty.krd");
    for (int m = 0; m < 6; ++m)
        for (int a = 0; a < 2; ++a)
            if (before.Dyzurowanie.Dyzury.Get(a, m) != NoIndex) {
                EXPECT_EQ(once.Dyzurowanie.Dyzury.Get(a, m), before.Dyzurowanie.Dyzury.Get(a, m)) << a << "," << m;
            }
    // The reported count must equal the cells that changed, all of them previously empty, and no
    // duty is handed over.
    EXPECT_NE(empty.out.find("Puste komórki wypełnione: " + std::to_string(Differences(before, once)) + "\n"),
              std::string::npos);
    EXPECT_NE(empty.out.find("Dyżury oddane innym nauczycielom: 0\n"), std::string::npos);
    // --only-empty must be idempotent: rerun on its own output it fills nothing and changes no
    // cell.
    const CliRun again = Cli({"fill", Out("empty.krd"), "-o", Out("again.krd"), "--only-empty"});
    ASSERT_EQ(again.status, CliStatus::Ok) << again.err;
    EXPECT_NE(again.out.find("Puste komórki wypełnione: 0\nDyżury oddane innym nauczycielom: 0\n"), std::string::npos);
    EXPECT_EQ(Differences(once, LoadPlan(folder / "again.krd")), 0);

    // A single number is a range of one; outside the ranges nothing changes.
    ASSERT_EQ(Cli({"fill", plan, "-o", Out("part.krd"), "--areas", "0", "--moments", "0:2"}).status, CliStatus::Ok);
    // --areas 0 is the range 0:0 and --moments 0:2 includes moment 2, so only area 0, moments 0–2,
    // may change, and at least one of those cells does.
    const TDokument part = LoadPlan(folder / "part.krd");
    for (int m = 0; m < 6; ++m)
        for (int a = 0; a < 2; ++a)
            if (a != 0 || m > 2) {
                EXPECT_EQ(part.Dyzurowanie.Dyzury.Get(a, m), before.Dyzurowanie.Dyzury.Get(a, m)) << a << "," << m;
            }
    EXPECT_GT(Differences(before, part), 0);
}

TEST_F(CliTest, CandidatesAreRankedLines)
{
    // Area 0 moment 2 gives one line per teacher, four in all. The fields are nr, moc, kod, słaby,
    // nauczyciel and komunikat, ranked by non-increasing moc; previous starts high, at 1000.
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
        // The słaby field is a 0 or 1 flag.
        EXPECT_TRUE(f[3] == "0" || f[3] == "1");
    }
    // Teacher 3 is banned at slot 2.
    bool banned = false;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Fields(line);
        // Teacher 3's mark at slot 2 in the fixture shows as moc -1, code 10 and the ban message.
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
    // --sort teacher lists teachers 0 to 3 in order, and the Polish key nauczyciel gives the same
    // output.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        EXPECT_EQ(Fields(ordered[i])[0], std::to_string(i));
    EXPECT_EQ(Cli({"candidates", plan, "--area", "0", "--moment", "2", "--sort", "nauczyciel", "--list-mode"}).out,
              byTeacher.out);
}

TEST_F(CliTest, CandidatesExplainThemselvesOnATerminalOnly)
{
    const std::vector<std::string> args = {"candidates", plan, "--area", "0", "--moment", "1"};
    std::ostringstream piped, terminal, err;
    ASSERT_EQ(RunKordatCli(args, piped, err), CliStatus::Ok);
    // With the extra true the run counts as a terminal run and prints two more lines. These are a
    // title naming the area, the moment and the current holder, and the column header, followed by
    // output identical to the piped run.
    ASSERT_EQ(RunKordatCli(args, terminal, err, true), CliStatus::Ok);
    const std::vector<std::string> lines = Lines(terminal.str());
    ASSERT_EQ(lines.size(), 2 + Lines(piped.str()).size());
    // Teacher 0 holds area 0 moment 1 in the fixture; the label is converted from Windows-1250 so
    // it can be compared with the UTF-8 output.
    const std::string holder = Cp1250ToUtf8(TeacherLabel(SmallDutyPlan().Szkola.Nauczle[0]));
    EXPECT_EQ(lines[0].rfind("Rejon 0 „Parter”, moment 1 (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("„przed 2”): teraz " + holder), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "nr\tmoc\tkod\tsłaby\tnauczyciel\tkomunikat");
    // Skipping both lines and their two newlines leaves exactly the piped output.
    EXPECT_EQ(terminal.str().substr(lines[0].size() + lines[1].size() + 2), piped.str());
}

TEST_F(CliTest, InfoDescribesBothKinds)
{
    const CliRun plan5 = Cli({"info", plan});
    ASSERT_EQ(plan5.status, CliStatus::Ok) << plan5.err;
    // Twelve cells are 2 areas × 6 moments: two are held, by teachers 0 and 2, one is banned and
    // nine are empty.
    EXPECT_NE(plan5.out.find("plik planu dyżurów, wersja 102"), std::string::npos);
    EXPECT_NE(plan5.out.find("Nauczyciele: 4"), std::string::npos);
    EXPECT_NE(plan5.out.find("Rejony (2):\n  0  Parter (2 sale)\n  1  Boisko (1 sala)\n"), std::string::npos);
    EXPECT_NE(plan5.out.find("12 komórek, obsadzone 2, puste 9, z zakazem wpisu 1"), std::string::npos);
    EXPECT_NE(plan5.out.find("(poniedziałek): 2 dni, 6 godzin lekcyjnych"), std::string::npos) << plan5.out;
    // The moments with the numbers the other commands take, aligned.
    const std::vector<std::string> lines = Lines(plan5.out);
    const auto header = std::find(lines.begin(), lines.end(), "Momenty (6, długie przerwy: 2):");
    // header + 8 must not pass the end: the header, the column row and six moment rows.
    ASSERT_LE(header + 8, lines.end()) << plan5.out;
    EXPECT_EQ(header[1].rfind("  nr  dzień", 0), 0u) << header[1];
    // header[3] is moment 1: Monday, przed 2, 15 minutes, long. header[5] is moment 3, the first
    // Tuesday moment, at 10 minutes and not long.
    EXPECT_EQ(header[3].rfind("   1  poniedziałek", 0), 0u) << header[3];
    EXPECT_NE(header[3].find("przed 2      15  tak"), std::string::npos) << header[3];
    EXPECT_EQ(header[5].rfind("   3  wtorek", 0), 0u) << header[5];
    EXPECT_EQ(header[5].find("tak"), std::string::npos) << header[5];

    const CliRun plan1 = Cli({"info", timetable, "--timetable"});
    ASSERT_EQ(plan1.status, CliStatus::Ok) << plan1.err;
    // The timetable file reports version 100 and has no areas.
    EXPECT_NE(plan1.out.find("plik planu lekcji, wersja 100"), std::string::npos);
    EXPECT_NE(plan1.out.find("2 dni, 6 godzin lekcyjnych"), std::string::npos);
    EXPECT_EQ(plan1.out.find("Rejony"), std::string::npos);
}

TEST_F(CliTest, ReportHasATitleTotalsAndMarksTeachersAtTheirLimits)
{
    TDokument doc = SmallDutyPlan();
    doc.Szkola.Nauczle[0].DutyCountLimit = 1; // at the limit of duties
    doc.Szkola.Nauczle[2].DutyMinutesLimit = 5; // over the limit of minutes
    const std::string file = WriteFile(folder / "limits.krd", doc.SaveBytes());
    const CliRun run = Cli({"report", file});
    ASSERT_EQ(run.status, CliStatus::Ok) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The load table (title, blank, header, four teachers, rule, totals); the
    // fairness part follows after a blank line.
    ASSERT_GT(lines.size(), 2u + 1u + 4u + 2u) << run.out;
    // lines[9] is the blank line after the totals, so more than nine lines are needed to read it.
    EXPECT_TRUE(lines[9].empty()) << lines[9];
    EXPECT_EQ(lines[0].rfind("Obciążenie nauczycieli dyżurami: " + file + ", tydzień od ", 0), 0u) << lines[0];
    EXPECT_NE(lines[2].find("zakazy dyżurów (momenty)"), std::string::npos);
    // Right-aligned numbers: every row's last number ends under the header's end.
    const auto numbersEnd = [&](std::size_t i) { return Utf8Width(lines[i].substr(0, lines[i].find("  !"))); };
    for (std::size_t i : {3u, 4u, 5u, 6u, 8u})
        EXPECT_EQ(numbersEnd(i), numbersEnd(2)) << lines[i];
    // Teacher 0 holds one duty against a count limit of 1, and teacher 2's 10-minute duty exceeds
    // the 5-minute limit.
    EXPECT_NE(lines[3].find("1/1"), std::string::npos);
    EXPECT_NE(lines[3].find("! limit dyżurów osiągnięty"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[4].find("!"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("! ponad limit minut"), std::string::npos) << lines[5];
    // Teacher 3's one ban at slot 2 shows as one banned moment.
    EXPECT_NE(lines[6].find("  1"), std::string::npos) << lines[6]; // one banned moment
    EXPECT_EQ(lines[8].rfind("Razem", 0), 0u);
    // Totals: 2 duties held of 1 + 3 + 3 + 3 = 10 allowed.
    EXPECT_NE(lines[8].find("2/10"), std::string::npos) << lines[8];
}
