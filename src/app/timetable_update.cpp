#include "app/timetable_update.h"

bool UpdateTimetable(TDokument& doc, const std::function<bool(TDokument&)>& readTimetable,
    const UpdateSettings& settings, TimetableUpdate& update)
{
    TDokument updated = doc;
    if (!readTimetable(updated))
        return false;
    update.Old = doc;
    update.Report = UpdateDutyPlan(doc.Szkola, doc.Dyzurowanie, updated.Szkola, updated.Dyzurowanie, settings);
    doc = std::move(updated);
    // A new timetable is a new school under the plan: the history starts
    // again from here (its states hold no school), and the plan is unsaved.
    doc.StartHistory();
    doc.MarkUnsaved();
    return true;
}
