#pragma once

#include "app/dokument.h"
#include "duty/timetable_update.h"

#include <functional>

// "Aktualizuj plan lekcji" on the whole document: a new lesson timetable
// replaces the school's, and the duty data follows it by names (see
// UpdateDutyPlan). The options and every window's place and layout stay.
struct TimetableUpdate {
    TDokument Old; // the document before the update: the report names its teachers, rooms and moments
    UpdateReport Report;
};

// `readTimetable` reads the new timetable file over the document it is given
// (a copy of `doc`) and says whether it could. When it could, `doc` takes the
// updated plan, marked modified, and `update` says what changed; otherwise
// `doc` stays as it was and false is returned.
bool UpdateTimetable(TDokument& doc, const std::function<bool(TDokument&)>& readTimetable,
    const UpdateSettings& settings, TimetableUpdate& update);
