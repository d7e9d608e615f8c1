/*
 * Checks the new-plan wizard NewPlanDialog. The fixture's constructor replaces the hub's plan-file
 * callbacks with versions that take names from the scripted dialogs and load or save through the
 * fixture's document. Run posts the test's steps on a zero timer so they act on the shown wizard,
 * then clicks Close. It returns what RunNewPlanWizard reports, which the tests read as whether a
 * new plan was built. The cases are picking the sample timetable ("Wskaż"), closing without one, a
 * cancelled pick, saving with areas not carried, and the warning when an added teacher shifts
 * positions.
 */
#include "app/ui/new_plan_dialog.h"

#include "editor_fixture.h"
#include "model/indices.h"
#include "model/plan_kind.h"
#include "model/safe_file.h"
#include "schoolgen/change_pairs.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"
#include "support/test_paths.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// The wizard with the main window's plan-file commands played by the
// scripted dialogs and the document.
class NewPlanDialogTest : public EditorWindowTest {
protected:
    NewPlanDialogTest()
    {
        // An empty name maps to Cancelled; only a timetable-kind load records the name that
        // TimetableFileName then returns.
        hub.OpenPlanFile = [this](int kind) {
            const QString file = CurrentDialogs().OpenFile(nullptr, {});
            if (file.isEmpty())
                return TimetableOpen::Cancelled;
            if (kind == TimetableFile)
                timetableName = file;
            return doc.Load(file.toStdString(), kind, UnboundedDesktop()) ? TimetableOpen::Read : TimetableOpen::Failed;
        };
        // planName changes only on a successful save, so an empty name or a failed write leaves it
        // unchanged.
        hub.SavePlanFileAs = [this] {
            const QString file = CurrentDialogs().SaveFile(nullptr, {});
            if (file.isEmpty() || !doc.SavePlanFile(file.toStdString()))
                return false;
            planName = file;
            return true;
        };
        hub.TimetableFileName = [this] { return timetableName; };
        hub.PlanFileName = [this] { return planName; };
    }
    // Runs the wizard; `steps` works it while it is shown.
    bool Run(std::function<void()> steps)
    {
        // The steps run inside the wizard's shown state; Close is clicked after them so
        // RunNewPlanWizard returns.
        QTimer::singleShot(0, &wizard, [&] {
            steps();
            wizard.CloseButton()->click();
        });
        return wizard.RunNewPlanWizard();
    }
    QString Timetable() const { return QString::fromStdString((DataFolder() / "Przyklad.lkt").string()); }

    ScriptedDialogs dialogs;
    ScopedDialogs scope{&dialogs};
    QString timetableName;
    QString planName;
    NewPlanDialog wizard{app};
};

TEST_F(NewPlanDialogTest, WskazOffersTheRescueAndClosingBuildsTheNewWeek)
{
    dialogs.OpenFiles.push_back(Timetable());
    const bool created = Run([&] {
        // Before a timetable is picked, nothing can be carried or saved.
        for (QCheckBox* box : {wizard.CarryMoments(), wizard.CarryAreas(), wizard.CarryLimits(), wizard.CarryDuties()})
            EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(wizard.SaveButton()->isEnabled());
        EXPECT_FALSE(wizard.CarryText()->isEnabled());

        wizard.PickButton()->click();
        for (QCheckBox* box : {wizard.CarryMoments(), wizard.CarryAreas(), wizard.CarryLimits(), wizard.CarryDuties()}) {
            EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
            // The sample timetable matches the plan, so every carry box is enabled and ticked.
            EXPECT_TRUE(box->isChecked()) << "the same week, areas and teachers";
        }
        EXPECT_TRUE(wizard.CarryText()->isEnabled());
        EXPECT_TRUE(wizard.SaveButton()->isEnabled());
        EXPECT_EQ(wizard.TimetableEdit()->text(), Timetable());
        // Unticking duties means the rebuilt plan keeps no duty, which the loop after Run checks
        // cell by cell.
        wizard.CarryDuties()->setChecked(false);
        SavePicture(wizard, "new_plan");
    });
    EXPECT_TRUE(created);
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "the rebuilt plan is not saved yet";
    // The rebuilt duty data fits the school read from the timetable.
    EXPECT_TRUE(DutyDataFits(doc.Szkola, doc.Dyzurowanie));
    EXPECT_GT(doc.Dyzurowanie.AreaCount(), 0);
    for (int m = 0; m < doc.Dyzurowanie.MomentCount(); ++m)
        for (int a = 0; a < doc.Dyzurowanie.AreaCount(); ++a)
            ASSERT_EQ(doc.Dyzurowanie.Dyzury.Get(a, m), NoIndex) << "the plan was not kept";
}

