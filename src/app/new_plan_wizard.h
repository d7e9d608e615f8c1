#pragma once

#include "duty/new_plan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TDokument;

// How asking for a timetable file and reading it ended.
enum class TimetableOpen : std::uint8_t { Read, Cancelled, Failed };

// The steps of the new-plan wizard on the document, apart from its window:
// "Wskaż" reads a timetable file over the school and offers the rescue,
// "Zapisz" rebuilds the duty data for the new week and saves it under a new
// name, and closing finishes what "Wskaż" began.
//
// Closing after a successful "Wskaż" without a successful "Zapisz" rebuilds
// the duty data as "Zapisz" would with the boxes as they stand, without
// saving, and marks the plan modified: every window then finds one moment
// and one duty row per slot of the new week, and the close question
// protects the result. When no timetable was read (the dialog cancelled, the
// file unreadable) closing leaves the plan exactly as it was.
//
// "Wskaż" pressed again before a rebuild reads the new file over the old
// week's data as kept at the first press, so any number of presses gives
// what one press with the last file gives.
class NewPlanWizard {
public:
    // A new run: nothing offered, nothing created. The boxes are cleared.
    void Start();

    // "Wskaż": `openTimetable` asks for a timetable file and reads it over
    // the school. On success the rescue is offered and the run has created a
    // plan. Returns whether a timetable was read.
    bool Indicate(TDokument& doc, const std::function<TimetableOpen()>& openTimetable);

    // "Zapisz": the duty data rebuilt from the ticked boxes, then
    // `savePlanAs` asks for a file name and saves. Returns whether the plan
    // was saved; unsaved, the rebuilt data stays, marked modified.
    bool Save(TDokument& doc, const std::function<bool()>& savePlanAs);

    // The wizard closes; returns its result, whether a timetable was read.
    bool Close(TDokument& doc);

    bool Created() const { return rebuild_.Created; }
    // "Zapisz" is enabled once a timetable was read in this run.
    bool CanSave() const { return rebuild_.Created; }
    RescueOffer& Offer() { return rebuild_.Offer; }
    const RescueOffer& Offer() const { return rebuild_.Offer; }
    const NewPlanRebuild& State() const { return rebuild_; }

private:
    void Rebuild(TDokument& doc);

    NewPlanRebuild rebuild_;
    // A timetable was read and no rebuild has followed it.
    bool unsaved_ = false;
    // What a read changes of the old week's data before the rebuild: the
    // teachers' limits (a shorter timetable drops teachers, and their
    // limits with them) and the offer, as they were at the first read.
    std::vector<std::pair<std::int32_t, std::int32_t>> oldLimits_;
    RescueOffer oldOffer_;
};

// The warning the wizard shows before "Zapisz" when its rescue by position
// would give limits, duties or area rooms to other teachers or rooms than
// their names say (UTF-8); empty when the names agree or nothing that
// depends on them can be rescued. It points to "Aktualizuj plan lekcji".
std::string PositionMismatchWarning(const NewPlanRebuild& rebuild);
