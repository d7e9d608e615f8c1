#include "model/safe_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Problem = FileWriteResult::Problem;

FileWriteResult SystemFailure(int error)
{
    // A write step that failed without saying why still failed.
    return {Problem::System, error != 0 ? error : EIO};
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once symbolic links are followed: a save updates
// the plan the link points to and keeps the link. A link to a file that
// does not exist yet names the file to create.
bool ResolveLinks(const std::string& path, std::string& resolved, int& error)
{
    resolved = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(resolved.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return true;
            error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode))
            return true;
        if (hops >= 40) {
            error = ELOOP;
            return false;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(resolved.c_str(), link.data(), link.size());
        if (n <= 0) {
            error = n < 0 ? errno : EINVAL;
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        resolved = link.front() == '/' ? link : FolderOf(resolved) + "/" + link;
    }
}

// The new file keeps the mode of the file it replaces; a new file gets the
// usual 0666 less the umask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// A short temporary name (the target's own name may already be near the
// 255-byte limit), hidden, and the same for every save of one target, so
// that a later save can find what a killed one left.
std::string TemporaryPrefixFor(const std::string& target)
{
    std::uint32_t hash = 2166136261U; // FNV-1a of the file's name
    for (const char c : NameOf(target)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    char text[32];
    std::snprintf(text, sizeof text, ".kordat-%08x-", hash);
    return text;
}

constexpr std::size_t RandomTail = 6; // mkstemp's XXXXXX

// A temporary file beside the target, created exclusively and locked: the
// lock tells a later save that a living process still writes it.
int CreateTemporary(const std::string& target, std::string& name)
{
    name = FolderOf(target) + "/" + TemporaryPrefixFor(target) + std::string(RandomTail, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB); // a file system without locks still saves
    return fd;
}

// Temporary files of `target` that no process holds locked: what a save
// killed before its rename left behind.
void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = TemporaryPrefixFor(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + RandomTail || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

bool ReadAll(int fd, std::vector<std::uint8_t>& bytes)
{
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

// `bytes` as the whole content of the open file, on disk.
bool Overwrite(int fd, const std::vector<std::uint8_t>& bytes, const FileWriteStep& write)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && write(fd, bytes.data(), bytes.size()) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// A file with several hard links is one file under several names: it is
// written in place, so every name sees the new plan. A complete copy of the
// old content waits beside it until the new content is on disk.
FileWriteResult WriteInPlace(const std::string& target, const std::vector<std::uint8_t>& bytes,
                             const FileWriteStep& write)
{
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return SystemFailure(errno);
    std::vector<std::uint8_t> old;
    if (!ReadAll(fd, old)) {
        const int error = errno;
        ::close(fd);
        return SystemFailure(error);
    }
    std::string backup;
    const int copy = CreateTemporary(target, backup);
    if (copy < 0) {
        const int error = errno;
        ::close(fd);
        return SystemFailure(error);
    }
    if (!WriteAll(copy, old.data(), old.size()) || ::fsync(copy) != 0) {
        const int error = errno;
        ::close(copy);
        ::unlink(backup.c_str());
        ::close(fd);
        return SystemFailure(error);
    }
    SyncFolder(FolderOf(target));

    FileWriteResult result;
    if (!Overwrite(fd, bytes, write)) {
        result = SystemFailure(errno);
        // Put the old content back; should even that fail, the copy stays.
        if (!Overwrite(fd, old, WriteAll)) {
            ::close(copy);
            ::close(fd);
            return result;
        }
    }
    ::unlink(backup.c_str());
    ::close(copy);
    ::close(fd);
    return result;
}

FileWriteResult ReplaceByRename(const std::string& target, mode_t mode, const std::vector<std::uint8_t>& bytes,
                                const FileWriteStep& write)
{
    std::string temp;
    const int fd = CreateTemporary(target, temp);
    if (fd < 0)
        return SystemFailure(errno);
    bool ok = write(fd, bytes.data(), bytes.size());
    ok = ok && ::fchmod(fd, mode) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    const int error = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        ::close(fd);
        return SystemFailure(error);
    }
    // The lock is held until the rename is done; the rename made durable.
    ::close(fd);
    SyncFolder(FolderOf(target));
    return {};
}

} // namespace

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOENT: return "nie ma takiego pliku lub folderu";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EISDIR: return "to folder, nie plik";
    case ENOTDIR: return "część ścieżki nie jest folderem";
    case ENAMETOOLONG: return "za długa nazwa";
    case ELOOP: return "dowiązania symboliczne tworzą pętlę";
    case EROFS: return "system plików jest tylko do odczytu";
    case ENOSPC: return "brak miejsca na dysku";
    case EDQUOT: return "przekroczony przydział miejsca na dysku";
    case EFBIG: return "przekroczony limit rozmiaru pliku";
    case EIO: return "błąd wejścia-wyjścia urządzenia";
    case EMFILE:
    case ENFILE: return "za dużo otwartych plików";
    case ENOMEM: return "brak pamięci";
    case EOVERFLOW: return "dane nie mieszczą się w formacie pliku";
    case ETXTBSY: return "plik jest w użyciu";
    default: return "błąd systemu nr " + std::to_string(error);
    }
}

