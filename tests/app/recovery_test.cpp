/*
 * Exercises crash recovery: the binary form of a recovery copy and its refusal of damaged bytes,
 * and the folder chosen from XDG_STATE_HOME or HOME. It also covers slots whose copies are offered
 * at a later start only once their process has ended, the writer that saves copies from another
 * thread, and the schedule that says when a copy is due. Slot tests fork real processes and end
 * them with SIGKILL or _exit, so no destructor runs, as in a crash.
 */
#include "app/recovery.h"

#include "support/app_fixture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

RecoveryCopy SampleCopy()
{
    // The path holds a non-ASCII byte and a newline, so the encoding must keep a name that spans
    // lines; the contents are a real saved plan.
    return {"/home/anna/plany/szko\xB3\x61\n2.krd", 1765000000, SmallDutyPlan().SaveBytes()};
}

TEST(RecoveryCopyFile, RoundTripsAndRefusesEveryDamagedForm)
{
    const RecoveryCopy copy = SampleCopy();
    const auto bytes = EncodeRecoveryCopy(copy);
    EXPECT_EQ(DecodeRecoveryCopy(bytes), copy);

    // An empty name, time zero and no bytes round-trip as well.
    const RecoveryCopy unnamed{"", 0, {}};
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(unnamed)), unnamed);

    auto cut = bytes;
    cut.resize(bytes.size() - 7);
    auto changed = bytes;
    // Toggling one bit 100 bytes from the end keeps the length, so the size field alone cannot
    // catch this case.
    changed[bytes.size() - 100] ^= 0x20;
    auto longer = bytes;
    longer.push_back(0);
    auto badMagic = bytes;
    badMagic[0] = 'X';
    const std::string text = "KORDAT-KOPIA 1\nplik=a\nczas=12x\nrozmiar=0\nsuma=14695981039346656037\n\n";
    // The size has 23 digits, more than any 64-bit number holds, and must be refused.
    const std::string huge = "KORDAT-KOPIA 1\nplik=a\nczas=1\nrozmiar=99999999999999999999999\nsuma=1\n\n";
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {}, cut, changed, longer, badMagic,
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20), // header cut short
        std::vector<std::uint8_t>(text.begin(), text.end()), // a time that is no number
        std::vector<std::uint8_t>(huge.begin(), huge.end()),
    };
    for (std::size_t k = 0; k < damaged.size(); ++k)
        EXPECT_FALSE(DecodeRecoveryCopy(damaged[k])) << "case " << k;
}

TEST(RecoveryFolderName, FollowsXdgStateHomeAndFallsBackToTheHomeFolder)
{
    // Both variables are saved here and restored at the end, so later tests see the environment
    // they started with; an XDG_STATE_HOME that was unset or empty stays unset.
    const std::string savedState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/anna", 1);
    setenv("XDG_STATE_HOME", "/var/stan", 1);
    // An absolute XDG_STATE_HOME is used as given, with kordat appended.
    EXPECT_EQ(RecoveryFolder(), fs::path("/var/stan/kordat"));
    setenv("XDG_STATE_HOME", "stan", 1); // relative: to be ignored
    EXPECT_EQ(RecoveryFolder(), fs::path("/home/anna/.local/state/kordat"));
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(RecoveryFolder(), fs::path("/home/anna/.local/state/kordat"));
    setenv("HOME", savedHome.c_str(), 1);
    if (!savedState.empty())
        setenv("XDG_STATE_HOME", savedState.c_str(), 1);
}

// flock locks belong to an open file, so a slot held in this process stands
// for a live process as well as another process's would.
TEST(RecoverySlots, ALiveSlotsCopyIsNeverOfferedAndALeftOneOnlyOnce)
{
    const fs::path folder = TempFolder("recovery_slots") / "kordat";
    const RecoveryCopy copy = SampleCopy();
    {
        // live stays open through every check below, so its copy must never be offered.
        RecoverySlot live(folder);
        ASSERT_TRUE(live.Usable());
        ASSERT_TRUE(live.Write(copy));
        EXPECT_TRUE(FindLeftCopies(folder).empty()) << "its process is running";
        {
            RecoverySlot crashed(folder);
            ASSERT_TRUE(crashed.Write(copy));
            // Ends without Discard, as a killed process leaves its copy.
        }
        std::vector<LeftCopy> left = FindLeftCopies(folder);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_NE(left[0].Path(), live.CopyPath());
        EXPECT_EQ(left[0].Read(), copy);
        EXPECT_TRUE(FindLeftCopies(folder).empty()) << "claimed by the first finder";

        // Discarding both removes their copy and lock files, as the final check on the folder
        // requires.
        left[0].Discard();
        live.Discard();
    }
    EXPECT_TRUE(FindLeftCopies(folder).empty());
    EXPECT_TRUE(fs::is_empty(folder)) << "no copy and no lock file left";
}

