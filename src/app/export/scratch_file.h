#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A file in the temporary folder for a writer that can only write to a path
// (the spreadsheet library, Qt's PDF printer): its bytes are taken back and
// saved safely over the real target. The file goes when this does.
class ScratchFile {
public:
    // `extension` with its dot; Valid() is false without a temporary folder.
    explicit ScratchFile(const std::string& extension);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool Valid() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    // What the writer wrote; none when the file is missing or empty.
    std::optional<std::vector<std::uint8_t>> Bytes() const;

private:
    std::filesystem::path path_;
};
