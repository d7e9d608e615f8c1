/*
 * Ties the plan's data to its file and to its undo history. A load runs the section readers
 * against a scratch copy and replaces the document only when the whole file reads. SaveBytes
 * writes the same sections in the order the readers expect them. Every step, undo, redo, save and
 * new history ends in FollowHistory, which sets Ogolne().Modified from the history and then calls
 * AfterChange.
 */
#include "app/dokument.h"

#include "model/errors.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_writer.h"
#include "model/safe_file.h"

#include <cerrno>
#include <new>

namespace {

// The duty sections get the school that is read into the same document, so they can check against
// it. Options and window states come after all sections, as SaveBytes writes them. The lambda
// holds doc by reference, so the readers must not outlive it.
PlanFileReaders ReadersFor(TDokument& doc, const TRect& desktop)
{
    PlanFileReaders readers;
    doc.Szkola.AddSectionReaders(readers);
    doc.Dyzurowanie.AddSectionReaders(readers, doc.Szkola);
    readers.Trailing = [&doc, desktop](TMerinOdczyt& r) {
        doc.Dyzurowanie.ReadOptions(r);
        doc.Okna.Read(r, desktop);
    };
    return readers;
}

} // namespace

template <class LoadInto>
bool TDokument::LoadTransactionally(LoadInto load)
{
    // Read into a copy so that a damaged file cannot leave a half-loaded plan
    // behind, which a later save would write over a good file.
    TDokument scratch = *this;
    const bool ok = load(scratch);
    if (ok) {
        *this = std::move(scratch);
        StartHistory();
    }
    else
        Ogolne().FileVersion = scratch.Ogolne().FileVersion;
    return ok;
}

bool TDokument::Load(const std::string& fileName, int kind, const TRect& desktop)
{
    return LoadTransactionally([&](TDokument& doc) {
        return LoadPlanFile(fileName, kind, doc.Ogolne(), ReadersFor(doc, desktop));
    });
}

bool TDokument::LoadBytes(std::vector<std::uint8_t> bytes, int kind, const TRect& desktop)
{
    return LoadTransactionally([&](TDokument& doc) {
        return LoadPlanBytes(std::move(bytes), kind, doc.Ogolne(), ReadersFor(doc, desktop));
    });
}

std::vector<std::uint8_t> TDokument::SaveBytes() const
{
    TMerinZapis w(CurrentPlanVersion);
    Szkola.WriteSections(w);
    Dyzurowanie.WriteSections(w, Szkola);
    Dyzurowanie.WriteOptions(w);
    Okna.Write(w);
    return w.TakeBytes();
}

bool TDokument::SavePlanFile(const std::string& fileName)
{
    FileWriteResult saved;
    try {
        saved = WriteFileSafely(fileName, SaveBytes());
    } catch (const std::bad_alloc&) {
        saved = RecordFileWriteResult({FileWriteResult::Problem::System, ENOMEM});
    } catch (...) {
        // A plan too large for the format.
        saved = RecordFileWriteResult({FileWriteResult::Problem::System, EOVERFLOW});
    }
    if (!saved) {
        ReportError(ErrorCode::WriteFailed);
        return false;
    }
    // The save point moves only after the write succeeded, so a failed save leaves Modified set.
    history_.MarkSaved(Szkola, Dyzurowanie);
    FollowHistory();
    return true;
}

void TDokument::StartHistory()
{
    history_.Start(Szkola, Dyzurowanie);
    FollowHistory();
}

void TDokument::MarkUnsaved()
{
    history_.ForgetSavePoint();
    FollowHistory();
}

void TDokument::FollowHistory()
{
    Ogolne().Modified = history_.Modified() ? 1 : 0;
    if (AfterChange)
        AfterChange();
}

bool TDokument::CommitStep(const std::string& name, const std::string& group)
{
    const bool changed = history_.Record(name, group, Szkola, Dyzurowanie);
    // Even without a change, this refreshes Modified and calls AfterChange when no history has
    // started or when the flag no longer matches the history.
    if (changed || !history_.Started() || history_.Modified() != (Ogolne().Modified != 0))
        FollowHistory();
    return changed;
}

bool TDokument::Undo()
{
    if (!history_.Undo(Szkola, Dyzurowanie))
        return false;
    FollowHistory();
    return true;
}

bool TDokument::Redo()
{
    if (!history_.Redo(Szkola, Dyzurowanie))
        return false;
    FollowHistory();
    return true;
}
