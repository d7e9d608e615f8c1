#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A file for a writer that can only write to a path (the spreadsheet
// library, Qt's PDF printer): its bytes are taken back and saved safely over
// the real target.
//
// The file lies in a folder of its own, created exclusively with an
// unpredictable name and readable by its owner alone inside the temporary
// folder, so nobody can plant a link where the writer writes. The folder and
// everything in it go when this does.
class ScratchFile {
public:
    // `extension` with its dot. Valid() is false when no folder could be
    // made; Problem() then says why.
    explicit ScratchFile(const std::string& extension);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool Valid() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    // The private folder, for a writer's own temporary files.
    const std::filesystem::path& Folder() const { return folder_; }
    // Why the folder could not be made (Polish).
    const std::string& Problem() const { return problem_; }

    // What the writer wrote; none, with the reason in `problem`, when the
    // file is missing, empty or cannot be read.
    std::optional<std::vector<std::uint8_t>> Bytes(std::string& problem) const;

    // Why a writer's file of `size` bytes in the folder came out cut short:
    // the file-size limit, no space left, or (when neither shows) a cut file.
    std::string CutCause(std::uintmax_t size) const;
    // Only the causes the system shows (the limit, no space); none otherwise.
    std::optional<std::string> KnownCutCause(std::uintmax_t size) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::string problem_;
};
