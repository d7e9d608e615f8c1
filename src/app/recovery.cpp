/*
 * Keeps crash-recovery copies of the plan on disk and finds the copies that ended processes left
 * behind. A RecoverySlot locks its own lock file for the process's lifetime and writes its copy
 * through EncodeRecoveryCopy. RecoveryWriter does those writes on a background thread, and
 * RecoverySchedule tells when a copy is due. At start, FindLeftCopies claims each copy whose lock
 * it can take, and LeftCopy::Read checks it with DecodeRecoveryCopy before it is offered.
 */
#include "app/recovery.h"

#include "model/safe_file.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Magic = "KORDAT-KOPIA 1\n";
constexpr const char* CopySuffix = ".kopia";
constexpr const char* LockSuffix = ".lock";
constexpr auto OrphanLockAge = std::chrono::minutes(1);

std::uint64_t Checksum(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// Opens (creating) `path` and takes its lock without waiting; -1 when the
// file cannot be opened or another process holds the lock.
int TakeLock(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a lock held by a live process fail at once instead of blocking the start; the
    // descriptor is closed so a failed try leaks nothing.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A file name on one header line: backslash and line feed escaped.
std::string Escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash escapes the next character: `\n` gives a line feed and anything else stands
        // for itself. A lone backslash at the very end is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

fs::path RecoveryFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute XDG_STATE_HOME counts; an unset or empty HOME falls back to /tmp.
    if (state && *state == '/')
        return fs::path(state) / "kordat";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".local" / "state" / "kordat";
}

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy)
{
    std::string header(Magic);
    header += "plik=" + Escape(copy.PlanFile) + "\n";
    header += "czas=" + std::to_string(copy.SavedAt) + "\n";
    header += "rozmiar=" + std::to_string(copy.Plan.size()) + "\n";
    // The blank line ends the header, which is how the decoder finds where the plan's bytes begin.
    header += "suma=" + std::to_string(Checksum(copy.Plan)) + "\n\n";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    bytes.insert(bytes.end(), copy.Plan.begin(), copy.Plan.end());
    return bytes;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(const std::vector<std::uint8_t>& bytes)
{
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!all.starts_with(Magic))
        return std::nullopt;
    // The search starts at the magic's own line feed, so a header with no key lines is still found
    // and is then rejected for its missing keys.
    const std::size_t end = all.find("\n\n", Magic.size() - 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    RecoveryCopy copy;
    std::optional<std::uint64_t> size;
    std::optional<std::uint64_t> sum;
    bool haveTime = false;
    bool haveFile = false;
    std::size_t at = Magic.size();
    try {
        // Walks the header lines up to the one ending at `end`. Unknown keys are ignored, and a
        // repeated key keeps its last value.
        while (at < end + 1) {
            const std::size_t eol = all.find('\n', at);
            const std::string_view line = all.substr(at, eol - at);
            at = eol + 1;
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos)
                return std::nullopt;
            const std::string_view key = line.substr(0, eq);
            const std::string value(line.substr(eq + 1));
            std::size_t used = 0;
            if (key == "plik") {
                copy.PlanFile = Unescape(value);
                haveFile = true;
            } else if (key == "czas") {
                copy.SavedAt = std::stoll(value, &used);
                // A time followed by other text only leaves haveTime false; the check below then
                // rejects the copy, just as a bad size or sum does.
                haveTime = used == value.size();
            } else if (key == "rozmiar") {
                size = std::stoull(value, &used);
                if (used != value.size())
                    return std::nullopt;
            } else if (key == "suma") {
                sum = std::stoull(value, &used);
                if (used != value.size())
                    return std::nullopt;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt; // a number that is none or too large
    }
    const std::size_t body = end + 2;
    // The body must be exactly the announced size, so a copy cut short or carrying extra bytes
    // fails here. The checksum then catches changed bytes of the right length.
    if (!haveFile || !haveTime || !size || !sum || bytes.size() - body != *size)
        return std::nullopt;
    copy.Plan.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body), bytes.end());
    if (Checksum(copy.Plan) != *sum)
        return std::nullopt;
    return copy;
}

RecoverySlot::RecoverySlot(fs::path folder) : folder_(std::move(folder))
{
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The process number and the start time make the name unique here even
    // when a number is used again after a reboot.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    id_ = std::to_string(::getpid()) + "-" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    // When the lock cannot be taken, lockFd_ stays -1, so the slot is not Usable and Write
    // refuses.
    lockFd_ = TakeLock(folder_ / (id_ + LockSuffix));
}

RecoverySlot::~RecoverySlot()
{
    if (lockFd_ < 0)
        return;
    // The copy goes first: a lock file without a copy is never offered.
    std::error_code ec;
    fs::remove(folder_ / (id_ + LockSuffix), ec);
    ::close(lockFd_);
}

fs::path RecoverySlot::CopyPath() const { return folder_ / (id_ + CopySuffix); }

