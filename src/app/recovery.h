#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Crash recovery: while a plan has unsaved changes the program keeps a copy
// of it in the user's state folder, one copy per running process. A copy
// whose process ended without removing it (a crash, a kill, a power cut) is
// offered at the next start.
//
// Each process owns a slot: "<id>.lock", locked (flock) for the whole run,
// and "<id>.kopia", its copy. The kernel drops the lock when the process dies
// however it dies, so a copy whose lock can be taken belongs to no running
// process; a copy whose lock is held is a live process's and is never
// offered. Whoever offers a left copy holds its lock meanwhile, so two
// starting processes never offer the same copy.

// $XDG_STATE_HOME/kordat, or ~/.local/state/kordat when the variable is unset
// or not absolute.
std::filesystem::path RecoveryFolder();

// What a copy holds: the plan's own file name (empty for a plan never
// saved), the time of the copy and the duty-plan file's bytes.
struct RecoveryCopy {
    std::string PlanFile; // file-system encoding
    std::int64_t SavedAt = 0; // seconds since 1970 (UTC)
    std::vector<std::uint8_t> Plan;

    bool operator==(const RecoveryCopy&) const = default;
};

// The copy's file: a text header ("KORDAT-KOPIA 1", the plan's name, the
// time, the size and a checksum of the plan's bytes) and the bytes.
std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing when the file is not such a copy or its bytes do not match the
// header (cut short, changed).
std::optional<RecoveryCopy> DecodeRecoveryCopy(const std::vector<std::uint8_t>& bytes);

// This process's slot; the lock is held from construction to destruction.
class RecoverySlot {
public:
    // Creates the folder when needed. Without a usable folder the slot is
    // not Usable and writes nothing (the program runs on without recovery).
    explicit RecoverySlot(std::filesystem::path folder);
    ~RecoverySlot();
    RecoverySlot(const RecoverySlot&) = delete;
    RecoverySlot& operator=(const RecoverySlot&) = delete;

    bool Usable() const { return lockFd_ >= 0; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path CopyPath() const;

    // Writes the copy safely (the previous copy survives a failure).
    bool Write(const RecoveryCopy& copy) const;
    // Removes the copy: nothing unsaved is left.
    void Discard() const;

private:
    std::filesystem::path folder_;
    std::string id_;
    int lockFd_ = -1;
};

// A copy left by a process that is no longer running, claimed by this one
// (its lock held) until it is restored or discarded.
class LeftCopy {
public:
    LeftCopy(std::filesystem::path copy, std::filesystem::path lock, int lockFd);
    ~LeftCopy();
    LeftCopy(LeftCopy&& other) noexcept;
    LeftCopy& operator=(LeftCopy&&) = delete;
    LeftCopy(const LeftCopy&) = delete;

    const std::filesystem::path& Path() const { return copy_; }
    // The copy, or nothing when it cannot be read or is damaged.
    std::optional<RecoveryCopy> Read() const;
    // Removes the copy and its lock file.
    void Discard();

private:
    std::filesystem::path copy_;
    std::filesystem::path lock_;
    int lockFd_ = -1;
};

// The copies in `folder` that no running process owns, oldest first; each
// comes claimed. `own` (this process's slot) is never among them. Lock files
// of runs that ended without a copy are removed on the way.
std::vector<LeftCopy> FindLeftCopies(const std::filesystem::path& folder);

// When a copy is due: at most `interval` after the first change not yet in
// a copy, so writes come at most once an interval while changes continue.
class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;
    explicit RecoverySchedule(Clock::duration interval) : interval_(interval) {}

    // A change was made; `unsaved` says whether the plan now differs from
    // its file. A plan back at its saved state needs no copy.
    void Changed(bool unsaved, Clock::time_point now);
    // The time the next copy is due, if one is.
    std::optional<Clock::time_point> Due() const { return due_; }
    // The copy was written (or the plan saved): nothing is due.
    void Done() { due_.reset(); }
    Clock::duration Interval() const { return interval_; }

private:
    Clock::duration interval_;
    std::optional<Clock::time_point> due_;
};

// Writes copies on a thread of its own, so the window never waits for the
// disk: Submit hands over the newest copy and returns at once; a copy not yet
// written when a newer one comes is skipped. Discard removes the copy after
// any write handed over before it.
class RecoveryWriter {
public:
    explicit RecoveryWriter(const RecoverySlot& slot);
    // Finishes the work handed over, then stops.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void Submit(RecoveryCopy copy);
    void Discard();
    // Waits until everything handed over is done (tests, the end of a run).
    void Flush();
    // Copies written so far.
    int Written() const;

private:
    void Run();

    const RecoverySlot& slot_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<RecoveryCopy> pending_;
    bool discard_ = false;
    bool busy_ = false;
    bool stop_ = false;
    int written_ = 0;
    std::thread thread_;
};
