#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The grid's private binary clipboard: an in-memory byte stream with a
// position. The grid writes each copied cell's offset; the window's handlers
// write and read their own bytes after it. Integers are little-endian.
class TClipStream {
public:
    void Clear();
    void Rewind() { position_ = 0; }

    std::size_t Size() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }

    // Writes at the position (overwriting, growing at the end).
    void WriteBytes(const void* data, std::size_t n);
    void WriteInt32(std::int32_t value);
    void WriteByte(std::uint8_t value) { WriteBytes(&value, 1); }

    // False, with the target untouched and the position at the end, when
    // fewer than n bytes are left.
    bool ReadBytes(void* target, std::size_t n);
    bool ReadInt32(std::int32_t& value);
    bool ReadByte(std::uint8_t& value) { return ReadBytes(&value, 1); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};
