/*
 * Checks a document against the invariants the header states and returns the first violation in
 * words. The duty data must fit, and every cell must hold a teacher index or one of the two
 * markers. A save must load back with equal duty data and save again to identical bytes.
 */
#include "plan_invariants.h"

#include "app/dokument.h"
#include "duty/dyzury.h"
#include "model/colours.h"
#include "model/plan_kind.h"

#include <vector>

std::string DutyDataViolation(const TDokument& doc)
{
    const TDyzurowanie& duty = doc.Dyzurowanie;
    if (!DutyDataFits(doc.Szkola, duty))
        return "the duty data does not fit the week and the areas";
    const int teachers = static_cast<int>(doc.Szkola.Nauczle.Size());
    for (int m = 0; m < duty.MomentCount(); ++m) {
        for (int a = 0; a < duty.AreaCount(); ++a) {
            const int cell = duty.Dyzury.Get(a, m);
            // Any value below the teacher count passes, as do NoIndex and EntryBan.
            if (cell >= teachers && cell != NoIndex && cell != EntryBan)
                return "duty cell (area " + std::to_string(a) + ", moment " + std::to_string(m) + ") holds " +
                       std::to_string(cell) + " with " + std::to_string(teachers) + " teachers";
        }
    }
    return {};
}

std::string PlanInvariantViolation(const TDokument& doc)
{
    if (std::string violation = DutyDataViolation(doc); !violation.empty())
        return violation;
    const TDyzurowanie& duty = doc.Dyzurowanie;
    const std::vector<std::uint8_t> saved = doc.SaveBytes();
    // The reloaded document is built from the original's Ogolne.
    TDokument reloaded(doc.Ogolne());
    if (!reloaded.LoadBytes(saved, DutyPlanFile, TRect{0, 0, 1920, 1080}))
        return "the saved plan does not load";
    if (!(reloaded.Dyzurowanie == duty))
        return "the saved plan loads with other duty data";
    // A second save must match the first byte for byte.
    if (reloaded.SaveBytes() != saved)
        return "the saved plan loads and saves to other bytes";
    return {};
}
