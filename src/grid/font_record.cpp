/*
 * Writes and reads the font record whose layout font_record.h gives, through the plan writer and
 * reader streams. The writer cuts the face name to MaxFaceNameBytes, and the reader refuses any
 * longer length before copying into its fixed buffer. The two functions must write and read the
 * fields in the same order.
 */
#include "grid/font_record.h"

#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include <algorithm>
#include <cstdint>
#include <string>

void zapisz_font(TMerinZapis& stream, const TFont& font, bool withCharset)
{
    // Longer names would make the record unreadable; the platform's own
    // limit is 31 bytes anyway.
    const std::size_t length = std::min(font.Name.size(), static_cast<std::size_t>(MaxFaceNameBytes));
    stream.Write(static_cast<std::int32_t>(length));
    stream.WriteBytes(font.Name.data(), length);
    stream.Write(static_cast<std::int32_t>(font.Size));
    stream.Write(static_cast<std::uint8_t>(font.Bold ? 1 : 0));
    stream.Write(static_cast<std::uint8_t>(font.Italic ? 1 : 0));
    stream.Write(static_cast<std::uint8_t>(font.Underline ? 1 : 0));
    stream.Write(static_cast<std::uint8_t>(font.StrikeOut ? 1 : 0));
    stream.Write(static_cast<std::int32_t>(font.Color));
    if (withCharset)
        stream.Write(font.Charset);
}

namespace {

// Any non-zero byte counts as true.
bool ReadStyle(TMerinOdczyt& stream, bool& style)
{
    std::uint8_t b = 0;
    if (!stream.Read(b))
        return false;
    style = b != 0;
    return true;
}

} // namespace

bool odczytaj_font(TMerinOdczyt& stream, TFont& font, bool withCharset)
{
    std::int32_t length = 0;
    if (!stream.Read(length))
        return false;
    // The check comes before the read, so ReadBytes can never write past the 31-byte name buffer.
    if (length < 0 || length > MaxFaceNameBytes)
        return false;
    char name[MaxFaceNameBytes];
    if (!stream.ReadBytes(name, static_cast<std::size_t>(length)))
        return false;
    font.Name.assign(name, static_cast<std::size_t>(length));
    // The size and colour go through locals that start at the font's current values, so a failed
    // read leaves them as they were.
    std::int32_t size = font.Size;
    std::int32_t color = font.Color;
    // The && chain stops at the first field that fails, so the fields after it keep their values.
    // The name has already been replaced by this point.
    const bool complete = stream.Read(size) && ReadStyle(stream, font.Bold) && ReadStyle(stream, font.Italic) &&
                          ReadStyle(stream, font.Underline) && ReadStyle(stream, font.StrikeOut) &&
                          stream.Read(color) && (!withCharset || stream.Read(font.Charset));
    font.Size = size;
    font.Color = color;
    return complete;
}
