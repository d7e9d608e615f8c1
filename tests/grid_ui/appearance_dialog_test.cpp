/*
 * Tests the table appearance dialog by driving it while it is open and checking the grid after
 * each control change. AppearanceTest::Show registers the test steps with WhileShown and then
 * calls ShowForGrid, so the steps run inside the open dialog. ScriptedDialogs, handed to
 * ScopedDialogs for the life of the fixture, supplies the answers that the colour and font dialogs
 * give back. The tests cover several rules: only arrow steps apply a value, per-column widths
 * scale as percentages of the widths at opening, which spinners are enabled, and how the table
 * font spreads to the info and cursor fonts.
 */
#include "support/dialog_driver.h"

#include "grid/cell_edi.h"
#include "grid/ui/appearance_dialog.h"
#include "grid/ui/arrow_spin_box.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_font.h"

#include "support/scripted_dialogs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace {

class AppearanceTest : public ::testing::Test {
protected:
    // Shows the dialog for `grid` and runs `steps` while it is open.
    bool Show(TCellEdi& grid, const AppearanceScope& scope, std::function<void()> steps)
    {
        // The steps must be set up before showing, because ShowForGrid returns only after the
        // dialog closes; its result says whether anything was changed.
        WhileShown(dialog, std::move(steps));
        return dialog.ShowForGrid(grid, scope);
    }

    ScriptedDialogs dialogs;
    ScopedDialogs scoped{&dialogs};
    // One dialog object is reused by every Show call within a test.
    Tffopcje dialog;
};

} // namespace

TEST_F(AppearanceTest, PerColumnSizesAreTakenInPercentOfTheSizesAtOpening)
{
    TCellEdi grid;
    grid.SetIlx(2);
    grid.SetSzerIo(0, 40);
    grid.SetSzerIo(1, 120);
    const bool changed = Show(grid, {true, false, false, false}, [&] {
        // With per-column scope the width spin starts at 100, a percentage of the widths at
        // opening.
        EXPECT_EQ(dialog.CellWidth().value(), 100);
        dialog.CellWidth().setValue(149);
        // Worked example: stepping 149 up to 150 % turns widths 40 and 120 into 60 and 180.
        // Stepping 101 down to 100 % then restores 40 and 120, so the percentage always refers to
        // the widths at opening, not to the last applied ones.
        dialog.CellWidth().stepBy(1); // the arrow applies 150 %
        EXPECT_EQ(grid.SzerIo(0), 60);
        EXPECT_EQ(grid.SzerIo(1), 180);
        dialog.CellWidth().setValue(101);
        dialog.CellWidth().stepBy(-1);
        EXPECT_EQ(grid.SzerIo(0), 40);
        EXPECT_EQ(grid.SzerIo(1), 120);
    });
    EXPECT_TRUE(changed);
}

