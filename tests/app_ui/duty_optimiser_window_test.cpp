#include "duty_windows_fixture.h"

#include "duty/candidate.h"
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "duty/teacher_load.h"
#include "model/indices.h"
#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QApplication>
#include <QSpinBox>
#include <QToolButton>

namespace {

class DutyOptimiserWindowTest : public DutyWindowsTest {
protected:
    int FilledCells() const
    {
        const TDyzury& table = doc.Dyzurowanie.Dyzury;
        int filled = 0;
        for (int m = 0; m < table.TableRows(); ++m)
            for (int a = 0; a < table.TableColumns(); ++a)
                filled += TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m) != NoIndex ? 1 : 0;
        return filled;
    }
    // Answers the settings dialog with a time limit and the weak choice.
    static void AnswerSettings(int seconds, bool weakToo, bool accept = true)
    {
        WhenModal([=](QWidget& modal) {
            auto* limit = modal.findChild<QSpinBox*>(QStringLiteral("timeLimit"));
            auto* weak = modal.findChild<QCheckBox*>(QStringLiteral("weakToo"));
            ASSERT_NE(limit, nullptr);
            ASSERT_NE(weak, nullptr);
            limit->setValue(seconds);
            weak->setChecked(weakToo);
            if (accept)
                qobject_cast<QDialog*>(&modal)->accept();
            else
                qobject_cast<QDialog*>(&modal)->reject();
        });
    }
};

TEST_F(DutyOptimiserWindowTest, OptimiseOverTheWholePlanKeepsEveryDutyAndEntersOnlyFullCandidates)
{
    OpenDutyPlan();
    const TDyzury before = doc.Dyzurowanie.Dyzury;
    const int filledBefore = FilledCells();
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
    doc.Ogolne().Modified = 0;

    AnswerSettings(30, false);
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);

    EXPECT_GT(FilledCells(), filledBefore);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    EXPECT_EQ(plan->Table().Load(), load);
    const QString message = plan->MessageLine()->text();
    EXPECT_TRUE(plan->MessageLine()->isVisible());
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("Wypełniono %1 z ").arg(FilledCells() - filledBefore))) << message.toStdString();

    // Every duty and ban stays; every teacher entered is a full candidate
    // for his cell with that cell emptied and the rest of the result in place.
    const TDyzury& after = doc.Dyzurowanie.Dyzury;
    for (int m = 0; m < after.TableRows(); ++m)
        for (int a = 0; a < after.TableColumns(); ++a) {
            const std::uint8_t was = before.Get(a, m);
            const std::uint8_t now = after.Get(a, m);
            if (was != NoIndex) {
                EXPECT_EQ(now, was) << a << "," << m;
                continue;
            }
            if (now == NoIndex)
                continue;
            TDyzurowanie emptied = doc.Dyzurowanie;
            emptied.Dyzury.Set(a, m, NoIndex);
            TeacherLoad without;
            ComputeTeacherLoad(doc.Szkola, emptied, without);
            TPozycjaListy entry;
            entry.Strength = EvaluateCandidate(doc.Szkola, emptied, now, a, m,
                without.DutyCount[now], without.DutyMinutes[now], EvaluationMode::Automatic, entry.Reason, entry.Weak);
            EXPECT_EQ(EntryStatus(entry), 1) << "teacher " << int(now) << " cell " << a << "," << m;
        }
    SavePicture(*plan, "duty_plan_optimised");

    // A second run finds nothing to change and says so; the plan stays unmodified.
    doc.Ogolne().Modified = 0;
    AnswerSettings(30, false);
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_TRUE(plan->MessageLine()->text().startsWith(QString::fromUtf8("Wypełniono 0 z "))) << plan->MessageLine()->text().toStdString();
}

TEST_F(DutyOptimiserWindowTest, PrzerwijStopsTheSearchAndEntersTheBestPlanFound)
{
    OpenDutyPlan();
    const int filledBefore = FilledCells();
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
    WhenModal([](QWidget& settings) {
        // The progress dialog comes next: press its "Przerwij" at once.
        WhenModal([](QWidget& modal) {
            auto* progress = qobject_cast<QProgressDialog*>(&modal);
            ASSERT_NE(progress, nullptr);
            EXPECT_EQ(progress->windowModality(), Qt::ApplicationModal);
            progress->cancel();
        });
        qobject_cast<QDialog*>(&settings)->accept();
    });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GE(FilledCells(), filledBefore);
    EXPECT_TRUE(plan->MessageLine()->text().contains(QString::fromUtf8("przerwano"))) << plan->MessageLine()->text().toStdString();
}

TEST_F(DutyOptimiserWindowTest, CancelledSettingsChangeNothing)
{
    OpenDutyPlan();
    const TDyzury before = doc.Dyzurowanie.Dyzury;
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
    doc.Ogolne().Modified = 0;
    AnswerSettings(30, true, false);
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_FALSE(plan->MessageLine()->isVisible());
    for (int m = 0; m < before.TableRows(); ++m)
        for (int a = 0; a < before.TableColumns(); ++a)
            EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(a, m), before.Get(a, m));
}

TEST_F(DutyOptimiserWindowTest, WhyEmptyPanelFollowsTheCursor)
{
    OpenDutyPlan();
    EXPECT_FALSE(plan->DiagnosisPanel()->isVisible());
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::WhyEmpty), Qt::LeftButton);
    ASSERT_TRUE(plan->DiagnosisPanel()->isVisible());

    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    int emptyArea = -1, emptyMoment = -1, dutyArea = -1, dutyMoment = -1;
    for (int m = 0; m < table.TableRows(); ++m)
        for (int a = 0; a < table.TableColumns(); ++a) {
            if (table.Get(a, m) == NoIndex && emptyArea < 0)
                std::tie(emptyArea, emptyMoment) = std::pair(a, m);
            if (TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m) != NoIndex && dutyArea < 0)
                std::tie(dutyArea, dutyMoment) = std::pair(a, m);
        }
    ASSERT_GE(emptyArea, 0);
    ASSERT_GE(dutyArea, 0);

    PlanGrid().UstawKursor(emptyArea + 1, emptyMoment + 1);
    EXPECT_EQ(plan->DiagnosisPanel()->text(), ToQString(plan->Table().CursorDiagnosis(PlanGrid())));
    EXPECT_TRUE(plan->DiagnosisPanel()->text().contains(QString::fromUtf8("Wykluczeni spośród")));
    QCoreApplication::processEvents(); // the panel grows to its new text
    SavePicture(*plan, "duty_plan_why_empty");
    PlanGrid().UstawKursor(dutyArea + 1, dutyMoment + 1);
    EXPECT_TRUE(plan->DiagnosisPanel()->text().contains(QString::fromUtf8("dyżuruje"))) << plan->DiagnosisPanel()->text().toStdString();

    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::WhyEmpty), Qt::LeftButton);
    EXPECT_FALSE(plan->DiagnosisPanel()->isVisible());
}

} // namespace