bool RecoverySlot::Write(const RecoveryCopy& copy) const
{
    // Usable is checked first, so a slot without its lock never writes a copy that FindLeftCopies
    // in another process could claim as left over.
    return Usable() && WriteFileSafely(CopyPath().string(), EncodeRecoveryCopy(copy)).Ok();
}

void RecoverySlot::Discard() const
{
    std::error_code ec;
    fs::remove(CopyPath(), ec);
}

LeftCopy::LeftCopy(fs::path copy, fs::path lock, int lockFd)
    : copy_(std::move(copy)), lock_(std::move(lock)), lockFd_(lockFd)
{
}

// The moved-from object gets -1, so only one object ever closes the descriptor. Moving is what
// lets the vector in FindLeftCopies hold these.
LeftCopy::LeftCopy(LeftCopy&& other) noexcept
    : copy_(std::move(other.copy_)), lock_(std::move(other.lock_)), lockFd_(std::exchange(other.lockFd_, -1))
{
}

LeftCopy::~LeftCopy()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

std::optional<RecoveryCopy> LeftCopy::Read() const
{
    std::ifstream in(copy_, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return DecodeRecoveryCopy(bytes);
}

void LeftCopy::Discard()
{
    std::error_code ec;
    fs::remove(copy_, ec);
    // The lock stays held through lockFd_ until the object is destroyed, even after its file is
    // removed.
    fs::remove(lock_, ec);
}

std::vector<LeftCopy> FindLeftCopies(const fs::path& folder)
{
    std::vector<std::pair<fs::file_time_type, fs::path>> copies;
    std::vector<fs::path> locks;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == CopySuffix && it->is_regular_file(ec))
            copies.emplace_back(it->last_write_time(ec), it->path());
        else if (it->path().extension() == LockSuffix)
            locks.push_back(it->path());
    }
    // A run killed before its first copy leaves only its lock file. It goes
    // once no process holds it; a young one is left alone, as its process may
    // be between creating and locking it.
    const auto oldEnough = fs::file_time_type::clock::now() - OrphanLockAge;
    for (const fs::path& lock : locks) {
        fs::path copy = lock;
        copy.replace_extension(CopySuffix);
        std::error_code e;
        if (fs::exists(copy, e) || fs::last_write_time(lock, e) > oldEnough || e)
            continue;
        if (const int fd = TakeLock(lock); fd >= 0) {
            fs::remove(lock, e);
            ::close(fd);
        }
    }
    // Pairs sort by write time first, so the oldest copy comes first; equal times fall back to the
    // path.
    std::sort(copies.begin(), copies.end());
    std::vector<LeftCopy> left;
    for (const auto& [time, copy] : copies) {
        fs::path lock = copy;
        lock.replace_extension(LockSuffix);
        // A failed lock means a running process owns the copy, so it is left out. A missing lock
        // file is created by TakeLock, so such a copy is still claimed.
        const int fd = TakeLock(lock);
        if (fd >= 0)
            left.emplace_back(copy, lock, fd);
    }
    return left;
}

void RecoverySchedule::Changed(bool unsaved, Clock::time_point now)
{
    // Only the first unsaved change sets the due time, and later changes do not move it. With a
    // 30-second interval, changes at 0 s and 10 s make a copy due at 30 s.
    if (!unsaved)
        due_.reset();
    else if (!due_)
        due_ = now + interval_;
}

// thread_ is the last member, so the mutex, condition variables and flags are built before Run
// starts using them.
RecoveryWriter::RecoveryWriter(const RecoverySlot& slot) : slot_(slot), thread_([this] { Run(); }) {}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // Run returns only once nothing is pending or left to discard, so work handed over before
    // destruction is finished first.
    thread_.join();
}

void RecoveryWriter::Submit(RecoveryCopy copy)
{
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(copy);
    }
    wake_.notify_one();
}

void RecoveryWriter::Discard()
{
    {
        std::lock_guard lock(mutex_);
        // Dropping the pending copy stops a write that has not started from recreating the file
        // after the discard.
        pending_.reset();
        discard_ = true;
    }
    wake_.notify_one();
}

void RecoveryWriter::Flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pending_ && !discard_; });
}

int RecoveryWriter::Written() const
{
    std::lock_guard lock(mutex_);
    return written_;
}

void RecoveryWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_ || discard_; });
        if (!pending_ && !discard_)
            return; // stopped with nothing left to do
        const bool discard = std::exchange(discard_, false);
        std::optional<RecoveryCopy> copy = std::exchange(pending_, std::nullopt);
        busy_ = true;
        // The mutex is released during the disk work, so Submit and Discard never wait on a write.
        lock.unlock();
        // The discard runs before the write, so a Discard followed by a Submit leaves the new copy
        // on disk.
        if (discard)
            slot_.Discard();
        bool ok = false;
        if (copy)
            ok = slot_.Write(*copy);
        lock.lock();
        busy_ = false;
        if (ok)
            ++written_;
        idle_.notify_all();
    }
}