std::string WriteProblemText(const FileWriteResult& result)
{
    switch (result.What) {
    case Problem::None: return "zapisano";
    case Problem::NoName: return "pusta nazwa pliku";
    case Problem::NotARegularFile: return "to nie jest zwykły plik";
    case Problem::ReadOnlyFile: return "plik jest tylko do odczytu";
    case Problem::System: break;
    }
    return SystemErrorText(result.Errno);
}

FileWriteResult WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return WriteFileSafely(path, bytes, WriteAll);
}

namespace {

thread_local FileWriteResult lastResult;

FileWriteResult Attempt(const std::string& path, const std::vector<std::uint8_t>& bytes, const FileWriteStep& write);

} // namespace

const FileWriteResult& LastFileWriteResult() { return lastResult; }

const FileWriteResult& RecordFileWriteResult(const FileWriteResult& result)
{
    lastResult = result;
    return lastResult;
}

FileWriteResult WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                const FileWriteStep& write)
{
    return RecordFileWriteResult(Attempt(path, bytes, write));
}

namespace {

FileWriteResult Attempt(const std::string& path, const std::vector<std::uint8_t>& bytes, const FileWriteStep& write)
{
    if (path.empty())
        return {Problem::NoName, 0};
    std::string target;
    int error = 0;
    if (!ResolveLinks(path, target, error))
        return SystemFailure(error);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return SystemFailure(errno);
    if (exists && S_ISDIR(st.st_mode))
        return SystemFailure(EISDIR);
    if (exists && !S_ISREG(st.st_mode))
        return {Problem::NotARegularFile, 0};
    // The rename would replace it whatever its mode says (and root may write
    // anything): the file's own mode is asked.
    if (exists && (st.st_mode & S_IWUSR) == 0)
        return {Problem::ReadOnlyFile, 0};

    const FileWriteResult result = exists && st.st_nlink > 1 ? WriteInPlace(target, bytes, write)
                                                              : ReplaceByRename(target, exists ? st.st_mode & 07777
                                                                                               : NewFileMode(),
                                                                                bytes, write);
    if (result)
        RemoveStaleTemporaries(target);
    return result;
}

} // namespace

std::optional<std::string> CutFileCause(const std::string& folder, std::uintmax_t size)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size >= limit.rlim_cur)
        return "przekroczony limit rozmiaru pliku (" + std::to_string(limit.rlim_cur) + " bajtów)";
    // Below this much free space a cut file is put down to a full disk.
    constexpr std::uintmax_t NearlyFull = 256 * 1024;
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) == 0 && static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize < NearlyFull)
        return "brak miejsca na dysku w folderze „" + folder + "”";
    return std::nullopt;
}

std::string SafeWriteTemporaryPrefix(const std::string& path) { return TemporaryPrefixFor(path); }

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }
