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
        hub.OpenPlanFile = [this](int kind) {
            const QString file = CurrentDialogs().OpenFile(nullptr, {});
            if (file.isEmpty())
                return true;
            if (kind == TimetableFile)
                timetableName = file;
            return doc.Load(file.toStdString(), kind, UnboundedDesktop());
        };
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
        QTimer::singleShot(0, &wizard, [&] {
            steps();
            wizard.Button3->click();
        });
        return wizard.RunNewPlanWizard();
    }
    QString Timetable() const { return QString::fromStdString((DataFolder() / "Przyklad.lkt").string()); }

    ScriptedDialogs dialogs;
    ScopedDialogs scope{&dialogs};
    QString timetableName;
    QString planName;
    Tffdnowy wizard{app};
};

TEST_F(NewPlanDialogTest, WskazOffersTheRescueAndClosingBuildsTheNewWeek)
{
    dialogs.OpenFiles.push_back(Timetable());
    const bool created = Run([&] {
        for (QCheckBox* box : {wizard.CheckBox1, wizard.CheckBox2, wizard.CheckBox3, wizard.CheckBox4})
            EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(wizard.Button2->isEnabled());
        EXPECT_FALSE(wizard.Label2->isEnabled());

        wizard.Button1->click();
        for (QCheckBox* box : {wizard.CheckBox1, wizard.CheckBox2, wizard.CheckBox3, wizard.CheckBox4}) {
            EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
            EXPECT_TRUE(box->isChecked()) << "the same week, areas and teachers";
        }
        EXPECT_TRUE(wizard.Label2->isEnabled());
        EXPECT_TRUE(wizard.Button2->isEnabled());
        EXPECT_EQ(wizard.Edit1->text(), Timetable());
        wizard.CheckBox4->setChecked(false);
        SavePicture(wizard, "new_plan");
    });
    EXPECT_TRUE(created);
    EXPECT_EQ(doc.Ogolne().Modified, 1) << "the rebuilt plan is not saved yet";
    EXPECT_TRUE(DutyDataFits(doc.Szkola, doc.Dyzurowanie));
    EXPECT_GT(doc.Dyzurowanie.AreaCount(), 0);
    for (int m = 0; m < doc.Dyzurowanie.MomentCount(); ++m)
        for (int a = 0; a < doc.Dyzurowanie.AreaCount(); ++a)
            ASSERT_EQ(doc.Dyzurowanie.Dyzury.Get(a, m), NoIndex) << "the plan was not kept";
}

TEST_F(NewPlanDialogTest, ClosingWithoutATimetableReturnsFalse)
{
    const TDyzurowanie before = doc.Dyzurowanie;
    EXPECT_FALSE(Run([] {}));
    EXPECT_EQ(doc.Dyzurowanie, before);
}

TEST_F(NewPlanDialogTest, ZapiszRebuildsWithoutTheUntickedAreasAndSaves)
{
    const std::string saved = (TempFolder("new_plan_dialog") / "nowy.krd").string();
    dialogs.OpenFiles.push_back(Timetable());
    dialogs.SaveFiles.push_back(QString());
    dialogs.SaveFiles.push_back(QString::fromStdString(saved));
    EXPECT_TRUE(Run([&] {
        wizard.Button1->click();
        wizard.CheckBox2->setChecked(false);
        wizard.Button2->click();
        EXPECT_TRUE(wizard.Edit2->text().isEmpty()) << "the save dialog was cancelled";
        EXPECT_EQ(doc.Ogolne().Modified, 1);
        wizard.Button2->click();
        EXPECT_EQ(wizard.Edit2->text(), QString::fromStdString(saved));
    }));
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    TDokument reread;
    ASSERT_TRUE(reread.Load(saved, DutyPlanFile, UnboundedDesktop()));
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
    dialogs.OpenFiles.push_back(Timetable());
    Run([&] {
        EXPECT_TRUE(wizard.PositionWarning->isHidden());
        wizard.Button1->click();
        EXPECT_FALSE(wizard.PositionWarning->isHidden());
        EXPECT_TRUE(wizard.PositionWarning->text().contains(QString::fromUtf8("„Aktualizuj plan lekcji”")));
        EXPECT_GT(wizard.height(), 425);
        SavePicture(wizard, "new_plan_warning");
        // The sample's own timetable over the shifted one: the names are back
        // at the positions they had, but not at the ones just read.
        wizard.Button1->click();
        EXPECT_FALSE(wizard.PositionWarning->isHidden());
    });
}

} // namespace
