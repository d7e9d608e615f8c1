#include "duty_windows_fixture.h"

#include "duty/candidate.h"
#include "duty/duty_queries.h"
#include "duty/evaluation.h"
#include "duty/open_cells.h"
#include "duty/selection_walk.h"
#include "duty/teacher_load.h"
#include "model/indices.h"
#include "model/plan_kind.h"
#include "platform/qt/qt_text.h"
#include "schoolgen/duty_generator.h"
#include "schoolgen/school_generator.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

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
    // Runs `act` on the modal dialog named `name` once it is up: the
    // advisor's progress dialog, shown only for a long search, may come first.
    static void WhenDialog(const char* name, std::function<void(QDialog&)> act)
    {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, name, act = std::move(act)] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || modal->objectName() != QLatin1String(name))
                return;
            poll->stop();
            poll->deleteLater();
            act(*modal);
        });
        poll->start();
    }
    // Answers the proposal of "Co zmienić?" with one of its buttons, and
    // tells what the proposal said.
    QString AnswerAdvice(const char* button)
    {
        auto said = std::make_shared<QString>();
        WhenDialog("limitAdvice", [said, button](QDialog& dialog) {
            auto* summary = dialog.findChild<QLabel*>(QStringLiteral("summary"));
            auto* scope = dialog.findChild<QLabel*>(QStringLiteral("scope"));
            ASSERT_NE(summary, nullptr);
            ASSERT_NE(scope, nullptr);
            *said = scope->text() + QLatin1Char('\n') + summary->text();
            SavePicture(dialog, "limit_advice");
            auto* answer = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_NE(answer, nullptr);
            ASSERT_TRUE(answer->isEnabled());
            answer->click();
        });
        QTest::mouseClick(plan->AdviseButton(), Qt::LeftButton);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return *said;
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

// "Przerwij", Escape and the title bar's close button each stop the search;
// the dialog stays until the search has returned, and the best plan found
// so far is entered.
TEST_F(DutyOptimiserWindowTest, PrzerwijEscapeAndCloseStopTheSearchAndEnterTheBestPlanFound)
{
    OpenDutyPlan();
    const std::pair<const char*, std::function<void(QProgressDialog&)>> ways[] = {
        {"Przerwij", [](QProgressDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Escape", [](QProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](QProgressDialog& d) { d.close(); }},
    };
    for (const auto& [way, stop] : ways) {
        SCOPED_TRACE(way);
        const int filledBefore = FilledCells();
        PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
        bool stillShown = false;
        WhenModal([&stop, &stillShown](QWidget& settings) {
            // The progress dialog comes next: stop the search at once.
            WhenModal([&stop, &stillShown](QWidget& modal) {
                auto* progress = qobject_cast<QProgressDialog*>(&modal);
                ASSERT_NE(progress, nullptr);
                EXPECT_EQ(progress->windowModality(), Qt::ApplicationModal);
                stop(*progress);
                stillShown = progress->isVisible() && progress->labelText().startsWith(QString::fromUtf8("Przerywanie"));
            });
            qobject_cast<QDialog*>(&settings)->accept();
        });
        QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);
        EXPECT_TRUE(stillShown) << "the dialog waits for the search, modal";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_GE(FilledCells(), filledBefore);
        EXPECT_TRUE(plan->MessageLine()->text().contains(QString::fromUtf8("przerwano")))
            << plan->MessageLine()->text().toStdString();
        if (FilledCells() > filledBefore) {
            ASSERT_TRUE(doc.Undo()); // the next way starts from the same plan
        }
    }
}

// The largest school the plan files take: 250 teachers, 120 classes and 251
// areas over six days of ten lessons, an empty table of 15,042 open cells.
// Optimising all of it with weak candidates runs for minutes, in stretches
// of up to half a second without a word from the solver.
class LargeSchoolOptimiserTest : public DutyOptimiserWindowTest {
protected:
    void LoadPlan() override
    {
        SchoolSize size = SchoolSize::LikeTheSample(250, 120);
        size.Rooms = 251;
        size.Areas = 251;
        size.Days = 6;
        size.MinHours = size.MaxHours = 10;
        TDokument generated;
        generated.Szkola = GenerateSchool(2024, size);
        DutyShape shape;
        shape.Areas = size.Areas;
        shape.FilledDays = 0;
        GenerateDutyData(2024, generated.Szkola, generated.Dyzurowanie, shape);
        ASSERT_TRUE(doc.LoadBytes(generated.SaveBytes(), DutyPlanFile, UnboundedDesktop()));
    }
};

// The search runs off the event loop: the window keeps getting its turns
// while the program is built and solved, "Przerwij" answers at once, the
// search stops long before its limit, and the plan keeps every duty it had;
// what was entered goes back with one undo.
TEST_F(LargeSchoolOptimiserTest, TheProgressDialogAnswersWhileTheSearchRunsAndPrzerwijStopsIt)
{
    OpenDutyPlan();
    const TDyzury before = doc.Dyzurowanie.Dyzury;
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});

    // The longest the event loop went without a turn while the dialog was up.
    QElapsedTimer sinceTurn;
    qint64 longestStall = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTurn.elapsed());
        sinceTurn.restart();
    });
    QElapsedTimer sinceStop;
    QString labelAfterStop;
    bool buttonAfterStop = true;
    WhenModal([&](QWidget& settings) {
        settings.findChild<QSpinBox*>(QStringLiteral("timeLimit"))->setValue(600);
        settings.findChild<QCheckBox*>(QStringLiteral("weakToo"))->setChecked(true);
        WhenModal([&](QWidget& modal) {
            auto* progress = qobject_cast<QProgressDialog*>(&modal);
            ASSERT_NE(progress, nullptr);
            sinceTurn.start();
            turns.start(10);
            // Into the program's building or its first stage.
            QTimer::singleShot(3000, progress, [&, progress] {
                auto* button = progress->findChild<QPushButton*>();
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QString::fromUtf8("Przerwij"));
                EXPECT_TRUE(progress->isVisible());
                QTest::mouseClick(button, Qt::LeftButton);
                sinceStop.start();
                labelAfterStop = progress->labelText();
                buttonAfterStop = button->isEnabled();
            });
        });
        qobject_cast<QDialog*>(&settings)->accept();
    });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);
    turns.stop();
    ASSERT_TRUE(sinceStop.isValid()) << "the search ended before it was stopped";
    const qint64 stopping = sinceStop.elapsed();

    // Generous bounds. The window gets a turn every few tens of milliseconds;
    // when the search ran on its thread, the longest stretch without one was
    // that of the solver's, 330 to 480 ms here.
    EXPECT_LT(longestStall, 250) << "ms without an event";
    EXPECT_EQ(labelAfterStop, QString::fromUtf8("Przerywanie szukania…"));
    EXPECT_FALSE(buttonAfterStop);
    EXPECT_LT(stopping, 30000) << "ms from Przerwij to the result, with 600 s allowed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(plan->MessageLine()->text().contains(QString::fromUtf8("przerwano")))
        << plan->MessageLine()->text().toStdString();

    const TDyzury& after = doc.Dyzurowanie.Dyzury;
    ASSERT_EQ(after.TableColumns(), before.TableColumns());
    ASSERT_EQ(after.TableRows(), before.TableRows());
    for (int m = 0; m < after.TableRows(); ++m)
        for (int a = 0; a < after.TableColumns(); ++a) {
            if (before.Get(a, m) != NoIndex) {
                ASSERT_EQ(after.Get(a, m), before.Get(a, m)) << a << "," << m;
            }
        }
    if (doc.Ogolne().Modified != 0) {
        ASSERT_TRUE(doc.Undo());
        for (int m = 0; m < after.TableRows(); ++m)
            for (int a = 0; a < after.TableColumns(); ++a)
                ASSERT_EQ(doc.Dyzurowanie.Dyzury.Get(a, m), before.Get(a, m)) << a << "," << m;
    }
    EXPECT_EQ(doc.Ogolne().Modified, 0);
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

