#include "app/cli/cli.h"
#include "app/dokument.h"
#include "app/export/file_integrity.h"
#include "app/export/graphic_export.h"
#include "model/pdf_check.h"
#include "model/plan_kind.h"

#include "support/app_fixture.h"
#include "cli_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::vector<std::uint8_t> GoodOldFile{'s', 't', 'a', 'r', 'y'};

struct Finished {
    int Status = -1; // exit status; 77: the case could not be set up here
    std::string Err;
};

// kordat-cli run as its own process, so that the limits and mounts a case
// sets up in the child touch nothing else. `prepare` runs in the child
// before the program starts (system calls only) and returns false when this
// machine cannot set the case up.
Finished RunCliProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                       const std::function<bool()>& prepare)
{
    std::vector<std::string> argvText = {KORDAT_CLI_PATH};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = {"QT_QPA_PLATFORM=offscreen", "LANG=C.UTF-8", "HOME=/nonexistent"};
    envText.insert(envText.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(pipeFds[0]);
        if (!prepare())
            ::_exit(77);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    Finished done;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        done.Err.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    done.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return done;
}

// In the child: a private mount namespace with a small empty file system on
// `folder`, the temporary folder of the export, which a large table fills.
bool MountSmallFileSystem(const char* folder)
{
    if (::geteuid() != 0) {
        // Without root, a user namespace of our own may mount it.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        char map[64];
        const int deny = ::open("/proc/self/setgroups", O_WRONLY);
        if (deny >= 0) {
            (void)!::write(deny, "deny", 4);
            ::close(deny);
        }
        int length = std::snprintf(map, sizeof map, "0 %u 1", static_cast<unsigned>(uid));
        int fd = ::open("/proc/self/uid_map", O_WRONLY);
        if (fd < 0 || ::write(fd, map, static_cast<std::size_t>(length)) != length)
            return false;
        ::close(fd);
        length = std::snprintf(map, sizeof map, "0 %u 1", static_cast<unsigned>(gid));
        fd = ::open("/proc/self/gid_map", O_WRONLY);
        if (fd < 0 || ::write(fd, map, static_cast<std::size_t>(length)) != length)
            return false;
        ::close(fd);
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount("kordat-full", folder, "tmpfs", 0, "size=24k") == 0;
}

class ExportFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        plan = (SampleDataFolder() / "Przyklad.krd").string();
    }
    fs::path folder;
    std::string plan;
};

} // namespace

// Every byte of an export reaches its target, or the export fails with exit
// status 1, the old file untouched and the cause told in Polish, the
// libraries' own English never shown.
TEST_F(ExportFailureTest, AnExportCutShortIsNeverReportedAsSaved)
{
    const fs::path scratch = folder / "tmp";
    fs::create_directory(scratch);
    const std::string scratchEnv = scratch.string();
    const std::vector<std::string> smallTmp = {"TMPDIR=" + scratchEnv, "TMP=" + scratchEnv};
    const auto sizeLimit = [] {
        rlimit limit{20480, 20480};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto fullScratch = [&scratchEnv] { return MountSmallFileSystem(scratchEnv.c_str()); };

    struct Case {
        const char* What;
        const char* Target;
        std::vector<std::string> Environment;
        std::function<bool()> Prepare;
        const char* Cause; // none: the export needs no temporary file and succeeds
    };
    const Case cases[] = {
        {"PDF under a file-size limit", "plan.pdf", {}, sizeLimit, "limit rozmiaru pliku"},
        {"XLSX under a file-size limit", "plan.xlsx", {}, sizeLimit, "limit rozmiaru pliku"},
        {"PDF with a full temporary folder", "plan.pdf", smallTmp, fullScratch, nullptr},
        {"XLSX with a full temporary folder", "plan.xlsx", smallTmp, fullScratch, "brak miejsca"},
    };
    // A build without Qt draws no PDF (its refusal is tested in export_test).
    const auto drawn = [](const std::string& target) { return !target.ends_with(".pdf") || GraphicExportAvailable(); };
    int skipped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (!drawn(c.Target))
            continue;
        const fs::path target = folder / c.Target;
        WriteFile(target, GoodOldFile);
        const Finished run =
            RunCliProcess({"export", plan, "--table", "teachers-plan", "-o", target.string()}, c.Environment, c.Prepare);
        if (run.Status == 77) {
            ++skipped; // no mount namespace here
            continue;
        }
        EXPECT_EQ(run.Err.find("ERROR"), std::string::npos) << run.Err;
        if (!c.Cause) {
            EXPECT_EQ(run.Status, 0) << run.Err;
            EXPECT_TRUE(PdfIsComplete(ReadFile(target)));
            continue;
        }
        EXPECT_EQ(run.Status, 1) << run.Err;
        EXPECT_EQ(ReadFile(target), GoodOldFile);
        EXPECT_NE(run.Err.find("„" + target.string() + "”"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Cause), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.find("Zapisano"), std::string::npos) << run.Err;
        EXPECT_TRUE(fs::is_empty(scratch)) << "the scratch files are gone";
    }
    EXPECT_LT(skipped, 2) << "the limits at least are tried everywhere";

    // Without the faults the same exports are whole.
    for (const char* name : {"plan.pdf", "plan.xlsx"}) {
        if (!drawn(name))
            continue;
        const fs::path target = folder / name;
        const Finished run =
            RunCliProcess({"export", plan, "--table", "teachers-plan", "-o", target.string()}, {}, [] { return true; });
        EXPECT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::uint8_t> bytes = ReadFile(target);
        EXPECT_TRUE(std::string(name) == "plan.pdf" ? PdfIsComplete(bytes) : CheckWorkbook(bytes).Complete) << name;
    }
}

// A link planted in the temporary folder where an export might write is
// never followed.
TEST_F(ExportFailureTest, APlantedLinkInTheTemporaryFolderIsNeverFollowed)
{
    const fs::path scratch = folder / "tmp";
    fs::create_directory(scratch);
    const fs::path victim = WriteFile(folder / "ofiara.txt", GoodOldFile);
    // Every name the scratch files once had (program, process, counter).
    for (int n = 0; n < 200; ++n)
        for (const char* ext : {".pdf", ".xlsx"})
            fs::create_symlink(victim, scratch / ("kordat-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ext));
    const std::string oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", scratch.c_str(), 1);
    const CliRun run = Cli({"export", plan, "--table", "duty-plan", "-o", (folder / "plan.xlsx").string()});
    if (oldTmp.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", oldTmp.c_str(), 1);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(victim), GoodOldFile);
    EXPECT_TRUE(CheckWorkbook(ReadFile(folder / "plan.xlsx")).Complete);
}

// Titles and names the spreadsheet cannot take as they are: the sheet name
// is made valid, control characters leave the XML, and the workbook opens.
TEST_F(ExportFailureTest, AnyTitleOrAreaNameGivesAValidWorkbook)
{
    TDokument doc;
    ASSERT_TRUE(doc.Load(plan, DutyPlanFile, UnboundedDesktop()));
    doc.Dyzurowanie.Rejony[0].Name = "'Parter'";
    doc.Dyzurowanie.Rejony[1].Name = std::string("Boisko\x01\x02\x1f") + "\x7f";
    const std::string changed = (folder / "zmieniony.krd").string();
    ASSERT_TRUE(doc.SavePlanFile(changed));

    struct Case {
        const char* What;
        std::vector<std::string> Args;
        std::string SheetName;
    };
    const std::string thirtyOne = std::string(30, 'x') + "'";
    const Case cases[] = {
        {"title in apostrophes", {"--table", "duty-plan", "--title", "'Plan'"}, "Plan"},
        {"title cut to an apostrophe", {"--table", "duty-plan", "--title", thirtyOne + "abc"}, std::string(30, 'x')},
        {"only apostrophes", {"--table", "duty-plan", "--title", "''"}, "Tabela"},
        {"forbidden characters", {"--table", "duty-plan", "--title", "a[b]c:d*e?f/g\\h"}, "a b c d e f g h"},
        {"control characters", {"--table", "duty-plan", "--title", "Dy\x01\x02żury\x1b"}, "Dyżury"},
        {"area in apostrophes", {"--table", "area-micro", "--area", "0"}, ""},
        {"area with control characters", {"--table", "area-micro", "--area", "1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path xlsx = folder / "arkusz.xlsx";
        std::vector<std::string> args = {"export", changed, "-o", xlsx.string()};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::uint8_t> bytes = ReadFile(xlsx);
        EXPECT_TRUE(CheckWorkbook(bytes).Complete);
        // No control character but tab and line feed anywhere in the XML.
        const std::string command = "unzip -p '" + xlsx.string() + "' '*.xml'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string xml;
        char buffer[4096];
        std::size_t n = 0;
        while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
            xml.append(buffer, n);
        ASSERT_FALSE(xml.empty());
        for (const char ch : xml)
            ASSERT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
                << static_cast<int>(ch);
        if (!c.SheetName.empty())
            EXPECT_NE(xml.find("<sheet name=\"" + c.SheetName + "\""), std::string::npos) << c.SheetName;
        EXPECT_EQ(xml.find("<sheet name=\"'"), std::string::npos);
    }
}

// Results that cannot be written to standard output are told once.
TEST(CliOutput, AFailedStandardOutputIsToldOnce)
{
    struct Refusing : std::streambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    };
    const std::string plan = (SampleDataFolder() / "Przyklad.krd").string();
    const fs::path folder = TempFolder("cli_stdout_once");
    const std::vector<std::vector<std::string>> commands = {
        {"report", plan},
        {"diagnose", plan},
        {"export", plan, "--table", "areas", "-o", (folder / "a.txt").string()},
    };
    for (const auto& args : commands) {
        Refusing refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(RunKordatCli(args, out, err), 1) << args[0];
        const std::string text = err.str();
        const std::string told = "standardowe wyjście";
        const auto first = text.find(told);
        EXPECT_NE(first, std::string::npos) << args[0];
        EXPECT_EQ(text.find(told, first + 1), std::string::npos) << args[0] << ": " << text;
    }
}
