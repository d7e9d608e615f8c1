#include "app/new_plan_wizard.h"

#include "app/dokument.h"
#include "model/cp1250.h"

#include <algorithm>

void NewPlanWizard::Start()
{
    rebuild_.Reset();
    unsaved_ = false;
}

bool NewPlanWizard::Indicate(TDokument& doc, const std::function<TimetableOpen()>& openTimetable)
{
    // Until a rebuild, the old shape, limits and offer stay those of the data
    // the user had before the first read: a second file is read over them,
    // never over the first file's week.
    const bool first = !unsaved_;
    const OldPlanShape before = rebuild_.Old;
    if (first) {
        rebuild_.CaptureOldShape(doc.Szkola, doc.Dyzurowanie);
        oldLimits_.clear();
        for (const TNaucz& t : doc.Szkola.Nauczle)
            oldLimits_.emplace_back(t.DutyCountLimit, t.DutyMinutesLimit);
        oldOffer_ = rebuild_.Offer;
    }
    if (openTimetable() != TimetableOpen::Read) {
        // A cancelled dialog or a file that could not be read changed
        // nothing, the wizard included.
        if (first)
            rebuild_.Old = before;
        return false;
    }
    if (!first) {
        // As if this file had been read over the old data: teachers the
        // earlier file dropped get their limits back.
        const std::size_t kept = std::min(oldLimits_.size(), doc.Szkola.Nauczle.Size());
        for (std::size_t i = 0; i < kept; ++i) {
            doc.Szkola.Nauczle[i].DutyCountLimit = oldLimits_[i].first;
            doc.Szkola.Nauczle[i].DutyMinutesLimit = oldLimits_[i].second;
        }
        rebuild_.Offer = oldOffer_;
    }
    rebuild_.OfferRescue(doc.Szkola, doc.Dyzurowanie);
    unsaved_ = true;
    return true;
}

void NewPlanWizard::Rebuild(TDokument& doc)
{
    rebuild_.Rebuild(doc.Szkola, doc.Dyzurowanie);
    // The school changed under the duty data: a step back would put the old
    // week's duties onto the new timetable, so the new plan starts its own
    // history, unsaved.
    doc.StartHistory();
    doc.MarkUnsaved();
}

bool NewPlanWizard::Save(TDokument& doc, const std::function<bool()>& savePlanAs)
{
    if (!rebuild_.Created)
        return false;
    Rebuild(doc);
    unsaved_ = false;
    if (!savePlanAs())
        return false;
    return true;
}

bool NewPlanWizard::Close(TDokument& doc)
{
    if (unsaved_)
        Rebuild(doc);
    unsaved_ = false;
    return rebuild_.Created;
}

std::string PositionMismatchWarning(const NewPlanRebuild& rebuild)
{
    const PositionMismatch& m = rebuild.Mismatch;
    const RescueOffer& o = rebuild.Offer;
    const bool teachers = m.Teachers > 0 && (o.Limits.Enabled || o.Plan.Enabled);
    const bool rooms = m.Rooms > 0 && o.Areas.Enabled;
    if (!teachers && !rooms)
        return {};
    const auto example = [](const std::vector<std::pair<std::string, std::string>>& pairs) {
        return pairs.empty() ? std::string() : " (np. " + Cp1250ToUtf8(pairs[0].first) + " → " + Cp1250ToUtf8(pairs[0].second) + ")";
    };
    std::string text = "Uwaga: dane są ocalane według pozycji na liście, a nazwy się nie zgadzają:";
    if (teachers) {
        text += " nauczyciele na " + std::to_string(m.Teachers) + " pozycjach" + example(m.TeacherExamples)
            + " (limity i dyżury dostałby ktoś inny)";
    }
    if (rooms)
        text += std::string(teachers ? ";" : "") + " sale na " + std::to_string(m.Rooms) + " pozycjach" + example(m.RoomExamples);
    return text + ". Aby przenieść plan według nazw, użyj „Aktualizuj plan lekcji” (menu Pliki).";
}
