/*
 * Checks WriteFileSafely and the saves built on it. Saves through symbolic links write the file
 * the links name, and a hard-linked file keeps its links and permissions. Read-only files and
 * failed writes keep the old bytes and report the system's cause as Polish text, and names at the
 * length limit still save. Temporaries of killed saves are removed unless a living save holds them
 * locked, and saves killed at random moments leave one whole version. The last test shows that
 * kordat-cli's convert saves the same way.
 */
#include "app/dokument.h"
#include "model/safe_file.h"

#include "support/app_fixture.h"
#include "cli_run.h"
#include "schoolgen/school_generator.h"
#include "support/recording_reporter.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Two small contents of different lengths, so a file's bytes show which version it holds.
const std::vector<std::uint8_t> Old{1, 2, 3};
const std::vector<std::uint8_t> New{9, 8, 7, 6, 5};

// What saves of `target` left in its folder.
std::vector<std::string> Temporaries(const fs::path& target)
{
    // Lists the names in the target's folder that begin with its temporary prefix; rfind at
    // position 0 is a starts-with test, so another plan's temporaries are not counted.
    const std::string prefix = SafeWriteTemporaryPrefix(target.string());
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(entry.path().filename().string());
    return found;
}

std::size_t FilesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

nlink_t Links(const fs::path& path)
{
    // If stat fails, the zeroed struct gives 0 links.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_nlink;
}

} // namespace

TEST(SafeFile, ASaveThroughSymbolicLinksUpdatesTheFileTheyName)
{
    const fs::path folder = TempFolder("safe_links");
    fs::create_directory(folder / "real");
    const fs::path plan = WriteFile(folder / "real" / "plan.krd", Old);
    // link.krd is a relative link, link-to-link.krd reaches the plan through link.krd, and
    // dangling.krd names a file not yet made.
    fs::create_symlink("real/plan.krd", folder / "link.krd");
    fs::create_symlink(folder / "link.krd", folder / "link-to-link.krd");
    fs::create_symlink("real/new.krd", folder / "dangling.krd");

    ASSERT_TRUE(WriteFileSafely((folder / "link-to-link.krd").string(), New));
    EXPECT_TRUE(fs::is_symlink(folder / "link.krd"));
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-link.krd"));
    // The save went through two links to the real file and left both links as links.
    EXPECT_EQ(ReadFile(plan), New);

    // A link to a file not there yet makes the file it names.
    ASSERT_TRUE(WriteFileSafely((folder / "dangling.krd").string(), Old));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.krd"));
    EXPECT_EQ(ReadFile(folder / "real" / "new.krd"), Old);
    EXPECT_EQ(FilesIn(folder / "real"), 2U);

    // A document saved through a link keeps it too.
    TDokument doc = SmallDutyPlan();
    RecordingReporter errors;
    ASSERT_TRUE(doc.SavePlanFile((folder / "link.krd").string()));
    EXPECT_TRUE(fs::is_symlink(folder / "link.krd"));
    EXPECT_EQ(ReadFile(plan), doc.SaveBytes());
}