// A real second process: its copy is not offered while it runs, and is
// offered, whole, once it has been killed with SIGKILL.
TEST(RecoverySlots, AProcessKilledWithSigkillLeavesItsCopyForTheNextStart)
{
    const fs::path folder = TempFolder("recovery_sigkill");
    const RecoveryCopy copy = SampleCopy();
    // The pipe makes the parent wait until the child has flushed its copy before it looks for left
    // copies.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoverySlot slot(folder);
        RecoveryWriter writer(slot);
        writer.Submit(copy);
        writer.Flush();
        const char done = 1;
        (void)!write(ready[1], &done, 1);
        // The child never returns into the test framework; only the parent's SIGKILL ends it.
        for (;;)
            pause(); // runs until killed
    }
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    EXPECT_TRUE(FindLeftCopies(folder).empty()) << "the process is running";

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<LeftCopy> left = FindLeftCopies(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Read(), copy);
    left[0].Discard();
    close(ready[0]);
    close(ready[1]);
}

// A run killed before its first copy leaves only its lock file: the next
// start removes it, once it is older than a start-up takes, and never the
// lock of a running process.
TEST(RecoverySlots, ALockFileLeftWithoutACopyIsRemovedAtTheNextStart)
{
    const fs::path folder = TempFolder("recovery_orphan_lock");
    // age moves a file's modification time one hour back, past the age at which a start removes a
    // left lock.
    const auto age = [](const fs::path& lock) { fs::last_write_time(lock, fs::file_time_type::clock::now() - std::chrono::hours(1)); };
    RecoverySlot live(folder);
    ASSERT_TRUE(live.Usable());
    // A slot's lock file is its copy's path with the extension replaced by .lock.
    const fs::path liveLock = live.CopyPath().replace_extension(".lock");
    age(liveLock);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoverySlot slot(folder);
        // _exit skips destructors, so the lock file stays as a SIGKILL would leave it; exit status
        // 0 shows the slot was usable.
        _exit(slot.Usable() ? 0 : 1); // leaves its lock file, as SIGKILL would
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::vector<fs::path> locks;
    for (const auto& entry : fs::directory_iterator(folder))
        locks.push_back(entry.path());
    ASSERT_EQ(locks.size(), 2u);

    EXPECT_TRUE(FindLeftCopies(folder).empty());
    // The child's lock is newly made and so is kept, and the live lock is held, so both files
    // remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "a young lock stays";
    for (const fs::path& lock : locks)
        age(lock);
    EXPECT_TRUE(FindLeftCopies(folder).empty());
    EXPECT_TRUE(fs::exists(liveLock)) << "its process is running";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(RecoverySlots, ADamagedCopyReadsAsNothing)
{
    const fs::path folder = TempFolder("recovery_damaged");
    {
        RecoverySlot crashed(folder);
        ASSERT_TRUE(crashed.Write(SampleCopy()));
        // The copy is cut to 60 bytes after it is written, and the slot ends without Discard, so
        // the copy is still found but reads as nothing.
        fs::resize_file(crashed.CopyPath(), 60);
    }
    std::vector<LeftCopy> left = FindLeftCopies(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0].Read());
}

TEST(RecoveryWriterThread, WritesTheNewestCopyAndDiscardsInOrder)
{
    const fs::path folder = TempFolder("recovery_writer");
    RecoverySlot slot(folder);
    RecoveryWriter writer(slot);
    RecoveryCopy copy = SampleCopy();
    writer.Submit(copy);
    copy.SavedAt += 60;
    writer.Submit(copy);
    writer.Flush();
    // Two submits before one flush may be written as one, so at least one write is required, and
    // the file must hold the later copy.
    EXPECT_GE(writer.Written(), 1);
    EXPECT_EQ(DecodeRecoveryCopy(ReadFile(slot.CopyPath())), copy) << "the newest copy";

    writer.Discard();
    writer.Flush();
    EXPECT_FALSE(fs::exists(slot.CopyPath()));
    // A Discard followed by a Submit is carried out in that order, so the copy exists afterwards.
    writer.Discard();
    writer.Submit(copy); // handed over after the discard: written after it
    writer.Flush();
    EXPECT_TRUE(fs::exists(slot.CopyPath()));
}

TEST(RecoveryScheduleTimes, DueAnIntervalAfterTheFirstChangeNotYetCopied)
{
    using namespace std::chrono_literals;
    RecoverySchedule schedule(60s);
    // Times are passed in by the caller, so the test uses a default time point and fixed offsets
    // instead of the real clock.
    const RecoverySchedule::Clock::time_point t0{};
    EXPECT_FALSE(schedule.Due());
    schedule.Changed(true, t0);
    schedule.Changed(true, t0 + 30s); // later changes do not push it back
    EXPECT_EQ(schedule.Due(), t0 + 60s);
    schedule.Done();
    EXPECT_FALSE(schedule.Due());
    // After Done, the next change starts a new interval: 61 s + 60 s = 121 s.
    schedule.Changed(true, t0 + 61s);
    EXPECT_EQ(schedule.Due(), t0 + 121s);
    schedule.Changed(false, t0 + 62s); // undone back to the saved state
    EXPECT_FALSE(schedule.Due());
}

} // namespace
