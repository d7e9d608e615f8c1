#include "app/timetable_update.h"

bool UpdateTimetable(TDokument& doc, const std::function<bool(TDokument&)>& readTimetable,
    const UpdateSettings& settings, TimetableUpdate& update)
{
    TDokument updated = doc;
    if (!readTimetable(updated))
        return false;
    update.Old = doc;
    update.Report = UpdateDutyPlan(doc.Szkola, doc.Dyzurowanie, updated.Szkola, updated.Dyzurowanie, settings);
    updated.Ogolne().Modified = 1;
    doc = std::move(updated);
    return true;
}