// "Co zmienić?" in the "Dlaczego puste?" panel, with the cursor cell alone
// selected: the proposal for the whole plan. "Anuluj" leaves the plan as it
// was and unmarked; "Zastosuj" raises the limits and fills the cells as one
// step, which one Ctrl+Z takes back.
TEST_F(DutyOptimiserWindowTest, CoZmienicProposesRaisesForTheWholePlanAndAppliesThemAsOneStep)
{
    OpenDutyPlan();
    EXPECT_FALSE(plan->AdviseButton()->isVisible());
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::WhyEmpty), Qt::LeftButton);
    ASSERT_TRUE(plan->AdviseButton()->isVisible());
    EXPECT_EQ(plan->AdviseButton()->parentWidget(), plan->DiagnosisPanel()->parentWidget());
    EXPECT_EQ(plan->AdviseButton()->text(), QString::fromUtf8("Co zmienić?"));

    PlanGrid().UstawKursor(2, 2);
    RectangleWalk whole(0, doc.Dyzurowanie.AreaCount() - 1, 0, doc.Dyzurowanie.MomentCount() - 1);
    const auto open = OpenCells(doc.Szkola, doc.Dyzurowanie, whole).size();
    doc.StartHistory();
    const TDokument before = doc;

    const QString dismissed = AnswerAdvice("cancel");
    EXPECT_TRUE(dismissed.contains(QString::fromUtf8("Puste komórki w zaznaczeniu: %1;").arg(open))) << dismissed.toStdString();
    EXPECT_TRUE(dismissed.contains(QString::fromUtf8("Podnieś limity "))) << dismissed.toStdString();
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_EQ(doc.History().StepCount(), 0u);
    EXPECT_TRUE(doc.Szkola == before.Szkola);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury, before.Dyzurowanie.Dyzury);
    EXPECT_FALSE(plan->MessageLine()->isVisible());

    const QString accepted = AnswerAdvice("apply");
    EXPECT_EQ(accepted, dismissed); // deterministic
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    EXPECT_EQ(doc.History().StepCount(), 1u);
    int raised = 0;
    for (std::size_t t = 0; t < doc.Szkola.Nauczle.Size(); ++t) {
        const TNaucz& now = doc.Szkola.Nauczle[t];
        const TNaucz& was = before.Szkola.Nauczle[t];
        EXPECT_GE(now.DutyCountLimit, was.DutyCountLimit);
        EXPECT_GE(now.DutyMinutesLimit, was.DutyMinutesLimit);
        raised += now.DutyCountLimit != was.DutyCountLimit || now.DutyMinutesLimit != was.DutyMinutesLimit ? 1 : 0;
    }
    EXPECT_GT(raised, 0);
    EXPECT_FALSE(doc.Dyzurowanie.Dyzury == before.Dyzurowanie.Dyzury);
    EXPECT_TRUE(plan->MessageLine()->text().startsWith(QString::fromUtf8("Podniesiono limity %1 ").arg(raised)))
        << plan->MessageLine()->text().toStdString();
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    EXPECT_EQ(plan->Table().Load(), load);
    SavePicture(*plan, "duty_plan_advice_applied");

    plan->activateWindow(); // the shortcut belongs to the active window, as it was before the dialogs
    ASSERT_TRUE(QTest::qWaitForWindowActive(plan.get()));
    QTest::keyClick(&PlanWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.History().Position(), 0u);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_TRUE(doc.Szkola == before.Szkola);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury, before.Dyzurowanie.Dyzury);
}

