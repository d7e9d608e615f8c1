/*
 * Reads a per-slot list in the layout of either plan kind and writes it back in the duty-plan
 * layout, always with Extra and a plain byte list.
 */
#include "model/dysp.h"

#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"
#include "model/timetable_blocks.h"

void TDysp::Read(TMerinOdczyt& r, int kind)
{
    const bool withExtra = r.Version() >= 89;
    // An entry is at least its mark, its extra byte and a list count.
    const std::uint32_t n = r.ReadCount(withExtra ? 6 : 5);
    Resize(n);
    for (auto& entry : *this) {
        r.Read(entry.Mark);
        if (kind == TimetableFile)
            entry.Mark = 0;
        if (withExtra)
            r.Read(entry.Extra);
        if (kind == TimetableFile)
            RequireIndex(r.ReadIndexList(entry.List, true));
        else
            r.ReadByteList(entry.List);
    }
}

void TDysp::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& entry : *this) {
        w.Write(entry.Mark);
        w.Write(entry.Extra);
        w.WriteByteList(entry.List);
    }
}
