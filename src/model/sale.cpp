/*
 * Reads and writes the room list of section 3: per room a name, two three-byte fields, the
 * per-slot availability and the colour. Read accepts both file kinds and drops the data only
 * timetable files carry. Write always emits one layout, without those extra bytes and blocks, so a
 * timetable file read here is written back in the other form.
 */
#include "model/sale.h"

#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"
#include "model/timetable_blocks.h"

void TSale::Read(TMerinOdczyt& r, int kind, int slotCount)
{
    // A name length, six bytes, a slot count, the colour.
    const std::uint32_t n = r.ReadCount(1 + 6 + 4 + 4);
    // Every room starts with availability sized for slotCount slots before its fields are read
    // over it.
    Resize(n, TSala(slotCount));
    for (auto& room : *this) {
        r.ReadShortString(room.Name);
        if (kind == TimetableFile) {
            // From version 98 a timetable record has four bytes before the index bytes; they are
            // skipped, not kept.
            if (r.Version() >= 98)
                r.SkipBytes(4);
            // A value that cannot be converted leaves the byte as it was.
            for (auto& b : room.IndexBytes)
                r.ReadIndex(b);
        } else {
            // Files of other kinds carry the index bytes as they are.
            r.ReadBytes(room.IndexBytes.data(), room.IndexBytes.size());
        }
        r.ReadBytes(room.ExtraBytes.data(), room.ExtraBytes.size());
        room.Availability.Read(r, kind);
        // Only timetable files have the B1 block between availability and colour.
        if (kind == TimetableFile)
            SkipBlockB1(r);
        r.Read(room.Colour);
    }
}

void TSale::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& room : *this) {
        w.WriteShortString(room.Name);
        w.WriteBytes(room.IndexBytes.data(), room.IndexBytes.size());
        w.WriteBytes(room.ExtraBytes.data(), room.ExtraBytes.size());
        room.Availability.Write(w);
        w.Write(room.Colour);
    }
}
