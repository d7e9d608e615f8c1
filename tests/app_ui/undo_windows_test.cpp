// Ctrl+Z and Ctrl+Y reach the plan's history from each kind of window that
// edits the plan (the duty plan, a view, an editor, the main window), and the
// windows show the restored data.
#include "app/ui/limits_window.h"
#include "app/ui/main_window.h"
#include "duty/duty_queries.h"
#include "duty_windows_fixture.h"
#include "editor_fixture.h"
#include "model/cp1250.h"
#include "model/indices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>

namespace {

// Sends one press and release straight to `widget`, so the test decides which window's key
// handling runs.
void Key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&widget, key, modifiers);
}

// What cell (x, y) of a grid shows, as its content event fills it.
std::string Shown(TCellEdi& grid, int x, int y)
{
    // A blank white cell is filled by the grid's own content callback. The result joins the first
    // part's text and its colour with '/', so a change of either counts as a different display.
    TTekstOczka cell(clWhite, 0, 0);
    grid.OnOczko(grid, x, y, cell);
    return cell.GetCellText(0) + "/" + std::to_string(cell.Cells[0].Color);
}

using UndoDutyWindowsTest = DutyWindowsTest;

TEST_F(UndoDutyWindowsTest, DutyPlanWindowUndoesAFillOverTheFilledPlanAndRedoesIt)
{
    OpenDutyPlan();
    plan->AutomatBox()->setChecked(true);
    // With only-empty off, the fill may overwrite cells that already hold duties, which this test
    // needs.
    plan->OnlyEmptyBox()->setChecked(false);
    // Whole saved images of the document are compared, so any change anywhere in the plan shows.
    const auto before = doc.SaveBytes();
    PlanGrid().SetSelection({2, 2, PlanGrid().Ilx(), PlanGrid().Ily()});
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Fill), Qt::LeftButton);
    const auto filled = doc.SaveBytes();
    ASSERT_NE(filled, before);
    EXPECT_TRUE(plan->MessageLine()->text().startsWith(QStringLiteral("Wypełniono ")))
        << plan->MessageLine()->text().toStdString();
    // Because the whole fill is one history step, a single Ctrl+Z below must return exactly to
    // `before`.
    EXPECT_EQ(doc.History().StepCount(), 1u) << "the whole fill is one step";

    Key(PlanWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.SaveBytes(), before);
    EXPECT_EQ(doc.Ogolne().Modified, 0) << "back at the plan as loaded";
    // The load is computed from scratch and compared with the figure the window keeps, to show
    // that the window refreshed it after the undo.
    TeacherLoad fresh;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, fresh);
    EXPECT_EQ(plan->Table().Load().DutyCount, fresh.DutyCount) << "the window's load follows the undo";

    Key(PlanWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc.SaveBytes(), filled);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    // Ctrl+Shift+Z acts as a second redo key: undo followed by it must land back on the filled
    // plan.
    Key(PlanWidget(), Qt::Key_Z, Qt::ControlModifier);
    Key(PlanWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.SaveBytes(), filled);

    // The plain letter keeps its meaning: Z bans, as one step of its own.
    PlanGrid().UstawKursor(1, 1);
    // Table cell (0, 0) is what grid cell (1, 1) shows.
    const std::uint8_t cell = doc.Dyzurowanie.Dyzury.Get(0, 0);
    Key(PlanWidget(), Qt::Key_Z);
    EXPECT_NE(doc.Dyzurowanie.Dyzury.Get(0, 0), cell);
    // History names are kept in code page 1250, so the expected name is converted before
    // comparing.
    EXPECT_EQ(doc.History().UndoName(), Utf8ToCp1250("Zakaz wpisu"));
}

