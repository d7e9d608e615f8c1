#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a safe write ended: Ok, or why not. The system's own cause (errno) is
// kept so a message can name it (no space, file-size limit, read-only file
// system, no permission).
struct FileWriteResult {
    enum class Problem {
        None,
        NoName,
        NotARegularFile, // the target is a folder or a device
        ReadOnlyFile, // its mode gives its owner no write permission
        System, // a system call failed: see Errno
    };
    Problem What = Problem::None;
    int Errno = 0;

    bool Ok() const { return What == Problem::None; }
    explicit operator bool() const { return Ok(); }
};

// The cause in Polish (UTF-8), for messages that name the file before it:
// "brak miejsca na dysku", "plik jest tylko do odczytu", ...
std::string WriteProblemText(const FileWriteResult& result);
// The same for a bare errno value.
std::string SystemErrorText(int error);

// Writes `bytes` to `path` so that the old file survives any failure.
//
// A symbolic link is followed to the file it names, which is the one the
// user opened and the one updated. An ordinary file is replaced: the data
// goes to a temporary file in the same folder (a short hidden name, so long
// target names fit, locked for as long as the writer lives), is flushed to
// disk, and only then renamed over the target. A file with more than one
// hard link keeps its links: a complete copy of the old content is made
// beside it first, the new content is written in place, and the copy goes
// once the new content is on disk (a failure puts the old content back).
// A target whose mode denies its owner writing is not replaced.
//
// After a successful save, temporary files of earlier saves of the same
// target that no living process holds (a killed save) are removed.
// On failure the old file is as it was and no temporary file is left.
FileWriteResult WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The single write step, replaceable so tests can fail a save after N bytes.
// It receives the open descriptor and the data and returns false on failure
// (with errno set).
using FileWriteStep = std::function<bool(int fd, const std::uint8_t* data, std::size_t size)>;
FileWriteResult WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                const FileWriteStep& write);

// How the calling thread's last WriteFileSafely ended, as errno keeps the
// last system error: a save made deep inside (a document's) can be described
// by its caller. RecordFileWriteResult stores a failure found before writing.
const FileWriteResult& LastFileWriteResult();
const FileWriteResult& RecordFileWriteResult(const FileWriteResult& result);

// Why a file of `size` bytes another writer made in `folder` came out cut
// short, when the system shows it: "przekroczony limit rozmiaru pliku (N
// bajtów)" or "brak miejsca na dysku w folderze „…”"; none otherwise.
std::optional<std::string> CutFileCause(const std::string& folder, std::uintmax_t size);

// The prefix of the temporary files WriteFileSafely makes for `path` in its
// folder (without the random tail); tests look for leftovers with it.
std::string SafeWriteTemporaryPrefix(const std::string& path);

// A file-size limit (ulimit -f) would kill the process with SIGXFSZ in the
// middle of a save; ignored, the write fails instead and the save reports it,
// removing its temporary file and keeping the old one. Both programs call
// this at start.
void IgnoreFileSizeLimitSignal();