TEST(SafeFile, AHardLinkedFileKeepsItsLinksWhetherTheSaveWorksOrNot)
{
    const fs::path folder = TempFolder("safe_hard_links");
    const fs::path plan = WriteFile(folder / "plan.krd", Old);
    fs::create_hard_link(plan, folder / "kopia.krd");
    // Permissions 0640, set so the successful save below can show they are kept.
    fs::permissions(plan, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Writes half the data, then reports failure with errno set to ENOSPC, as a full disk would.
    const FileWriteStep failHalfWay = [](int fd, const std::uint8_t* data, std::size_t size) {
        errno = ENOSPC;
        // "&& false" makes this step fail whatever write returned.
        return ::write(fd, data, size / 2) >= 0 && false;
    };
    const FileWriteResult failed = WriteFileSafely(plan.string(), New, failHalfWay);
    EXPECT_FALSE(failed);
    EXPECT_EQ(WriteProblemText(failed), "brak miejsca na dysku");
    // After the failed save, the old bytes, both links and no extra file remain.
    EXPECT_EQ(ReadFile(plan), Old);
    EXPECT_EQ(Links(plan), 2U);
    EXPECT_EQ(FilesIn(folder), 2U) << "no copy or temporary left";

    ASSERT_TRUE(WriteFileSafely(plan.string(), New));
    // The other link sees the new bytes, so the save changed the shared file itself rather than
    // putting a new file under the name.
    EXPECT_EQ(ReadFile(folder / "kopia.krd"), New);
    EXPECT_EQ(Links(plan), 2U);
    EXPECT_EQ(fs::status(plan).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FilesIn(folder), 2U);
}

TEST(SafeFile, AReadOnlyFileIsNotReplaced)
{
    const fs::path folder = TempFolder("safe_read_only");
    const fs::path plan = WriteFile(folder / "plan.krd", Old);
    // The file is read-only for everyone, and the save must refuse to replace it.
    fs::permissions(plan, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const FileWriteResult result = WriteFileSafely(plan.string(), New);
    EXPECT_EQ(result.What, FileWriteResult::Problem::ReadOnlyFile);
    EXPECT_EQ(WriteProblemText(result), "plik jest tylko do odczytu");
    EXPECT_EQ(ReadFile(plan), Old);
    EXPECT_EQ(FilesIn(folder), 1U);

    TDokument doc = SmallDutyPlan();
    RecordingReporter errors;
    EXPECT_FALSE(doc.SavePlanFile(plan.string()));
    // The document's save reports code 3 to the reporter and keeps the result for
    // LastFileWriteResult.
    EXPECT_EQ(errors.codes, (std::vector<int>{3}));
    EXPECT_EQ(LastFileWriteResult().What, FileWriteResult::Problem::ReadOnlyFile);
    EXPECT_EQ(ReadFile(plan), Old);
}

TEST(SafeFile, ATargetNameAtTheNameLimitSaves)
{
    const fs::path folder = TempFolder("safe_long_name");
    for (const std::size_t length : {249U, 255U}) {
        // length - 4 'p' characters plus ".krd" give names of exactly 249 and 255 characters; 255
        // is the usual limit for one name on Linux file systems.
        const fs::path plan = folder / (std::string(length - 4, 'p') + ".krd");
        ASSERT_TRUE(WriteFileSafely(plan.string(), New)) << length;
        EXPECT_EQ(ReadFile(plan), New);
        EXPECT_TRUE(Temporaries(plan).empty());
    }
}

TEST(SafeFile, AFailedSaveNamesTheSystemsCause)
{
    // Going past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default; this test needs
    // the write to fail instead.
    IgnoreFileSizeLimitSignal();
    const fs::path folder = TempFolder("safe_causes");
    const fs::path plan = WriteFile(folder / "plan.krd", Old);
    fs::create_directory(folder / "katalog.krd");
    const std::vector<std::uint8_t> big(4096, 7);

    struct Case {
        const char* What;
        fs::path Target;
        rlim_t SizeLimit; // 0: none
        std::string Cause;
    };
    const Case cases[] = {
        {"file-size limit", plan, 64, "przekroczony limit rozmiaru pliku"},
        {"no such folder", folder / "nie-ma" / "plan.krd", 0, "nie ma takiego pliku lub folderu"},
        {"a folder", folder / "katalog.krd", 0, "to folder, nie plik"},
    };
    for (const Case& c : cases) {
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Only the soft limit is lowered, and it is restored right after the write, before any
        // check.
        if (c.SizeLimit != 0) {
            rlimit tight = saved;
            tight.rlim_cur = c.SizeLimit;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        }
        // 4096 bytes against a 64-byte limit cannot be written whole.
        const FileWriteResult result = WriteFileSafely(c.Target.string(), big);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(result) << c.What;
        EXPECT_EQ(WriteProblemText(result), c.Cause) << c.What;
    }
    EXPECT_EQ(ReadFile(plan), Old);
    EXPECT_TRUE(Temporaries(plan).empty());
}

TEST(SafeFile, ASaveRemovesWhatKilledSavesLeftButNotWhatALivingOneWrites)
{
    const fs::path folder = TempFolder("safe_stale");
    const fs::path plan = WriteFile(folder / "plan.krd", Old);
    const std::string prefix = SafeWriteTemporaryPrefix(plan.string());
    // The killed save's temporary is unlocked, and it is the only extra file the next save of
    // plan.krd may remove.
    WriteFile(folder / (prefix + "AbC123"), Old); // a killed save's
    WriteFile(folder / "plan.krd.backup", Old); // the user's own
    WriteFile(folder / (SafeWriteTemporaryPrefix((folder / "inny.krd").string()) + "XyZ789"), Old); // another plan's
    // A save still running holds its temporary file locked.
    const std::string living = WriteFile(folder / (prefix + "LiVe00"), Old);
    const int held = ::open(living.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // LOCK_NB fails instead of waiting when the lock is taken, so success means this test holds
    // it.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(WriteFileSafely(plan.string(), New));
    EXPECT_EQ(Temporaries(plan), (std::vector<std::string>{prefix + "LiVe00"}));
    EXPECT_TRUE(fs::exists(folder / "plan.krd.backup"));
    // plan.krd, the backup, the other plan's temporary and the locked one.
    EXPECT_EQ(FilesIn(folder), 4U);

    ::close(held);
    // Once unlocked, the same temporary counts as left by a killed save and goes at the next save.
    ASSERT_TRUE(WriteFileSafely(plan.string(), Old));
    EXPECT_TRUE(Temporaries(plan).empty());
}

// Saves of a large school killed at random moments, hundreds of times: the
// plan file is always one complete version, and once a save gets through no
// temporary file is left.
TEST(SafeFile, SavesKilledAtRandomMomentsLeaveTheOldOrTheNewFile)
{
    const fs::path folder = TempFolder("safe_killed");
    const fs::path plan = folder / "plan.krd";
    TDokument first;
    // Two large schools from different seeds give different bytes, so it is clear which version a
    // file holds.
    first.Szkola = GenerateSchool(1, SchoolSize::Large());
    TDokument second;
    second.Szkola = GenerateSchool(2, SchoolSize::Large());
    const std::vector<std::uint8_t> firstBytes = first.SaveBytes();
    const std::vector<std::uint8_t> secondBytes = second.SaveBytes();
    ASSERT_NE(firstBytes, secondBytes);
    ASSERT_TRUE(WriteFileSafely(plan.string(), firstBytes));

    // A fixed seed makes the kill moments the same in every run.
    std::mt19937 random(24);
    std::uniform_int_distribution<int> delay(0, 12000); // microseconds
    constexpr int Kills = 300;
    int leftBehind = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves the two versions in turn, forever, and only SIGKILL ends it.
            for (int n = 0;; ++n)
                (n % 2 == 0 ? second : first).SavePlanFile(plan.string());
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        const std::vector<std::uint8_t> now = ReadFile(plan);
        // After every kill, the file must equal one version byte for byte, never a mix or a cut.
        ASSERT_TRUE(now == firstBytes || now == secondBytes) << "kill " << kill << ": " << now.size() << " bytes";
        // Temporaries left between kills are allowed; the number of kills that left one is
        // recorded as a test property.
        leftBehind += Temporaries(plan).empty() ? 0 : 1;
    }
    RecordingReporter errors;
    // One save that finishes removes every left temporary, leaving only the plan in the folder.
    ASSERT_TRUE(first.SavePlanFile(plan.string()));
    EXPECT_EQ(ReadFile(plan), firstBytes);
    EXPECT_TRUE(Temporaries(plan).empty());
    EXPECT_EQ(FilesIn(folder), 1U);
    RecordProperty("KillsLeavingATemporary", leftBehind);
}

// kordat-cli saves the same way: through a link to the file it names, never
// over a read-only file (code 3, the file named, "tylko do odczytu").
TEST(SafeFile, KordatCliKeepsLinksAndLeavesReadOnlyPlans)
{
    const fs::path folder = TempFolder("safe_cli");
    const std::string sample = (SampleDataFolder() / "Przyklad.krd").string();
    fs::create_directory(folder / "real");
    const fs::path real = WriteFile(folder / "real" / "plan.krd", Old);
    fs::create_symlink("real/plan.krd", folder / "link.krd");
    // convert writes the sample through link.krd, so the real file grows from 3 bytes to a whole
    // plan.
    const CliRun linked = Cli({"convert", sample, "-o", (folder / "link.krd").string()});
    ASSERT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(folder / "link.krd"));
    EXPECT_GT(ReadFile(real).size(), 1000U);

    const fs::path readOnly = WriteFile(folder / "tylko.krd", Old);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const CliRun refused = Cli({"convert", sample, "-o", readOnly.string()});
    // Status 1, with stderr naming the quoted path and error code 3.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("„" + readOnly.string() + "”: plik jest tylko do odczytu"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("błąd 3"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadFile(readOnly), Old);
}
