#pragma once

#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A plan file that cannot be read as laid out: missing, cut short, or with a
// count or offset that cannot be true. The load driver reports it as code 1.
class PlanFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plan-file reader: the file's bytes, its 30-entry section directory and
// the read primitives every section reader uses. All integers little-endian.
//
// Reads inside sections are strict: one that runs past the end of the file
// throws PlanFormatError. The trailing records of a duty-plan file are read
// leniently (SetLenient): a short read leaves its target as it was and
// returns false, and so does every read after it.
class TMerinOdczyt {
public:
    static constexpr int DirectoryEntries = 30;
    static constexpr std::size_t DirectoryBytes = 4 * DirectoryEntries;

    // Opens the file and reads the directory; throws PlanFormatError when the
    // file cannot be opened or is shorter than the directory.
    explicit TMerinOdczyt(const std::string& fileName);
    // A plan file already in memory.
    explicit TMerinOdczyt(std::vector<std::uint8_t> bytes);
    // A bare record without directory or version byte (layout records, tests).
    static TMerinOdczyt Record(std::vector<std::uint8_t> bytes, std::int8_t version);

    // Moves to section n; false, without moving, when the section is absent.
    // An entry pointing outside the file throws PlanFormatError.
    bool SeekSection(int n);
    std::int32_t DirectoryEntry(int n) const { return directory_[static_cast<std::size_t>(n)]; }

    // Reads the version byte (offset 120, directly after the directory).
    std::int8_t ReadVersionByte();
    std::int8_t Version() const { return version_; }

    void SetLenient(bool lenient) { lenient_ = lenient; }
    bool Lenient() const { return lenient_; }

    void SkipBytes(std::size_t n);

    bool Read(std::uint8_t& target) { return ReadRaw(&target, 1); }
    bool Read(std::int8_t& target) { return ReadRaw(&target, 1); }
    bool Read(std::int16_t& target);
    bool Read(std::uint16_t& target);
    bool Read(std::int32_t& target);
    bool Read(std::uint32_t& target);
    bool Read(double& target);
    bool ReadBytes(void* target, std::size_t n) { return ReadRaw(target, n); }

    // One length byte, then that many Windows-1250 bytes.
    bool ReadShortString(std::string& target);

    // A 32-bit count of elements that each take at least `minElementBytes`
    // bytes in the file; a count that cannot fit in what is left throws
    // PlanFormatError before anything is allocated.
    std::uint32_t ReadCount(std::size_t minElementBytes);
    // Throws PlanFormatError unless `count` elements of `elementBytes` bytes fit
    // in what is left of the file.
    void RequireFits(std::uint64_t count, std::uint64_t elementBytes) const;

    // A byte list: 32-bit count, then the bytes.
    void ReadByteList(TUCharWektor& list);

    // One index of a timetable file: a byte up to version 81, then a signed
    // 16-bit value in which 1000 means none (251). False for another value
    // above 255; the target then keeps its value.
    bool ReadIndex(std::uint8_t& target);
    // A list of timetable-file indices, converted as ReadIndex does; with `map`
    // clear, 1000 is stored as its low byte. False at the first value above 255
    // other than 1000; the entries before it are stored.
    bool ReadIndexList(TUCharWektor& list, bool map);

    std::size_t Position() const { return position_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    TMerinOdczyt() = default;
    bool ReadRaw(void* target, std::size_t n);
    [[noreturn]] void Fail(const char* what) const;
    void ReadDirectory();

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::array<std::int32_t, DirectoryEntries> directory_{};
    std::int8_t version_ = 0;
    bool lenient_ = false;
};
