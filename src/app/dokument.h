#pragma once

#include "app/window_state.h"
#include "duty/dyzurowanie.h"
#include "model/szkola.h"

#include <cstdint>
#include <string>
#include <vector>

// The whole state a duty-plan file holds: the school with its timetable, the
// duty data and options, and every window's place and table layout. The
// desktop application keeps one for the run; the command-line tool and the
// tests make their own.
class TDokument {
public:
    TDokument() = default;
    explicit TDokument(TOgolne ogolne) : Szkola(std::move(ogolne)) {}

    TSzkola Szkola;
    TDyzurowanie Dyzurowanie;
    TStanyOkien Okna;

    TOgolne& Ogolne() { return Szkola.Ogolne; }
    const TOgolne& Ogolne() const { return Szkola.Ogolne; }

    // Loads a plan file of either kind (TimetableFile or DutyPlanFile). A
    // timetable file changes only the school; a duty-plan file everything.
    // Window positions are checked against `desktop`.
    //
    // The load is all or nothing: a file that fails (reported with code 1,
    // after code 4 or 8 where they apply) leaves the document as it was, but
    // for Ogolne().FileVersion, which holds the version byte read.
    bool Load(const std::string& fileName, int kind, const TRect& desktop);
    bool LoadBytes(std::vector<std::uint8_t> bytes, int kind, const TRect& desktop);

    // The duty-plan file of the whole state, version CurrentPlanVersion.
    std::vector<std::uint8_t> SaveBytes() const;
    // Writes the duty-plan file safely (the old file survives a failure) and
    // clears Modified. A failure is reported with code 3 and returns false.
    bool SavePlanFile(const std::string& fileName);

private:
    template <class LoadInto>
    bool LoadTransactionally(LoadInto load);
};
