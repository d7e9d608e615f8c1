/*
 * Implements the positioned byte stream behind the grid's clipboard. Writes overwrite at the
 * position and grow the buffer only past its end. A read either takes all the bytes it asks for or
 * fails without copying any. 32-bit integers are stored byte by byte, low byte first, whatever the
 * machine's own order.
 */
#include "grid/clip_stream.h"

#include <algorithm>
#include <cstring>

void TClipStream::Clear()
{
    bytes_.clear();
    position_ = 0;
}

void TClipStream::WriteBytes(const void* data, std::size_t n)
{
    if (n == 0)
        return;
    if (position_ + n > bytes_.size())
        bytes_.resize(position_ + n);
    std::memcpy(bytes_.data() + position_, data, n);
    position_ += n;
}

void TClipStream::WriteInt32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    const std::uint8_t le[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    WriteBytes(le, sizeof le);
}

bool TClipStream::ReadBytes(void* target, std::size_t n)
{
    // Compares n against what is left instead of computing position_ + n, so a huge n cannot wrap
    // around. After a failure the position sits at the end, so every later read also fails.
    if (n > bytes_.size() - position_) {
        position_ = bytes_.size();
        return false;
    }
    if (n > 0)
        std::memcpy(target, bytes_.data() + position_, n);
    position_ += n;
    return true;
}

bool TClipStream::ReadInt32(std::int32_t& value)
{
    std::uint8_t le[4];
    if (!ReadBytes(le, sizeof le))
        return false;
    // For example, the bytes 01 02 00 00 read back as 0x0201 = 513.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(le[0]) | (static_cast<std::uint32_t>(le[1]) << 8) |
                                      (static_cast<std::uint32_t>(le[2]) << 16) |
                                      (static_cast<std::uint32_t>(le[3]) << 24));
    return true;
}
