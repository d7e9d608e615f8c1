/*
 * Makes a private working folder under the system temporary folder and names one file in it for a
 * writer that needs a path. Bytes reads the file back, and the destructor removes the folder with
 * everything in it. Problems are Polish texts. The causes of a cut file come from CutFileCause,
 * asked about the temporary folder.
 */
#include "app/export/scratch_file.h"

#include "model/safe_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Quoted(const std::string& text) { return "„" + text + "”"; }

} // namespace

ScratchFile::ScratchFile(const std::string& extension)
{
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        problem_ = "brak folderu plików tymczasowych";
        return;
    }
    std::string pattern = (temp / "kordat-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder for its owner only;
    // string::data() is writable since C++17.
    if (::mkdtemp(pattern.data()) == nullptr) {
        problem_ = "nie można utworzyć folderu roboczego w " + Quoted(temp.string()) + ": " + SystemErrorText(errno);
        return;
    }
    // path_ is set only on success, which is what Valid() tests.
    folder_ = pattern;
    path_ = folder_ / ("tabela" + extension);
}

ScratchFile::~ScratchFile()
{
    std::error_code ec;
    // The error-code overload keeps the destructor from throwing.
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ec);
}

std::optional<std::vector<std::uint8_t>> ScratchFile::Bytes(std::string& problem) const
{
    // O_NOFOLLOW refuses a symbolic link in place of the file.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        problem = "plik roboczy nie powstał (" + SystemErrorText(errno) + ")";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem = "nie można odczytać pliku roboczego (" + SystemErrorText(errno) + ")";
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    // An empty file counts as cut short, at size 0.
    if (bytes.empty()) {
        problem = CutCause(0);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ScratchFile::KnownCutCause(std::uintmax_t size) const
{
    // The folder's parent is the temporary folder, where the limit and free space are judged.
    return CutFileCause(folder_.parent_path().string(), size);
}

std::string ScratchFile::CutCause(std::uintmax_t size) const
{
    if (auto known = KnownCutCause(size))
        return *known;
    return "plik roboczy w folderze plików tymczasowych " + Quoted(folder_.parent_path().string()) +
           " wyszedł niepełny";
}
