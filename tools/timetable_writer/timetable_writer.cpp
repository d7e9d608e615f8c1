/*
 * Serialises a school model into five sections through TMerinZapis, in the layout a PlanLayout
 * picks: a timetable file, which pads records with filler bytes and note blocks and widens indices
 * to 16 bits from version 82, or the other kind, which writes plain bytes and the teachers' duty
 * limits. SectionWriter holds the writer and layout, with one method per section and helpers for
 * index lists, per-slot lists and filler. WritePlanSections opens each section and calls its
 * method, in order or reversed. Version checks throughout decide which fields are written.
 */
#include "timetable_writer/timetable_writer.h"

#include "model/dates.h"
#include "model/indices.h"
#include "model/plan_writer.h"
#include "model/szkola.h"

#include <string>

namespace {

class SectionWriter {
public:
    SectionWriter(TMerinZapis& w, const PlanLayout& layout) : w_(w), layout_(layout) {}

    bool Timetable() const { return layout_.Kind == TimetableFile; }
    int Version() const { return layout_.Version; }

    // Callers use this for timetable files only; up to version 81 the raw byte, later the 16-bit
    // value from IndexValue.
    void Index(std::uint8_t index)
    {
        if (Version() <= 81) {
            w_.Write(index);
            return;
        }
        w_.Write(IndexValue(index));
    }

    // An index list of a timetable file (16-bit from version 82 on) or a byte list.
    void IndexList(const TUCharWektor& list)
    {
        // Files of the other kind always get byte lists, whatever the version.
        if (!Timetable() || Version() <= 81) {
            w_.WriteByteList(list);
            return;
        }
        w_.WriteCount(list.Size());
        for (std::uint8_t v : list)
            w_.Write(IndexValue(v));
    }

    // A count, then for each slot its mark, from version 89 its extra field, and its index list.
    void Dysp(const TDysp& dysp)
    {
        w_.WriteCount(dysp.Size());
        for (const TPozycjaDysp& entry : dysp) {
            w_.Write(entry.Mark);
            if (Version() >= 89)
                w_.Write(entry.Extra);
            IndexList(entry.List);
        }
    }

    // Timetable-program data: deterministic filler the reader must pass over.
    void Filler(std::size_t n)
    {
        // The bytes cycle 0xA0 to 0xAF from the start of each call: Filler(6) then Filler(2)
        // writes A0 to A5, then A0 and A1.
        for (std::size_t i = 0; i < n; ++i)
            w_.Write(static_cast<std::uint8_t>(0xA0 + i % 16));
    }

    void BlockB1()
    {
        // FillerEntries records numbered from 1, each with the note text "uwagi N" and, from
        // version 96, a trailing -1; with zero entries only the count is written.
        w_.WriteCount(static_cast<std::size_t>(layout_.FillerEntries));
        for (int i = 0; i < layout_.FillerEntries; ++i) {
            w_.Write(static_cast<std::int32_t>(i + 1));
            w_.WriteShortString("uwagi " + std::to_string(i + 1));
            if (Version() >= 96)
                w_.Write(static_cast<std::int32_t>(-1));
        }
    }

    void BlockB2()
    {
        // Same count as BlockB1, but numbered from 0 and with fixed content in every record.
        w_.WriteCount(static_cast<std::size_t>(layout_.FillerEntries));
        for (int i = 0; i < layout_.FillerEntries; ++i) {
            w_.Write(static_cast<std::int32_t>(i));
            w_.WriteByteList(TUCharWektor{1, 2, 3});
            w_.Write(static_cast<std::uint8_t>(9));
            w_.Write(static_cast<std::int32_t>(1000));
        }
    }

    void Week(const TDni& week)
    {
        w_.WriteCount(week.Days.Size());
        for (const TDzien& day : week.Days) {
            w_.WriteCount(day.Hours.Size());
            for (const TGodz& hour : day.Hours)
                w_.WriteShortString(hour.Label);
            w_.Write(day.Colour);
        }
        w_.Write(week.ByteA);
        // Before version 75 the start date goes out decoded into three 16-bit numbers (year,
        // month, day), and ByteB and both day bounds are not written.
        if (Version() >= 75) {
            w_.Write(week.StartDate);
            w_.Write(week.ByteB);
            w_.Write(week.FirstDay);
            w_.Write(week.LastDay);
        } else {
            int year = 0, month = 0, day = 0;
            DecodeDate(week.StartDate, year, month, day);
            w_.Write(static_cast<std::int16_t>(year));
            w_.Write(static_cast<std::int16_t>(month));
            w_.Write(static_cast<std::int16_t>(day));
        }
    }

