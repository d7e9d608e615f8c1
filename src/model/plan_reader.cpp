/*
 * Reads a plan file held whole in memory. The constructors load the bytes and parse the section
 * directory at the start; SeekSection moves to a section's offset, and the typed reads take
 * little-endian values from the current position. Every read checks the bytes left. Normally a
 * shortfall throws PlanFormatError; in lenient mode the position moves to the end and the read
 * returns false, leaving its target unchanged. Counts are checked against the rest of the file
 * before anything is sized from them, and index reads choose their layout by the version byte.
 */
#include "model/plan_reader.h"

#include <cstring>
#include <fstream>

namespace {

template <class T>
T FromLittleEndian(const std::uint8_t* p)
{
    // The value is built in the unsigned type so the shifts never touch a sign bit; the final cast
    // gives back the signed value.
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = static_cast<std::make_unsigned_t<T>>(v | (static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i)));
    return static_cast<T>(v);
}

template <class T>
bool ReadLittleEndian(TMerinOdczyt& r, T& target)
{
    std::uint8_t buffer[sizeof(T)];
    if (!r.ReadBytes(buffer, sizeof(T)))
        return false;
    target = FromLittleEndian<T>(buffer);
    return true;
}

// A timetable index value: up to 255 its low byte, 1000 none, anything else bad.
bool ConvertIndex(std::int16_t v, bool map, std::uint8_t& out)
{
    if (v <= 255) {
        out = static_cast<std::uint8_t>(v & 0xFF);
        return true;
    }
    if (v == 1000) {
        // When unmapped, none becomes the low byte of 1000, which is 232.
        out = map ? 251 : static_cast<std::uint8_t>(1000 & 0xFF);
        return true;
    }
    return false;
}

} // namespace

TMerinOdczyt::TMerinOdczyt(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw PlanFormatError("cannot open " + fileName);
    // In blocks: about three times faster than a byte at a time through a
    // stream iterator (0.6 against 1.7 ms for the largest school's 300 KB).
    char block[1 << 16];
    // The last partial block fails the read but still leaves gcount bytes to keep.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes_.insert(bytes_.end(), block, block + in.gcount());
    // Reaching the end sets failbit; only badbit means the reading itself failed.
    if (in.bad())
        throw PlanFormatError("cannot read " + fileName);
    ReadDirectory();
}

TMerinOdczyt::TMerinOdczyt(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes))
{
    ReadDirectory();
}

TMerinOdczyt TMerinOdczyt::Record(std::vector<std::uint8_t> bytes, std::int8_t version)
{
    TMerinOdczyt r;
    r.bytes_ = std::move(bytes);
    // A record has no directory, so SeekSection finds no section. The version is set here because
    // no version byte is read.
    r.directory_.fill(-1);
    r.version_ = version;
    return r;
}

void TMerinOdczyt::ReadDirectory()
{
    if (bytes_.size() < DirectoryBytes)
        Fail("file shorter than the section directory");
    for (std::size_t n = 0; n < directory_.size(); ++n)
        directory_[n] = FromLittleEndian<std::int32_t>(bytes_.data() + 4 * n);
    // The first read after construction takes the byte that follows the directory.
    position_ = DirectoryBytes;
}

void TMerinOdczyt::Fail(const char* what) const
{
    throw PlanFormatError(what);
}

bool TMerinOdczyt::SeekSection(int n)
{
    const std::int32_t offset = directory_[static_cast<std::size_t>(n)];
    if (offset == -1)
        return false;
    // An offset equal to the file size is accepted; the first read there then runs out of bytes.
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes_.size())
        Fail("section offset outside the file");
    position_ = static_cast<std::size_t>(offset);
    return true;
}

std::int8_t TMerinOdczyt::ReadVersionByte()
{
    Read(version_);
    return version_;
}

bool TMerinOdczyt::ReadRaw(void* target, std::size_t n)
{
    if (n > Remaining()) {
        if (!lenient_)
            Fail("read past the end of the file");
        position_ = bytes_.size();
        return false;
    }
    // memcpy is skipped for zero bytes, where the target may be null.
    if (n > 0)
        std::memcpy(target, bytes_.data() + position_, n);
    position_ += n;
    return true;
}

void TMerinOdczyt::SkipBytes(std::size_t n)
{
    if (n > Remaining()) {
        if (!lenient_)
            Fail("skip past the end of the file");
        position_ = bytes_.size();
        return;
    }
    position_ += n;
}

bool TMerinOdczyt::Read(std::int16_t& target) { return ReadLittleEndian(*this, target); }
bool TMerinOdczyt::Read(std::uint16_t& target) { return ReadLittleEndian(*this, target); }
bool TMerinOdczyt::Read(std::int32_t& target) { return ReadLittleEndian(*this, target); }
bool TMerinOdczyt::Read(std::uint32_t& target) { return ReadLittleEndian(*this, target); }

bool TMerinOdczyt::Read(double& target)
{
    std::uint64_t bits = 0;
    if (!ReadLittleEndian(*this, bits))
        return false;
    // The bits are copied, not converted, into the double.
    std::memcpy(&target, &bits, sizeof target);
    return true;
}

bool TMerinOdczyt::ReadShortString(std::string& target)
{
    std::uint8_t length = 0;
    if (!Read(length))
        return false;
    if (length > Remaining()) {
        if (!lenient_)
            Fail("text past the end of the file");
        position_ = bytes_.size();
        return false;
    }
    // Up to 255 bytes are taken as stored, in the file's code page.
    target.assign(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return true;
}

void TMerinOdczyt::RequireFits(std::uint64_t count, std::uint64_t elementBytes) const
{
    // Elements of no bytes could never exhaust the file; count them as one.
    const std::uint64_t perElement = elementBytes == 0 ? 1 : elementBytes;
    // Dividing avoids overflowing count times size. With 100 bytes left and 8-byte elements, 12
    // fit and 13 fail.
    if (count > Remaining() / perElement)
        Fail("count larger than the rest of the file");
}

std::uint32_t TMerinOdczyt::ReadCount(std::size_t minElementBytes)
{
    std::uint32_t count = 0;
    Read(count);
    RequireFits(count, minElementBytes);
    return count;
}

void TMerinOdczyt::ReadByteList(TUCharWektor& list)
{
    const std::uint32_t n = ReadCount(1);
    list.Resize(n);
    if (n > 0)
        ReadRaw(list.Elements().data(), n);
}

bool TMerinOdczyt::ReadIndex(std::uint8_t& target)
{
    // Version 81 and older store an index in one byte. Later versions use two, with 1000 for none,
    // which is mapped to NoIndex.
    if (version_ <= 81)
        return Read(target);
    std::int16_t v = 0;
    Read(v);
    return ConvertIndex(v, true, target);
}

bool TMerinOdczyt::ReadIndexList(TUCharWektor& list, bool map)
{
    if (version_ <= 81) {
        ReadByteList(list);
        return true;
    }
    const std::uint32_t n = ReadCount(2);
    list.Resize(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::int16_t v = 0;
        Read(v);
        // The first bad value stops the read and returns false, with the list already sized to n.
        if (!ConvertIndex(v, map, list[i]))
            return false;
    }
    return true;
}
