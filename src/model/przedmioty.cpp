/*
 * Reads and writes the section-4 subject list, in this order per subject: name, index byte,
 * teaching row, class groups, colour. Reading depends on the file kind and version. From a
 * timetable file only hours, teacher and group members are kept. Write always emits the plain
 * non-timetable layout.
 */
#include "model/przedmioty.h"

#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"
#include "model/timetable_blocks.h"

void TProgWiersz::Read(TMerinOdczyt& r, int kind)
{
    const bool timetable = kind == TimetableFile;
    const int version = r.Version();
    // A timetable cell is the hours byte, 6 skipped bytes, a skipped field and the teacher (2+2
    // bytes from version 82, else 1+1), plus 4 bytes from version 81: version 82 gives 15 bytes. A
    // plain cell is 2 bytes.
    const std::size_t cellBytes = timetable ? 1 + 6 + (version >= 82 ? 2 + 2 : 1 + 1) + (version >= 81 ? 4 : 0) : 2;
    const std::uint32_t n = r.ReadCount(cellBytes);
    Resize(n);
    for (auto& cell : *this) {
        r.Read(cell.Hours);
        if (timetable) {
            r.SkipBytes(6);
            r.SkipBytes(version >= 82 ? 2 : 1);
            RequireIndex(r.ReadIndex(cell.Teacher));
            if (version >= 81)
                r.SkipBytes(4);
        } else {
            r.Read(cell.Teacher);
        }
    }
}

void TProgWiersz::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& cell : *this) {
        w.Write(cell.Hours);
        w.Write(cell.Teacher);
    }
}

void TGrupaZesp::Read(TMerinOdczyt& r, int kind)
{
    const bool timetable = kind == TimetableFile;
    const bool named = timetable && r.Version() >= 91;
    // Each group takes at least its 4-byte count, plus a name length byte in timetable files from
    // version 91; that name is read and dropped.
    const std::uint32_t n = r.ReadCount(4 + (named ? 1 : 0));
    Resize(n);
    std::string name;
    for (auto& group : *this) {
        if (timetable) {
            RequireIndex(r.ReadIndexList(group, false));
            if (named)
                r.ReadShortString(name);
        } else {
            r.ReadByteList(group);
        }
    }
}

void TGrupaZesp::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& group : *this)
        w.WriteByteList(group);
}

void TPrzedmioty::Read(TMerinOdczyt& r, int kind, int classCount)
{
    // A name length, the index byte, two counts, the colour.
    const std::uint32_t n = r.ReadCount(1 + 1 + 4 + 4 + 4);
    // New subjects start with classCount default cells, but TeachingRow.Read then resizes the row
    // to the count stored in the file.
    Resize(n, TPrzedm(classCount));
    for (auto& subject : *this) {
        r.ReadShortString(subject.Name);
        if (kind == TimetableFile)
            RequireIndex(r.ReadIndex(subject.IndexByte));
        else
            r.Read(subject.IndexByte);
        subject.TeachingRow.Read(r, kind);
        subject.Groups.Read(r, kind);
        r.Read(subject.Colour);
    }
}

void TPrzedmioty::Write(TMerinZapis& w) const
{
    w.WriteCount(Size());
    for (const auto& subject : *this) {
        w.WriteShortString(subject.Name);
        w.Write(subject.IndexByte);
        subject.TeachingRow.Write(w);
        subject.Groups.Write(w);
        w.Write(subject.Colour);
    }
}