    void Teachers(const TNauczle& teachers)
    {
        w_.WriteCount(teachers.Size());
        for (const TNaucz& t : teachers) {
            w_.WriteShortString(t.Name);
            w_.WriteShortString(t.SecondName);
            // Timetable files put four filler bytes where the other layout has the two duty
            // limits, and add a note block after the availability.
            if (Timetable()) {
                Filler(4);
            } else {
                w_.Write(t.DutyCountLimit);
                w_.Write(t.DutyMinutesLimit);
            }
            Dysp(t.Availability);
            if (Timetable())
                BlockB1();
            w_.Write(t.Colour);
        }
    }

    void Classes(const TOddzialy& classes)
    {
        w_.WriteCount(classes.Size());
        for (const TOddz& c : classes) {
            w_.WriteShortString(c.Name);
            // Timetable files also gain four filler bytes here from version 98, and after the
            // lists a fixed two-byte list, a note block and, from version 74, a second block.
            if (Timetable() && Version() >= 98)
                Filler(4);
            Dysp(c.Subjects);
            Dysp(c.Rooms);
            if (Timetable()) {
                w_.WriteByteList(TUCharWektor{7, 7});
                BlockB1();
                if (Version() >= 74)
                    BlockB2();
            }
            w_.Write(c.Colour);
        }
    }

    void Rooms(const TSale& rooms)
    {
        w_.WriteCount(rooms.Size());
        for (const TSala& room : rooms) {
            w_.WriteShortString(room.Name);
            if (Timetable()) {
                if (Version() >= 98)
                    Filler(4);
                // Each byte goes through Index, so from version 82 it takes two bytes; the other
                // layout copies them raw, and ExtraBytes are raw in both.
                for (std::uint8_t b : room.IndexBytes)
                    Index(b);
            } else {
                w_.WriteBytes(room.IndexBytes.data(), room.IndexBytes.size());
            }
            w_.WriteBytes(room.ExtraBytes.data(), room.ExtraBytes.size());
            Dysp(room.Availability);
            if (Timetable())
                BlockB1();
            w_.Write(room.Colour);
        }
    }

    void Subjects(const TPrzedmioty& subjects)
    {
        w_.WriteCount(subjects.Size());
        for (const TPrzedm& s : subjects) {
            w_.WriteShortString(s.Name);
            if (Timetable())
                Index(s.IndexByte);
            else
                w_.Write(s.IndexByte);

            w_.WriteCount(s.TeachingRow.Size());
            for (const TOczkoProg& cell : s.TeachingRow) {
                w_.Write(cell.Hours);
                // Timetable files put seven filler bytes before the teacher index up to version 81
                // and eight from 82, plus four after it from version 81; the other layout writes
                // only the teacher byte.
                if (Timetable()) {
                    Filler(6);
                    Filler(Version() >= 82 ? 2 : 1);
                    Index(cell.Teacher);
                    if (Version() >= 81)
                        Filler(4);
                } else {
                    w_.Write(cell.Teacher);
                }
            }

            w_.WriteCount(s.Groups.Size());
            // Group labels "gr 1", "gr 2", ... restart for each subject and appear only in
            // timetable files from version 91.
            int groupNumber = 0;
            for (const TUCharWektor& group : s.Groups) {
                IndexList(group);
                if (Timetable() && Version() >= 91)
                    w_.WriteShortString("gr " + std::to_string(++groupNumber));
            }
            w_.Write(s.Colour);
        }
    }

private:
    std::int16_t IndexValue(std::uint8_t index) const
    {
        // A layout may supply its own mapping; otherwise NoIndex becomes 1000 and any other index
        // keeps its value.
        if (layout_.IndexValue)
            return layout_.IndexValue(index);
        return index == NoIndex ? std::int16_t(1000) : std::int16_t(index);
    }

    TMerinZapis& w_;
    const PlanLayout& layout_;
};

} // namespace

void WritePlanSections(TMerinZapis& w, const TSzkola& school, const PlanLayout& layout)
{
    SectionWriter s(w, layout);
    const auto section = [&](int n) {
        // Each section opens with the number of its content, so in a reversed layout the numbers
        // run 4 down to 0 and still match what follows.
        w.BeginSection(n);
        switch (n) {
        case 0: s.Week(school.Dni); break;
        case 1: s.Teachers(school.Nauczle); break;
        case 2: s.Classes(school.Oddzialy); break;
        case 3: s.Rooms(school.Sale); break;
        case 4: s.Subjects(school.Przedmioty); break;
        default: break;
        }
    };
    for (int i = 0; i < 5; ++i)
        section(layout.Reversed ? 4 - i : i);
}

std::vector<std::uint8_t> WritePlanSectionsFile(const TSzkola& school, const PlanLayout& layout)
{
    // A fresh writer built with the layout's version, the same number SectionWriter checks,
    // returns the bytes of all five sections.
    TMerinZapis w(layout.Version);
    WritePlanSections(w, school, layout);
    return w.TakeBytes();
}
