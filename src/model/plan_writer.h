#pragma once

#include "model/wektor.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Builds a plan file in memory: the section directory, the version byte, the
// sections and the trailing records, little-endian. The caller stores the
// finished bytes with WriteFileSafely.
class TMerinZapis {
public:
    static constexpr int DirectoryEntries = 30;

    // A plan file: a directory of 30 absent (-1) entries, then the version byte.
    explicit TMerinZapis(std::int8_t version);
    // A bare record without directory or version byte (layout records, tests).
    static TMerinZapis Record();

    // The section begins here: its directory entry takes the current offset.
    void BeginSection(int n);

    void Write(std::uint8_t v) { bytes_.push_back(v); }
    void Write(std::int8_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void Write(std::int16_t v);
    void Write(std::uint16_t v);
    void Write(std::int32_t v);
    void Write(std::uint32_t v);
    void Write(double v);
    void WriteBytes(const void* data, std::size_t n);
    // The longest text a short string holds.
    static constexpr std::size_t ShortStringLimit = 255;
    // One length byte, then the bytes; a longer text is cut to ShortStringLimit.
    void WriteShortString(std::string_view text);
    void WriteCount(std::size_t n);
    void WriteByteList(const TUCharWektor& list);

    std::size_t Position() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    TMerinZapis() = default;
    void PatchInt32(std::size_t offset, std::int32_t v);

    std::vector<std::uint8_t> bytes_;
    bool hasDirectory_ = false;
};
