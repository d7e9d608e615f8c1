#pragma once

#include "app/plan_history.h"
#include "app/window_state.h"
#include "duty/dyzurowanie.h"
#include "model/szkola.h"

#include <cstdint>
#include <functional>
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

    // ---- Changes and their history ----
    // Every change to the plan's data (the duty data, the teachers' limits
    // and bans) ends here: a command changes the data, then records it as one
    // step named after the command (Windows-1250), however many cells it
    // touched. Modified follows the history: it is set while the data differs
    // from the state last saved or loaded. A step of the same non-empty
    // `group` as the one just recorded joins it (see PlanHistory::Record).
    // Returns whether the data had changed.
    bool CommitStep(const std::string& name, const std::string& group = {});
    // Runs `change` on the document and records what it changed as one step
    // `name`: the way for a command that changes the plan in one go (an
    // optimiser proposal, a timetable update).
    template <class F>
    bool Change(const std::string& name, F&& change)
    {
        change(*this);
        return CommitStep(name);
    }
    bool Undo();
    bool Redo();
    const PlanHistory& History() const { return history_; }
    // A new history from the data as it is now, saved: a plan opened,
    // created or reloaded. Load and LoadBytes start one themselves.
    void StartHistory();
    // The data differs from its file although no step says so: a plan
    // restored from a recovery copy. Modified stays set until a save.
    void MarkUnsaved();
    // Called after every recorded step, undo, redo, save and new history
    // (the recovery copy and the undo commands listen); empty by default.
    std::function<void()> AfterChange;

private:
    void FollowHistory();

    PlanHistory history_;

    template <class LoadInto>
    bool LoadTransactionally(LoadInto load);
};