TEST_F(UndoDutyWindowsTest, TheWhereOnDutyViewUndoesItsBansAndShowsThem)
{
    OpenDutyPlan();
    // The view opens as users open it, by its key over a filled duty cell, so
    // it follows the plan after every change.
    int teacher = -1;
    // Both loops stop at the first duty cell whose teacher index is in range; the cursor is left
    // on its grid cell (a + 1, m + 1) for the key below.
    for (int m = 0; m < PlanGrid().Ily() - 1 && teacher < 0; ++m)
        for (int a = 0; a < PlanGrid().Ilx() - 1 && teacher < 0; ++a)
            if (const int t = TeacherAt(doc.Szkola, doc.Dyzurowanie, a, m); t != NoIndex && t < doc.Szkola.TeacherCount()) {
                PlanGrid().UstawKursor(a + 1, m + 1);
                teacher = t;
            }
    ASSERT_GE(teacher, 0);
    QTest::keyClick(&PlanWidget(), Qt::Key_1);
    MicroPlanWindow& view = Micro(MicroPlanKind::WhereOnDuty);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    TCellEdi& grid = doc.Okna[WindowId::WhereOnDuty].Grid;
    // Reads the teacher's availability marks anew on every call, so each result reflects the
    // latest key.
    const auto marks = [this, teacher] {
        std::vector<std::uint8_t> m;
        for (const auto& slot : doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)].Availability)
            m.push_back(slot.Mark);
        return m;
    };
    const auto before = marks();
    // The first cell whose ban Z switches (cells with his duties keep theirs).
    bool switched = false;
    // Cells where Z changes nothing leave the marks equal to `before`, and the loop moves on. The
    // cursor stays on the first cell that switched, and the later Shown calls read that cell.
    for (int y = 0; y < grid.Ily() && !switched; ++y)
        for (int x = 0; x < grid.Ilx() && !switched; ++x) {
            grid.UstawKursor(x, y);
            Key(*view.GridWidget(), Qt::Key_Z);
            switched = marks() != before;
        }
    ASSERT_TRUE(switched);
    const auto banned = marks();
    const std::string shownBanned = Shown(grid, grid.Kurx(), grid.Kury());

    Key(*view.GridWidget(), Qt::Key_Z, Qt::ControlModifier);
    // The view must survive the undo: the checks on its grid below are meaningless if the undo
    // closed it.
    ASSERT_TRUE(view.isVisible()) << "the view follows the plan through the undo";
    EXPECT_EQ(marks(), before);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_NE(Shown(grid, grid.Kurx(), grid.Kury()), shownBanned) << "the view shows the restored ban";
    Key(*view.GridWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(marks(), banned);
}

class UndoEditorTest : public EditorWindowTest {
protected:
    // Runs before each test; an ASSERT that fails inside SetUp stops the test before its body.
    void SetUp() override
    {
        window.ShowLimits();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    Tffdnaucz window{app};
};

TEST_F(UndoEditorTest, APasteIntoTheLimitsIsOneStepUndoneAndRedone)
{
    const auto before = doc.SaveBytes();
    TCellEdi& grid = window.GridWidget()->Grid();
    grid.UstawKursor(1, 0);
    // Three lines of two tab-separated values, pasted from cell (1, 0), change six cells.
    QApplication::clipboard()->setText(QStringLiteral("1\t10\n2\t20\n3\t30\n"));
    Key(*window.GridWidget(), Qt::Key_V, Qt::ControlModifier);
    const auto pasted = doc.SaveBytes();
    ASSERT_NE(pasted, before);
    EXPECT_EQ(doc.History().StepCount(), 1u) << "six cells, one paste, one step";
    EXPECT_EQ(doc.History().UndoName(), "Wklejenie");

    Key(*window.GridWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.SaveBytes(), before);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    Key(*window.GridWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc.SaveBytes(), pasted);
}

TEST_F(UndoDutyWindowsTest, TheMainWindowNamesTheStepAndUndoesIt)
{
    Tffdmain main(*app);
    // Hooks the main window to every change so its undo and redo labels follow the history; the
    // hook captures `main` by reference.
    doc.AfterChange = [&main] { main.HistoryChanged(); };
    // With an empty history the action is off and carries the bare label.
    EXPECT_FALSE(main.UndoAction()->isEnabled());
    EXPECT_EQ(main.UndoAction()->text(), QStringLiteral("Cofnij"));

    OpenDutyPlan();
    PlanGrid().UstawKursor(1, 1);
    const auto before = doc.SaveBytes();
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Ban), Qt::LeftButton);
    EXPECT_EQ(main.UndoAction()->text(), QStringLiteral("Cofnij: Zakaz wpisu"));
    EXPECT_EQ(main.UndoButton()->toolTip(), QStringLiteral("Cofnij: Zakaz wpisu"));
    EXPECT_TRUE(main.UndoButton()->isEnabled());

    main.UndoAction()->trigger();
    EXPECT_EQ(doc.SaveBytes(), before);
    EXPECT_EQ(main.RedoAction()->text(), QStringLiteral("Ponów: Zakaz wpisu"));
    // After the single step is undone, nothing is left to undo.
    EXPECT_FALSE(main.UndoAction()->isEnabled());
    main.RedoButton()->click();
    EXPECT_NE(doc.SaveBytes(), before);
    // The hook is cleared before `main` goes out of scope, so no later change calls into a
    // destroyed window.
    doc.AfterChange = nullptr;
}

} // namespace
