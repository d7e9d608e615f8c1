/*
 * Checks the moments editor Tffdmomenty on the fixture's plan. The cases cover one row per moment,
 * typing a name over a row selection, clicks that step minutes and switch the long mark, and the
 * toolbar's "Jak w planie lekcji" naming. They also cover the colour picker, saving, and Escape
 * hiding the window. SetUp shows the window, waits until it is exposed and clears Modified, so
 * each test's Modified check covers only its own actions. Moment(k) returns a reference into the
 * document, so tests set up and read the model directly.
 */
#include "app/ui/moments_window.h"

#include "editor_fixture.h"
#include "model/plan_kind.h"
#include "widgets/tkolor.h"

#include <QToolButton>

namespace {

class MomentsWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        window.ShowMomentsWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        doc.Ogolne().Modified = 0;
    }
    TMoment& Moment(int k) { return doc.Dyzurowanie.Momenty[static_cast<std::size_t>(k)]; }

    Tffdmomenty window{app};
};

TEST_F(MomentsWindowTest, ShowsOneRowPerMomentOfTheSample)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Momenty dyżurowania"));
    EXPECT_EQ(window.GridWidget()->Grid().Ily(), doc.Dyzurowanie.MomentCount());
    EXPECT_EQ(window.GridWidget()->Grid().Ilx(), 3);
    EXPECT_NE(Button(window, "Jak w planie lekcji"), nullptr);
    EXPECT_NE(Button(window, "Drukuj"), nullptr);
    window.resize(420, 420);
    SavePicture(window, "moments");
}

TEST_F(MomentsWindowTest, TypingARowsNameCopiesItToTheSelection)
{
    // Selects rows 1 to 4, with the cursor on row 1.
    SelectRows(*window.GridWidget(), 0, 1, 4);
    const std::string name = Moment(1).Name;
    // Typing appends to the cursor row's name; Backspace removes the 'y', and the result is copied
    // to every selected row but not to row 0.
    QTest::keyClicks(window.GridWidget(), QStringLiteral("xy"));
    QTest::keyClick(window.GridWidget(), Qt::Key_Backspace);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Moment(k).Name, name + "x") << k;
    EXPECT_NE(Moment(0).Name, name + "x");
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(MomentsWindowTest, ClicksOnTheCursorCellStepMinutesAndSwitchTheLongMark)
{
    Moment(2).Minutes = 100;
    // The first click puts the cursor on the cell; the second, on the cursor cell, would step to
    // 105, which is refused.
    ClickCell(*window.GridWidget(), 1, 2);
    ClickCell(*window.GridWidget(), 1, 2);
    EXPECT_EQ(Moment(2).Minutes, 100) << "105 is refused";
    // A right click steps down by 5.
    ClickCell(*window.GridWidget(), 1, 2, Qt::RightButton);
    EXPECT_EQ(Moment(2).Minutes, 95);

    const std::uint8_t wasLong = Moment(2).Long;
    // The first click only places the cursor, so the pair switches the long mark once.
    ClickCell(*window.GridWidget(), 2, 2);
    ClickCell(*window.GridWidget(), 2, 2);
    EXPECT_EQ(Moment(2).Long, wasLong ? 0 : 1);
}

TEST_F(MomentsWindowTest, ToolbarNamesAsTheTimetableAndThePickerColours)
{
    SelectRows(*window.GridWidget(), 0, 0, 1);
    // Names the selected rows "przed " plus the label of the first day's hour at the same
    // position.
    Button(window, "Jak w planie lekcji")->click();
    const TDni& week = doc.Szkola.Dni;
    EXPECT_EQ(Moment(0).Name, "przed " + week.Days[0].Hours[0].Label);
    EXPECT_EQ(Moment(1).Name, "przed " + week.Days[0].Hours[1].Label);

    TKolor& kolor = *window.ColourPicker();
    QTest::mouseClick(&kolor, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The picker's colour at the click point, taken relative to its contents rectangle.
    const TColor picked = kolor.KolorAt(5 - kolor.contentsRect().left(), 5 - kolor.contentsRect().top());
    EXPECT_EQ(Moment(0).Colour, picked);
    EXPECT_EQ(Moment(1).Colour, picked);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(MomentsWindowTest, ZapiszSavesThePlan)
{
    SelectRows(*window.GridWidget(), 0, 0, 0);
    // A letter in the selected row changes the name and marks the plan modified.
    QTest::keyClick(window.GridWidget(), Qt::Key_Q);
    ASSERT_EQ(doc.Ogolne().Modified, 1);
    Button(window, "Zapisz")->click();
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    TDokument saved;
    // Reloads the plan file to show that the button wrote the change, not only that Modified was
    // cleared.
    ASSERT_TRUE(saved.Load(planFile.string(), DutyPlanFile, UnboundedDesktop()));
    EXPECT_EQ(saved.Dyzurowanie.Momenty[0].Name, Moment(0).Name);
}

TEST_F(MomentsWindowTest, EscapeHidesTheWindow)
{
    // Escape only hides the window; ShowMomentsWindow brings it back.
    QTest::keyClick(window.GridWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.ShowMomentsWindow();
    EXPECT_TRUE(window.isVisible());
}

} // namespace
