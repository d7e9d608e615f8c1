#include "app/new_plan_wizard.h"

#include "app/dokument.h"

void NewPlanWizard::Start()
{
    rebuild_.Reset();
    unsaved_ = false;
}

bool NewPlanWizard::Indicate(TDokument& doc, const std::function<bool()>& openTimetable)
{
    const OldPlanShape before = rebuild_.Old;
    rebuild_.CaptureOldShape(doc.Szkola, doc.Dyzurowanie);
    if (!openTimetable()) {
        // A file that could not be read changed nothing, the wizard included.
        rebuild_.Old = before;
        return false;
    }
    rebuild_.OfferRescue(doc.Szkola, doc.Dyzurowanie);
    unsaved_ = true;
    return true;
}

void NewPlanWizard::Rebuild(TDokument& doc)
{
    rebuild_.Rebuild(doc.Szkola, doc.Dyzurowanie);
    doc.CommitStep("Nowy plan");
}

bool NewPlanWizard::Save(TDokument& doc, const std::function<bool()>& savePlanAs)
{
    if (!rebuild_.Created)
        return false;
    Rebuild(doc);
    if (!savePlanAs())
        return false;
    unsaved_ = false;
    return true;
}

bool NewPlanWizard::Close(TDokument& doc)
{
    if (unsaved_)
        Rebuild(doc);
    unsaved_ = false;
    return rebuild_.Created;
}
