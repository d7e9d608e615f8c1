/*
 * Explains to the user why a plan file failed to load, checking the causes from the most basic
 * outward. DescribePlanLoadFailure first asks InputFileProblem whether the path can be read at
 * all, then reads the file's head and checks its section directory, then looks at the codes the
 * failed load reported, and only then tries loading the file as the other plan kind. Each cause
 * returns at once, so a later, costlier check runs only when every earlier one has passed.
 */
#include "app/plan_load_failure.h"

#include "app/dokument.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Loads the file as `kind` into a throwaway document; the scoped reporter sends the probe's error
// codes into a local recorder, so a failed try shows the user nothing.
bool LoadsAs(const std::string& path, int kind)
{
    ErrorCodeRecorder silent;
    ScopedErrorReporter scope(&silent);
    TDokument probe;
    return probe.Load(path, kind, UnboundedDesktop());
}

// The first bytes of a file, enough for the directory and the version byte.
std::vector<std::uint8_t> Head(const std::string& path, std::uintmax_t& size)
{
    // The size comes back through an error code, not an exception. A read shorter than the buffer
    // trims it to what arrived, so a tiny file yields fewer than DirectoryBytes + 1 bytes and
    // ReadDirectory rejects it.
    std::error_code ec;
    size = fs::file_size(path, ec);
    std::vector<std::uint8_t> bytes(TMerinOdczyt::DirectoryBytes + 1);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

enum class Directory { NotAPlanFile, CutShort, Plausible };

// The directory entries of the sections the loader reads point into the file
// or say "absent" (-1); text, pictures and other programs' files fail that at
// once. Entries that would fit a plan file (plan files are small) but point
// past the end tell a file cut short.
Directory ReadDirectory(const std::vector<std::uint8_t>& head, std::uintmax_t size)
{
    constexpr std::int32_t LargestPlanFile = 16 << 20;
    // The head must hold the whole directory and the version byte after it; anything shorter is no
    // plan file.
    if (head.size() <= TMerinOdczyt::DirectoryBytes)
        return Directory::NotAPlanFile;
    bool pastTheEnd = false;
    for (int n : PlanSectionOrder) {
        // Each entry is a little-endian 32-bit offset at four times its section number. It is read
        // as signed, so the all-ones pattern compares equal to -1.
        const std::size_t at = 4 * static_cast<std::size_t>(n);
        const std::uint32_t raw = std::uint32_t{head[at]} | std::uint32_t{head[at + 1]} << 8 |
                                  std::uint32_t{head[at + 2]} << 16 | std::uint32_t{head[at + 3]} << 24;
        const std::int32_t offset = static_cast<std::int32_t>(raw);
        if (offset == -1)
            continue;
        // An offset inside the directory itself, or beyond the largest plan file, rules out a plan
        // file at once, even when other entries looked right.
        if (offset <= static_cast<std::int32_t>(TMerinOdczyt::DirectoryBytes) || offset > LargestPlanFile)
            return Directory::NotAPlanFile;
        // Only an offset that passed the check above can mark the file cut short, for example an
        // entry pointing 100 bytes past the end of the file.
        pastTheEnd = pastTheEnd || static_cast<std::uintmax_t>(offset) > size;
    }
    return pastTheEnd ? Directory::CutShort : Directory::Plausible;
}

} // namespace

bool ErrorCodeRecorder::Has(int code) const { return std::find(Codes.begin(), Codes.end(), code) != Codes.end(); }

std::string SystemErrorCause(int error)
{
    // A file being read: the path named a file, so "folder" would mislead.
    if (error == ENOENT)
        return "nie ma takiego pliku";
    return SystemErrorText(error);
}

std::optional<std::string> InputFileProblem(const std::string& path)
{
    if (path.empty())
        return "pusta nazwa pliku";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return SystemErrorCause(errno);
    if (S_ISDIR(st.st_mode))
        return "to folder, nie plik";
    if (!S_ISREG(st.st_mode))
        return "to nie jest zwykły plik";
    if (::access(path.c_str(), R_OK) != 0)
        return errno == EACCES ? "brak uprawnień do odczytu" : SystemErrorCause(errno);
    if (st.st_size == 0)
        return "plik jest pusty";
    return std::nullopt;
}

PlanLoadFailure DescribePlanLoadFailure(const std::string& path, int kind, const std::vector<int>& codes)
{
    if (const auto problem = InputFileProblem(path))
        return {*problem, ErrorCode::ReadFailed};
    const auto has = [&codes](int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    std::uintmax_t size = 0;
    const std::vector<std::uint8_t> head = Head(path, size);
    const Directory directory = ReadDirectory(head, size);
    if (directory == Directory::NotAPlanFile)
        return {"to nie jest plik planu dyżurów ani planu lekcji", ErrorCode::ReadFailed};
    if (directory == Directory::CutShort)
        return {"plik jest urwany: krótszy, niż zapowiada jego spis (" + std::to_string(size) + " bajtów)",
                ErrorCode::ReadFailed};
    if (has(ErrorCode::WrongVersion)) {
        // The version byte follows the directory and is read as signed, so a byte of 255 is
        // reported as -1.
        const int version = static_cast<std::int8_t>(head[TMerinOdczyt::DirectoryBytes]);
        return {"nieznana wersja pliku " + std::to_string(version) + " (czytane są wersje " +
                    std::to_string(OldestPlanVersion) + "–" + std::to_string(CurrentPlanVersion) + ")",
                ErrorCode::WrongVersion};
    }
    // This runs only after the cheaper checks, since it reads and loads the whole file a second
    // time.
    if (const int other = kind == DutyPlanFile ? TimetableFile : DutyPlanFile; LoadsAs(path, other)) {
        return {kind == DutyPlanFile ? "to plik planu lekcji, nie planu dyżurów" : "to plik planu dyżurów, nie planu lekcji",
                ErrorCode::ReadFailed, true};
    }
    if (has(ErrorCode::Unknown))
        return {"uszkodzony spis planu lekcji: numer nauczyciela, oddziału, sali lub przedmiotu spoza listy",
                ErrorCode::Unknown};
    return {"plik jest uszkodzony: dane urywają się albo są ze sobą sprzeczne", ErrorCode::ReadFailed};
}
