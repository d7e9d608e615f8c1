/*
 * Reads section 1, the teachers, from either plan kind and writes it in the duty-plan layout. Each
 * teacher's availability goes through TDysp, which also handles the kind-specific list layout.
 */
#include "model/nauczyciele.h"

#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"
#include "model/timetable_blocks.h"

std::string TeacherLabel(const TNaucz& teacher)
{
    // A teacher with an empty name still gets the space.
    return teacher.SecondName + " " + teacher.Name;
}

void TNauczle::Read(TMerinOdczyt& r, int kind, int slotCount)
{
    // Two name lengths, the limits or skipped bytes, the slot count, the colour.
    const std::uint32_t n = r.ReadCount(2 + 8 + 4 + 4);
    Resize(n, TNaucz(slotCount));
    for (auto& t : *this) {
        r.ReadShortString(t.Name);
        r.ReadShortString(t.SecondName);
        // Timetable files hold four bytes here in place of the duty limits. The limits are not
        // read from them.
        if (kind == TimetableFile) {
            r.SkipBytes(4);
        } else {
            r.Read(t.DutyCountLimit);
            r.Read(t.DutyMinutesLimit);
        }
        t.Availability.Read(r, kind);
        if (kind == TimetableFile)
            SkipBlockB1(r);
        r.Read(t.Colour);
    }
}

void TNauczle::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& t : *this) {
        w.WriteShortString(t.Name);
        w.WriteShortString(t.SecondName);
        // The limits are always written, so a plan read from a timetable file is saved in the
        // duty-plan layout.
        w.Write(t.DutyCountLimit);
        w.Write(t.DutyMinutesLimit);
        t.Availability.Write(w);
        w.Write(t.Colour);
    }
}
