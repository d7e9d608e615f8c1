#include "app/export/scratch_file.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

ScratchFile::ScratchFile(const std::string& extension)
{
    static std::atomic<int> counter{0};
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (!ec)
        path_ = folder / ("kordat-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + extension);
}

ScratchFile::~ScratchFile()
{
    std::error_code ec;
    if (Valid())
        std::filesystem::remove(path_, ec);
}

std::optional<std::vector<std::uint8_t>> ScratchFile::Bytes() const
{
    std::ifstream in(path_, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        return std::nullopt;
    if (bytes.empty())
        return std::nullopt;
    return bytes;
}
