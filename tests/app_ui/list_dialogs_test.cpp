/*
 * Checks the modal choice list and variant list opened from the duty plan window. Each test opens
 * the plan, puts the cursor on a cell and registers a WhenModal callback that drives the dialog
 * while it is shown, ending with Return or Escape in the list. Only then does it press the key or
 * command button that opens the dialog. The assertions that follow read the document's duty table
 * and its Modified flag as the dialog left them. Matching and display text come from MatchesFilter
 * and ChoiceDisplayText, so expected counts are computed rather than fixed.
 */
#include "duty_windows_fixture.h"

#include "duty/choice_list.h"
#include "duty/duty_queries.h"
#include "model/indices.h"
#include "platform/qt/qt_text.h"

#include <QLabel>
#include <QToolButton>

namespace {

class ListDialogsTest : public DutyWindowsTest {
protected:
    // A duty cell that may be entered (empty, not banned).
    std::pair<int, int> EmptyCell(int from = 0)
    {
        // Scans row by row (moment), then column by column (area), counting NoIndex cells; `seen++
        // >= from` skips the first `from` of them, so from = 1 returns the second empty cell in
        // that order.
        const TDyzury& table = doc.Dyzurowanie.Dyzury;
        int seen = 0;
        for (int m = 0; m < table.TableRows(); ++m)
            for (int a = 0; a < table.TableColumns(); ++a)
                if (table.Get(a, m) == NoIndex && seen++ >= from)
                    return {a, m};
        // Records a non-fatal failure and still returns a cell, so the calling test goes on and
        // reports its own checks.
        ADD_FAILURE() << "the sample has no empty cell";
        return {0, 0};
    }
};

TEST_F(ListDialogsTest, LetterKeyOpensTheChoiceListFilteredAndEnterTakesTheTeacher)
{
    OpenDutyPlan();
    const auto [area, moment] = EmptyCell();
    // Grid coordinates are one past the table's (area, moment) indices, so both are shifted by
    // one.
    PlanGrid().UstawKursor(area + 1, moment + 1);
    // The first teacher's text starts the filter with its first two letters.
    const std::string text = ChoiceDisplayText(doc.Szkola.Nauczle[0]);
    // The letter is turned into a key code later by offset from Qt::Key_A, so it must be an
    // upper-case letter in the checked range.
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    ASSERT_TRUE(first >= 'A' && first <= 'Y') << text;
    // MatchesFilter gives a bool, summed as 0 or 1 for each teacher whose text matches the
    // two-letter prefix.
    int expectedMatches = 0;
    for (const TNaucz& t : doc.Szkola.Nauczle)
        expectedMatches += MatchesFilter(ChoiceDisplayText(t), text.substr(0, 2));

    WhenModal([&](QWidget& dialog) {
        auto& list = static_cast<ChoiceListDialog&>(dialog);
        // The key that opened the list becomes its whole filter, shown as that single letter.
        EXPECT_EQ(list.FilterLabel()->text(), QString(QLatin1Char(first)));
        // Typing the text's second character makes the filter the same two letters used for
        // expectedMatches.
        QTest::keyClicks(list.GridWidget(), ToQString(text.substr(1, 1)));
        EXPECT_EQ(list.CountLabel()->text(), QString::number(expectedMatches));
        SavePicture(list, "choice_list");
        QTest::keyClick(list.GridWidget(), Qt::Key_Return);
    });
    // The callback is already registered, so it runs while the list opened by this key press is
    // shown.
    QTest::keyClick(&PlanWidget(), static_cast<Qt::Key>(Qt::Key_A + (first - 'A')));
    EXPECT_FALSE(choices->isVisible());
    const int entered = doc.Dyzurowanie.Dyzury.Get(area, moment);
    // Only the range and the prefix match are checked, because several teachers may share the
    // prefix and the one taken depends on the list's row order.
    ASSERT_LT(entered, doc.Szkola.TeacherCount());
    EXPECT_TRUE(MatchesFilter(ChoiceDisplayText(doc.Szkola.Nauczle[static_cast<std::size_t>(entered)]), text.substr(0, 2)));
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(ListDialogsTest, ChoiceListWithNoMatchShowsDotsAndEnterTakesNobody)
{
    OpenDutyPlan();
    const auto [area, moment] = EmptyCell();
    PlanGrid().UstawKursor(area + 1, moment + 1);
    // Cleared here so that a 0 at the end shows that Return on the empty result changed nothing.
    doc.Ogolne().Modified = 0;
    WhenModal([&](QWidget& dialog) {
        auto& list = static_cast<ChoiceListDialog&>(dialog);
        QTest::keyClicks(list.GridWidget(), QStringLiteral("qqq"));
        EXPECT_EQ(list.CountLabel()->text(), QStringLiteral("0"));
        // With no match the grid still keeps one row, the dots row, rather than none.
        EXPECT_EQ(list.GridWidget()->Grid().Ily(), 1);
        QTest::keyClick(list.GridWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::EnterByHand), Qt::LeftButton);
    // Return on the dots row enters nobody: the cell stays NoIndex and the document stays
    // unmodified.
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(area, moment), NoIndex);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(ListDialogsTest, VariantListRefusesAnExcludedRowAndEscStopsTheWalk)
{
    doc.Okna.Automat = 0;
    // Starts from an empty table so that exactly one changed cell can be counted at the end.
    doc.Dyzurowanie.Dyzury.Fill(NoIndex);
    OpenDutyPlan();
    // Three cells of area 0: the first takes a full candidate, the second is
    // cancelled, the third is never offered.
    PlanGrid().UstawKursor(1, 1);
    PlanGrid().SetSelection({2, 2, 2, 4});
    int shown = 0;
    // Handler for the dialog offered for the second cell; Escape there ends the walk, so the third
    // cell is never offered.
    std::function<void(QWidget&)> second = [&](QWidget& dialog) {
        ++shown;
        QTest::keyClick(static_cast<VariantListDialog&>(dialog).GridWidget(), Qt::Key_Escape);
    };
    WhenModal([&](QWidget& dialog) {
        ++shown;
        auto& list = static_cast<VariantListDialog&>(dialog);
        TCellEdi& grid = list.GridWidget()->Grid();
        SavePicture(list, "variant_list");
        // An excluded (red) row does not close the window.
        int excluded = -1;
        // Finds the first row whose first cell paints red by asking the grid's OnOczko painter for
        // each row's text cell.
        for (int y = 0; y < grid.Ily() && excluded < 0; ++y) {
            TTekstOczka cell;
            grid.OnOczko(grid, 0, y, cell);
            if (cell.Cells[0].Color == clRed)
                excluded = y;
        }
        // The check relies on the sample yielding at least one excluded candidate for this cell.
        ASSERT_GE(excluded, 0);
        grid.UstawKursor(0, excluded);
        QTest::keyClick(list.GridWidget(), Qt::Key_Return);
        // Return on the excluded row is refused and the list stays open.
        EXPECT_TRUE(list.isVisible());
        grid.UstawKursor(0, 0);
        // Registered before Return on row 0, because taking that candidate moves on and opens the
        // next dialog at once.
        WhenModal(second);
        QTest::keyClick(list.GridWidget(), Qt::Key_Return);
    });
    doc.Ogolne().Modified = 0;
    // A copy of the whole table, compared cell by cell below.
    const TDyzury before = doc.Dyzurowanie.Dyzury;
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Fill), Qt::LeftButton);
    // Two dialogs were shown: the first cell's and the second cell's, which was cancelled.
    EXPECT_EQ(shown, 2);
    const TDyzury& after = doc.Dyzurowanie.Dyzury;
    EXPECT_LT(after.Get(0, 0), doc.Szkola.TeacherCount());
    EXPECT_EQ(after.Get(0, 1), NoIndex);
    EXPECT_EQ(after.Get(0, 2), NoIndex);
    // Counts every cell that differs from the copy; only the first cell of area 0 may change.
    int changedCells = 0;
    for (int m = 0; m < after.TableRows(); ++m)
        for (int a = 0; a < after.TableColumns(); ++a)
            changedCells += after.Get(a, m) != before.Get(a, m);
    EXPECT_EQ(changedCells, 1);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

} // namespace
