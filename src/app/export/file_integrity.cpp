/*
 * Checks that the bytes of a zip-based workbook are whole. It finds the end-of-directory record,
 * walks the central directory, follows each entry to its local header and data, unpacks the data
 * with zlib, and compares the CRC-32 with the recorded one. XML and .rels members must also end
 * with their root element closed. CheckWorkbook returns at the first fault with Complete still
 * false. LargestMember keeps the largest unpacked size seen up to that point, so a failed check
 * still reports it.
 */
#include "app/export/file_integrity.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// `from` must not exceed the size; the view runs to the end of the bytes.
std::string_view View(const std::vector<std::uint8_t>& bytes, std::size_t from = 0)
{
    return {reinterpret_cast<const char*>(bytes.data()) + from, bytes.size() - from};
}

// '\0' counts as space, so NUL padding after the last tag is trimmed like whitespace.
bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Little-endian; the caller must keep at + 1 inside the bytes.
std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Two 16-bit halves, low first: bytes 50 4b 05 06 read as 0x06054b50.
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

// The member's data unpacked (stored or deflated); none when it is damaged.
std::optional<std::vector<std::uint8_t>> Unpack(const std::uint8_t* data, std::size_t size, int method,
                                                std::size_t unpacked)
{
    if (method == 0) {
        if (size != unpacked)
            return std::nullopt;
        return std::vector<std::uint8_t>(data, data + size);
    }
    if (method != 8)
        return std::nullopt;
    // One byte of room beyond the recorded size. A stream that runs longer fills it and fails the
    // produced == unpacked test, instead of exactly filling the buffer and looking whole.
    std::vector<std::uint8_t> out(unpacked + 1);
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header, which is how zip members store
    // it.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // All the input and the whole output buffer are given, so one Z_FINISH call must reach the
    // stream end.
    const int status = inflate(&z, Z_FINISH);
    const std::size_t produced = out.size() - z.avail_out;
    inflateEnd(&z);
    if (status != Z_STREAM_END || produced != unpacked)
        return std::nullopt;
    out.resize(produced);
    return out;
}

// An XML part whose root element is closed at its end.
bool XmlIsComplete(std::string_view xml)
{
    std::size_t at = 0;
    // Past the declaration, comments and other markup before the root.
    for (;;) {
        at = xml.find('<', at);
        if (at == std::string_view::npos || at + 1 >= xml.size())
            return false;
        // Only "<?" and "<!" markup is skipped. A trailing '<' with nothing after it fails above.
        if (xml[at + 1] != '?' && xml[at + 1] != '!')
            break;
        ++at;
    }
    std::size_t end = at + 1;
    // The root's name runs to a space, '>' or '/'; "<worksheet xmlns=...>" gives "worksheet".
    while (end < xml.size() && !IsSpace(xml[end]) && xml[end] != '>' && xml[end] != '/')
        ++end;
    const std::string_view root = xml.substr(at + 1, end - at - 1);
    const std::string_view text = Trimmed(xml);
    if (root.empty() || text.empty() || text.back() != '>')
        return false;
    const std::string closing = "</" + std::string(root) + ">";
    if (text.size() >= closing.size() && text.substr(text.size() - closing.size()) == closing)
        return true;
    // A root with nothing inside: <root .../> as the last tag.
    return text.size() >= 2 && text.substr(text.size() - 2) == "/>" && text.find('<', at + 1) == std::string_view::npos;
}

} // namespace

WorkbookCheck CheckWorkbook(const std::vector<std::uint8_t>& bytes)
{
    WorkbookCheck check;
    constexpr std::size_t EndRecord = 22;
    if (bytes.size() < EndRecord)
        return check;
    // The end-of-directory record, searched back over a comment.
    std::size_t end = bytes.size() - EndRecord;
    // The zip comment is at most 65535 bytes, so the record cannot start lower than this.
    const std::size_t lowest = bytes.size() > EndRecord + 65535 ? bytes.size() - EndRecord - 65535 : 0;
    while (Le32(bytes, end) != 0x06054b50) {
        if (end == lowest)
            return check;
        --end;
    }
    const std::size_t entries = Le16(bytes, end + 10);
    std::size_t at = Le32(bytes, end + 16);
    // A zip with no entries, or a directory starting past the end record, is not a workbook.
    if (entries == 0 || at > end)
        return check;
    for (std::size_t n = 0; n < entries; ++n) {
        // Each central header is 46 fixed bytes, followed by its name, extra field and comment,
        // whose lengths are summed below.
        if (at + 46 > end || Le32(bytes, at) != 0x02014b50)
            return check;
        const int method = static_cast<int>(Le16(bytes, at + 10));
        const std::uint32_t crc = Le32(bytes, at + 16);
        const std::size_t packed = Le32(bytes, at + 20);
        const std::size_t unpacked = Le32(bytes, at + 24);
        const std::size_t nameLength = Le16(bytes, at + 28);
        const std::size_t skip = nameLength + Le16(bytes, at + 30) + Le16(bytes, at + 32);
        const std::size_t local = Le32(bytes, at + 42);
        if (at + 46 + skip > end)
            return check;
        const std::string name(reinterpret_cast<const char*>(&bytes[at + 46]), nameLength);
        at += 46 + skip;
        // Recorded before the member's data is checked, so a member cut short still counts towards
        // the size.
        check.LargestMember = std::max<std::uintmax_t>(check.LargestMember, unpacked);

        if (local + 30 > end || Le32(bytes, local) != 0x04034b50)
            return check;
        // The local header has its own name and extra-field lengths, which may differ from the
        // central ones.
        const std::size_t data = local + 30 + Le16(bytes, local + 26) + Le16(bytes, local + 28);
        // Written as a subtraction so that data + packed cannot overflow.
        if (data > end || packed > end - data)
            return check;
        const auto content = Unpack(&bytes[data], packed, method, unpacked);
        if (!content || crc32(0, content->data(), static_cast<uInt>(content->size())) != crc)
            return check;
        // size > 4 leaves room for the five-character ".rels" test.
        const bool xml = name.size() > 4 && (name.substr(name.size() - 4) == ".xml" || name.substr(name.size() - 5) == ".rels");
        if (xml && !XmlIsComplete(View(*content)))
            return check;
    }
    check.Complete = true;
    return check;
}