// With weak candidates the sample's proposal takes the advisor long enough
// for its progress dialog: "Przerwij" there stops the search at once and the
// proposal shown is the best found, said to be cut short.
TEST_F(DutyOptimiserWindowTest, PrzerwijStopsTheAdvisorAndShowsTheBestProposalFound)
{
    OpenDutyPlan();
    PlanGrid().SetSelection({2, 2, 2, 2});
    AnswerSettings(60, true); // the weak choice stays for the advisor
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Optimise), Qt::LeftButton);
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::WhyEmpty), Qt::LeftButton);
    doc.StartHistory();
    const TDokument before = doc;

    QElapsedTimer clock;
    WhenDialog("adviceProgress", [&clock](QDialog& progress) {
        EXPECT_EQ(progress.windowModality(), Qt::ApplicationModal);
        auto* stop = progress.findChild<QPushButton*>();
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->text(), QString::fromUtf8("Przerwij"));
        clock.start();
        stop->click();
    });
    QString summary;
    WhenDialog("limitAdvice", [&clock, &summary](QDialog& dialog) {
        EXPECT_LT(clock.elapsed(), 2000);
        summary = dialog.findChild<QLabel*>(QStringLiteral("summary"))->text();
        dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    QTest::mouseClick(plan->AdviseButton(), Qt::LeftButton);
    EXPECT_TRUE(summary.contains(QString::fromUtf8("przerwano"))) << summary.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_TRUE(doc.Szkola == before.Szkola);
}

} // namespace