TEST_F(NewPlanDialogTest, ClosingWithoutATimetableReturnsFalse)
{
    const TDyzurowanie before = doc.Dyzurowanie;
    // Without a timetable, closing returns false and leaves the duty data equal to the copy.
    EXPECT_FALSE(Run([] {}));
    EXPECT_EQ(doc.Dyzurowanie, before);
}

TEST_F(NewPlanDialogTest, WskazCancelledThenZamknijLeavesThePlanAsItWas)
{
    const TDyzurowanie before = doc.Dyzurowanie;
    doc.Ogolne().Modified = 0;
    dialogs.OpenFiles.push_back(QString()); // Esc in the file dialog
    EXPECT_FALSE(Run([&] {
        QTest::mouseClick(wizard.PickButton(), Qt::LeftButton);
        EXPECT_FALSE(wizard.SaveButton()->isEnabled());
        EXPECT_TRUE(wizard.TimetableEdit()->text().isEmpty());
    }));
    EXPECT_EQ(doc.Dyzurowanie, before);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(NewPlanDialogTest, ZapiszRebuildsWithoutTheUntickedAreasAndSaves)
{
    const std::string saved = (TempFolder("new_plan_dialog") / "nowy.krd").string();
    dialogs.OpenFiles.push_back(Timetable());
    // Answers in order: the first save dialog is cancelled, the second gets the path.
    dialogs.SaveFiles.push_back(QString());
    dialogs.SaveFiles.push_back(QString::fromStdString(saved));
    EXPECT_TRUE(Run([&] {
        wizard.PickButton()->click();
        wizard.CarryAreas()->setChecked(false);
        wizard.SaveButton()->click();
        // A cancelled save leaves the plan-file field empty and the plan still modified.
        EXPECT_TRUE(wizard.PlanFileEdit()->text().isEmpty()) << "the save dialog was cancelled";
        EXPECT_EQ(doc.Ogolne().Modified, 1);
        wizard.SaveButton()->click();
        EXPECT_EQ(wizard.PlanFileEdit()->text(), QString::fromStdString(saved));
    }));
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    TDokument reread;
    ASSERT_TRUE(reread.Load(saved, DutyPlanFile, UnboundedDesktop()));
    // Areas were not carried, so none remain; moments are rebuilt one per timetable slot.
    EXPECT_EQ(reread.Dyzurowanie.AreaCount(), 0);
    EXPECT_EQ(reread.Dyzurowanie.MomentCount(), reread.Szkola.Dni.SlotCount());
}

TEST_F(NewPlanDialogTest, WarnsBeforeZapiszWhenATeacherAddedFirstShiftsThePositions)
{
    const TimetableChange added = TimetableChange::TeacherAdded;
    const auto file = TempFolder("new_plan_warning") / "nowy.lkt";
    const std::vector<std::uint8_t> bytes
        = TimetableFileOf(ChangeTimetable(GenerateSchool(SampleSchoolSeed, SchoolSize::Standard()), std::span(&added, 1), 1).School);
    ASSERT_TRUE(WriteFileSafely(file.string(), bytes));
    dialogs.OpenFiles.push_back(QString::fromStdString(file.string()));
    // The second pick gets the sample's own timetable.
    dialogs.OpenFiles.push_back(Timetable());
    Run([&] {
        EXPECT_TRUE(wizard.PositionWarning()->isHidden());
        wizard.PickButton()->click();
        // The first pick shows the warning, which names the "Aktualizuj plan lekcji" command.
        EXPECT_FALSE(wizard.PositionWarning()->isHidden());
        EXPECT_TRUE(wizard.PositionWarning()->text().contains(QString::fromUtf8("„Aktualizuj plan lekcji”")));
        EXPECT_GT(wizard.height(), 425);
        SavePicture(wizard, "new_plan_warning");
        // The sample's own timetable pressed next: the wizard reads it over
        // the plan as it was before the first press, whose names it matches,
        // so no warning stays from the shifted file.
        wizard.PickButton()->click();
        EXPECT_TRUE(wizard.PositionWarning()->isHidden());
    });
}

} // namespace
