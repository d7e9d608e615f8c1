/*
 * Appends a plan file's values to one growing byte vector: integers as little-endian bytes, a
 * double as its 64-bit pattern. A plan file starts with 30 four-byte directory slots set to -1 and
 * then the version byte. BeginSection patches slot n with the offset where writing stands, so it
 * must be called just before a section's first byte. Records made with Record() have no directory,
 * and BeginSection refuses them.
 */
#include "model/plan_writer.h"

#include <algorithm>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

template <class T>
void AppendLittleEndian(std::vector<std::uint8_t>& out, T v)
{
    // Casting to the unsigned type first makes the right shift fill with zeros, so an int32 of -1
    // writes FF FF FF FF.
    auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        u = static_cast<std::make_unsigned_t<T>>(u >> 8);
    }
}

} // namespace

TMerinZapis::TMerinZapis(std::int8_t version) : hasDirectory_(true)
{
    for (int n = 0; n < DirectoryEntries; ++n)
        AppendLittleEndian<std::int32_t>(bytes_, -1);
    Write(version);
}

TMerinZapis TMerinZapis::Record()
{
    return TMerinZapis();
}

void TMerinZapis::BeginSection(int n)
{
    if (!hasDirectory_ || n < 0 || n >= DirectoryEntries)
        throw std::logic_error("section outside the directory");
    // Directory offsets are signed 32-bit values, so a buffer past 2147483647 bytes has no offset
    // that could be stored.
    if (bytes_.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("plan file too large");
    PatchInt32(4 * static_cast<std::size_t>(n), static_cast<std::int32_t>(bytes_.size()));
}

void TMerinZapis::PatchInt32(std::size_t offset, std::int32_t v)
{
    auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes_[offset + i] = static_cast<std::uint8_t>(u & 0xFF);
        u >>= 8;
    }
}

void TMerinZapis::Write(std::int16_t v) { AppendLittleEndian(bytes_, v); }
void TMerinZapis::Write(std::uint16_t v) { AppendLittleEndian(bytes_, v); }
void TMerinZapis::Write(std::int32_t v) { AppendLittleEndian(bytes_, v); }
void TMerinZapis::Write(std::uint32_t v) { AppendLittleEndian(bytes_, v); }

void TMerinZapis::Write(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    AppendLittleEndian(bytes_, bits);
}

void TMerinZapis::WriteBytes(const void* data, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
}

void TMerinZapis::WriteShortString(std::string_view text)
{
    // A 300-byte text writes 255 as its length and then only its first 255 bytes, so the length
    // byte always matches what follows it.
    const std::size_t n = std::min(text.size(), ShortStringLimit);
    Write(static_cast<std::uint8_t>(n));
    WriteBytes(text.data(), n);
}

void TMerinZapis::WriteCount(std::size_t n)
{
    if (n > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("list too long for a plan file");
    Write(static_cast<std::uint32_t>(n));
}

void TMerinZapis::WriteByteList(const TUCharWektor& list)
{
    WriteCount(list.Size());
    WriteBytes(list.Elements().data(), list.Size());
}