TEST_F(AppearanceTest, OnlyTheArrowsApplyAValueAndChangesReachTheGridAtOnce)
{
    TCellEdiWidget widget;
    TCellEdi& grid = widget.Grid();
    grid.SetIlx(4);
    grid.SetIly(6);
    widget.resize(400, 200);
    widget.show();
    const bool changed = Show(grid, {false, true, true, false}, [&] {
        // Typed text alone changes nothing.
        dialog.HeaderWidth().selectAll();
        // Typing sets the spin's value to 120, yet the header width stays 50 and the dialog
        // records no change.
        QTest::keyClicks(&dialog.HeaderWidth(), QStringLiteral("120"));
        ASSERT_EQ(dialog.HeaderWidth().value(), 120);
        EXPECT_EQ(grid.SzerInfo(), 50);
        EXPECT_FALSE(dialog.Changed());
        // The Up key counts as an arrow step: 120 becomes 121 and is applied to the grid.
        QTest::keyClick(&dialog.HeaderWidth(), Qt::Key_Up);
        EXPECT_EQ(grid.SzerInfo(), 121);
        dialog.CellWidth().stepBy(5);
        // A step of 5 gives 105, which becomes the default width and is also applied to the
        // existing column 3.
        EXPECT_EQ(grid.DefaultSzerIo(), 105);
        EXPECT_EQ(grid.SzerIo(3), 105);
        dialog.FixedColsSpin().stepBy(1);
        EXPECT_EQ(grid.FixedCols(), 2);
        dialog.ShadingSpin().setValue(1);
        // Setting 1 applies nothing by itself; the step down then applies 0.
        dialog.ShadingSpin().stepBy(-1);
        EXPECT_EQ(grid.EkstraKolorZmiana(), 0);
        dialog.JustButtons().button(2)->click();
        EXPECT_EQ(grid.DefaultJust(), 2);
        // The colour of a shape comes from the colour dialog.
        dialogs.Colors = {TColor{0x00FF00}, std::nullopt};
        dialog.ChooseColour(3);
        EXPECT_EQ(grid.KursorKolor(), 0x00FF00U);
        dialog.ChooseColour(0); // cancelled
        // A cancelled choice leaves InfoKolor at its existing value.
        EXPECT_EQ(grid.InfoKolor(), 0xFFB0B0U);
        std::filesystem::create_directories(ArtifactsFolder() / "windows");
        // Saves a picture of the open dialog to the artifacts folder.
        dialog.grab().save(QString::fromStdString((ArtifactsFolder() / "windows" / "table_appearance.png").string()));
        // Escape closes the dialog, and Show still reports true because of the earlier arrow
        // steps.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(changed);
}

TEST_F(AppearanceTest, FixedSpinnersNeedTheWindowsLeaveAndTwoDataCells)
{
    TCellEdi one;
    one.SetIlx(1);
    one.SetIly(5);
    // The vertical alignment is never offered by the windows of this system.
    Show(one, {false, true, true, false}, [&] {
        // With one data column, fixed columns are off; with five data rows, fixed rows may go up
        // to 5.
        EXPECT_FALSE(dialog.FixedColsSpin().isEnabled());
        EXPECT_FALSE(dialog.FixedColsLabel().isEnabled());
        EXPECT_TRUE(dialog.FixedRowsSpin().isEnabled());
        EXPECT_EQ(dialog.FixedRowsSpin().maximum(), 5);
        EXPECT_FALSE(dialog.JustVertBox().isEnabled());
    });
    TCellEdi wide;
    // A grid left at its defaults gets neither fixed spinner, with an empty scope.
    Show(wide, {false, false, false, false}, [&] {
        EXPECT_FALSE(dialog.FixedColsSpin().isEnabled());
        EXPECT_FALSE(dialog.FixedRowsSpin().isEnabled());
    });
    // This checks only the last Show, which changed nothing.
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(AppearanceTest, ATableFontWithBothBoxesTickedGivesTheCursorTheTableColour)
{
    TCellEdi grid;
    // The cursor font starts out white, so the later equality shows it was replaced.
    ASSERT_EQ(grid.FontKursor().Color, clWhite);
    TFont chosen = grid.Font();
    chosen.Name = "Arial";
    chosen.Size = 12;
    chosen.Color = 0x0000C0;
    dialogs.Fonts = {chosen};
    Show(grid, {}, [&] {
        ASSERT_TRUE(dialog.InfoLikeTable().isChecked());
        ASSERT_TRUE(dialog.CursorLikeTable().isChecked());
        // Both boxes are ticked by default, so choosing the table font once also sets the info and
        // cursor fonts.
        dialog.ChooseTableFont();
    });
    EXPECT_EQ(grid.Font(), chosen);
    EXPECT_EQ(grid.FontInfo(), chosen);
    EXPECT_EQ(grid.FontKursor(), chosen);

    // With the box unticked the cursor font stays; ticking it copies the
    // table font at once without counting as a change.
    TCellEdi other;
    dialogs.Fonts = {chosen};
    const bool changed = Show(other, {}, [&] {
        dialog.CursorLikeTable().setChecked(false);
        dialog.ChooseTableFont();
        EXPECT_EQ(other.FontKursor().Color, clWhite);
    });
    EXPECT_TRUE(changed);
    // Ticking the box alone copies the table font into the cursor font, yet Show returns false.
    const bool tickOnly = Show(other, {}, [&] { dialog.CursorLikeTable().setChecked(true); });
    EXPECT_EQ(other.FontKursor(), chosen);
    EXPECT_FALSE(tickOnly);
}
