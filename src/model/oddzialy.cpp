/*
 * Reads section 2, the classes, from either plan kind. The name, the two per-slot lists and the
 * colour are kept and written back; a timetable file's other per-class data is read past.
 */
#include "model/oddzialy.h"

#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"
#include "model/timetable_blocks.h"

void TOddzialy::Read(TMerinOdczyt& r, int kind, int slotCount)
{
    // A name length, two slot counts, the colour.
    const std::uint32_t n = r.ReadCount(1 + 4 + 4 + 4);
    Resize(n, TOddz(slotCount));
    TUCharWektor dropped;
    for (auto& c : *this) {
        r.ReadShortString(c.Name);
        if (kind == TimetableFile && r.Version() >= 98)
            r.SkipBytes(4);
        c.Subjects.Read(r, kind);
        c.Rooms.Read(r, kind);
        if (kind == TimetableFile) {
            // This list is read only to move past it; each class overwrites it, and nothing keeps
            // it.
            r.ReadByteList(dropped);
            SkipBlockB1(r);
            if (r.Version() >= 74)
                SkipBlockB2(r);
        }
        r.Read(c.Colour);
    }
}

void TOddzialy::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& c : *this) {
        w.WriteShortString(c.Name);
        c.Subjects.Write(w);
        c.Rooms.Write(w);
        w.Write(c.Colour);
    }
}
