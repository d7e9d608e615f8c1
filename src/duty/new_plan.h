#pragma once

#include <string>
#include <vector>

class TDyzurowanie;
class TSzkola;

// The shape of the plan before a timetable file is read over it.
struct OldPlanShape {
    int Slots = 0;
    std::vector<int> HoursPerDay; // slots run day after day through these
    int Areas = 0;
    int Teachers = 0;
    // Names by position (Windows-1250): the rescue goes by position, so a
    // position that now holds another name takes the old one's data.
    std::vector<std::string> TeacherNames; // "surname first name"
    std::vector<std::string> RoomNames;

    bool operator==(const OldPlanShape&) const = default;
};

// Positions where the old and the new lists hold different names: what the
// position rule would give to someone else. The first few as examples.
struct PositionMismatch {
    int Teachers = 0;
    int Rooms = 0;
    std::vector<std::pair<std::string, std::string>> TeacherExamples; // old, new (Windows-1250)
    std::vector<std::pair<std::string, std::string>> RoomExamples;

    bool Any() const { return Teachers > 0 || Rooms > 0; }
    bool operator==(const PositionMismatch&) const = default;
};

// Compares the names of the positions both lists have, folding case as the
// room picker does.
PositionMismatch FindPositionMismatch(const OldPlanShape& old, const TSzkola& school);

OldPlanShape CaptureOldShape(const TSzkola& school, const TDyzurowanie& duty);

// One check box of the rescue offer.
struct RescueBox {
    bool Enabled = false;
    bool Ticked = false;
};

// What the new-plan wizard offers to carry over into the new plan.
struct RescueOffer {
    RescueBox MomentNames; // "Brzmienia momentów dyżurowania?"
    RescueBox Areas; // "Listę rejonów?"
    RescueBox Limits; // "Limity dyżurowania?"
    RescueBox Plan; // "Plan dyżurów?"
    bool LabelEnabled = false;
};

// The new-plan wizard's work on the model, shared by the wizard window and
// the command-line tool: a timetable file is read over the school, then the
// moments, areas, limits and duty table are rebuilt for the new week, keeping
// what the user asked to keep as far as it still fits.
//
//   Reset();                          // a new run of the wizard
//   CaptureOldShape(school, duty);    // before each timetable load
//   ...load the timetable file...
//   OfferRescue(school, duty);        // after a load that succeeded
//   ...the user ticks or clears the enabled boxes...
//   Rebuild(school, duty);            // "Zapisz", before the plan is saved
class NewPlanRebuild {
public:
    bool Created = false; // a timetable file has been read in this run
    OldPlanShape Old;
    RescueOffer Offer;
    // Set by OfferRescue: names that the position rule would mix up. Only
    // worth a warning while limits, the plan or the areas can be rescued.
    PositionMismatch Mismatch;

    // Nothing offered, nothing created.
    void Reset();
    void CaptureOldShape(const TSzkola& school, const TDyzurowanie& duty) { Old = ::CaptureOldShape(school, duty); }
    // Enables and ticks the boxes by the old shape and the data now loaded.
    // Within one run a box once enabled or ticked stays so.
    void OfferRescue(const TSzkola& school, const TDyzurowanie& duty);
    // Builds the duty data for the school's week from the ticked boxes: the
    // areas (rooms the new timetable lacks dropped) or none, the limits or
    // zeros, one moment and one table row per new slot, taken from the old
    // slot of the same day and hour where asked and where it exists. Teacher
    // numbers the new timetable lacks and entry bans become empty cells. The
    // old shape then becomes the new one, so a second rebuild keeps the data.
    void Rebuild(TSzkola& school, TDyzurowanie& duty);
};
