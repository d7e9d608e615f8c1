/*
 * Tests the list used to enter a teacher by hand. ChoicePlan::Run puts a ScriptedChoiceWindow in
 * the assignment's ChoiceDialog and calls EnterByHand over every cell. It returns the teacher then
 * in cell (0, 0), or -1 when nothing changed. The window passes its scripted key and button pairs
 * to the list's HandleEdit until one takes or cancels, and records in Observed what the list held
 * on opening and on closing. EditingKeys drives HandleEdit directly and checks the filter and
 * match count after each key.
 */
#include "duty/assignment.h"
#include "duty/selection_walk.h"
#include "model/cp1250.h"

#include "duty_fixture.h"
#include "model/indices.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Inputs typed into the choice window, (key, mouse button) each, until one
// closes it; the cursor stays on the first row.
// What the window saw.
struct Observed {
    // Counts calls to Show; it stays 0 when EnterByHand finds nobody to offer and never opens the
    // window.
    int shown = 0;
    std::size_t seenOnOpen = 0;
    std::string filterOnClose;
    std::string countOnClose;
    int rowsOnClose = 0;
    std::string firstCellOnClose;
};

class ScriptedChoiceWindow : public ChoiceWindow {
public:
    ScriptedChoiceWindow(const TNauczle& teachers, std::vector<std::pair<int, int>> inputs)
        : teachers_(teachers), inputs_(std::move(inputs))
    {
    }

    // Always answers row 0, so the teacher taken depends only on the list left by the inputs. The
    // loop stops at the first Take or Cancel, so later inputs are never fed: {Esc, Enter} cancels.
    std::size_t Show(TListaWyboru& list) override
    {
        Observed& o = seen;
        ++o.shown;
        o.seenOnOpen = list.Matches.size();
        for (const auto& [key, button] : inputs_) {
            const ChoiceAction action = list.HandleEdit(key, button, teachers_);
            if (action == ChoiceAction::Take || action == ChoiceAction::Cancel)
                break;
        }
        // Read after the loop, so these describe the list as the last input left it.
        o.filterOnClose = list.Filter;
        o.countOnClose = list.CountText();
        o.rowsOnClose = list.RowCount();
        o.firstCellOnClose = list.CellText(teachers_, 0);
        return 0;
    }

    Observed seen;

private:
    // A reference: Run creates the window locally, and the school it reads lives in ChoicePlan for
    // longer.
    const TNauczle& teachers_;
    std::vector<std::pair<int, int>> inputs_;
};

constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int Backspace = 8;
// In EditingKeys this key clears the whole filter at once, while Backspace drops one letter.
constexpr int DeleteKey = 126;

// Five teachers shown as "Konrad Nowak", "Kowal Adam", "łucja Mała",
// "Łukasz Zięba", "Kowalski Jan"; one day of two moments, two areas.
struct ChoicePlan {
    TSzkola School = SchoolBuilder({2})
                         .Teacher(0, "Konrad", "Nowak")
                         .Teacher(1, "Kowal", "Adam")
                         .Teacher(2, Utf8ToCp1250("łucja"), Utf8ToCp1250("Mała"))
                         .Teacher(3, Utf8ToCp1250("Łukasz"), Utf8ToCp1250("Zięba"))
                         .Teacher(4, "Kowalski", "Jan")
                         .Build();
    // Two areas with no rooms, on a week of two slots.
    TDyzurowanie Duty = DutyFor(School, {{}, {}});
    DutyAssignment Assignment{School, Duty};

    // With firstLetter 0 the list opens unfiltered, so Enter takes teacher 0. current is the
    // teacher already in the cell.
    int Run(std::vector<std::pair<int, int>> inputs, int firstLetter = 0, int current = -1)
    {
        ScriptedChoiceWindow window(School.Nauczle, std::move(inputs));
        Assignment.ChoiceDialog = &window;
        RectangleWalk all(0, 1, 0, 1);
        // The third argument is the cursor's moment; it ends up in Choices.Moment only when it
        // lies inside the week (see the test at 439).
        const bool changed = Assignment.EnterByHand(current, firstLetter, 0, all);
        last = window.seen;
        // Cleared so the assignment never keeps a pointer to the window, which is destroyed when
        // Run returns.
        Assignment.ChoiceDialog = nullptr;
        // Only cell (0, 0) is read; -1 separates "nothing written" from a teacher index.
        return changed ? Duty.Dyzury.Get(0, 0) : -1;
    }

    Observed last;
};

TEST(ChoiceList, ALetterKeyOpensTheListFilteredAndTypingNarrowsIt)
{
    ChoicePlan p;
    // K, then o, w; the fourth letter is ignored. Teacher 1 is in the cell.
    EXPECT_EQ(p.Run({{'o', 0}, {'w', 0}, {'a', 0}, {Enter, 0}}, 'K', 1), 4);
    // Three names start with K. Kowal Adam already holds the cell and is left out, so the list
    // opens with two. "Kow" then leaves only teacher 4.
    EXPECT_EQ(p.last.seenOnOpen, 2u);
    EXPECT_EQ(p.last.filterOnClose, "Kow");
    EXPECT_EQ(p.last.countOnClose, "1");
}

TEST(ChoiceList, PolishCapitalsMatchSmallLetters)
{
    ChoicePlan p;
    const int LCapital = 0xA3; // Ł in Windows-1250
    // "ŁU" matches both "łucja" and "Łukasz", so the count is 2 and the first row gives teacher 2.
    EXPECT_EQ(p.Run({{LCapital, 0}, {'U', 0}, {Enter, 0}}), 2);
    EXPECT_EQ(p.last.countOnClose, "2");
}

TEST(ChoiceList, AFilterMatchingNothingShowsOneEmptyRowAndReturnsNoTeacher)
{
    ChoicePlan p;
    EXPECT_EQ(p.Run({{'X', 0}, {Enter, 0}}), -1);
    EXPECT_EQ(p.last.countOnClose, "0");
    // An empty match set still shows one placeholder row, but taking it writes no teacher.
    EXPECT_EQ(p.last.rowsOnClose, 1);
    EXPECT_EQ(p.last.firstCellOnClose, ".....");
    EXPECT_EQ(p.Duty.Dyzury.Get(0, 0), NoIndex);
}

TEST(ChoiceList, NoMatchOnOpeningShowsNoWindow)
{
    ChoicePlan p;
    EXPECT_EQ(p.Run({{Enter, 0}}, 'X'), -1);
    EXPECT_EQ(p.last.shown, 0);
}

TEST(ChoiceList, EditingKeys)
{
    ChoicePlan p;
    TListaWyboru& list = p.Assignment.Choices;
    const TNauczle& teachers = p.School.Nauczle;
    // The filter starts as "K" and Refilter computes matches over all five added teachers: 3 names
    // start with K or k.
    list.Reset('K');
    for (int t = 0; t < 5; ++t)
        list.Add(t, t, static_cast<std::uint8_t>(t));
    list.Refilter(teachers);

    struct Step {
        int Key;
        int Button;
        ChoiceAction Action;
        const char* Filter;
        std::size_t Matches;
    };
    // Letters match regardless of case. Backspace on an empty filter reports None. '.' clears the
    // filter. Mouse button 2 is ignored and button 1 takes, like Enter.
    const Step steps[] = {
        {'o', 0, ChoiceAction::FilterChanged, "Ko", 3},
        {Backspace, 0, ChoiceAction::FilterChanged, "K", 3},
        {Backspace, 0, ChoiceAction::FilterChanged, "", 5},
        {Backspace, 0, ChoiceAction::None, "", 5},
        {'k', 0, ChoiceAction::FilterChanged, "k", 3},
        {'.', 0, ChoiceAction::FilterChanged, "", 5},
        {'z', 0, ChoiceAction::FilterChanged, "z", 0},
        {DeleteKey, 0, ChoiceAction::FilterChanged, "", 5},
        {0, 2, ChoiceAction::None, "", 5},
        {0, 1, ChoiceAction::Take, "", 5},
        {Enter, 0, ChoiceAction::Take, "", 5},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(list.HandleEdit(s.Key, s.Button, teachers), s.Action) << "key " << s.Key;
        EXPECT_EQ(list.Filter, s.Filter) << "key " << s.Key;
        EXPECT_EQ(list.Matches.size(), s.Matches) << "key " << s.Key;
    }
    // Only Esc sets Cancelled; the takes above leave it false.
    EXPECT_FALSE(list.Cancelled);
    EXPECT_EQ(list.HandleEdit(Esc, 0, teachers), ChoiceAction::Cancel);
    EXPECT_TRUE(list.Cancelled);
}

TEST(EnterByHand, WritesEverySelectedCellButBannedOnes)
{
    ChoicePlan p;
    // Cell (1, 0) is banned and must stay so. Cell (0, 1) already holds teacher 2 and gets
    // overwritten.
    p.Duty.Dyzury.Set(1, 0, EntryBan);
    p.Duty.Dyzury.Set(0, 1, 2);
    EXPECT_EQ(p.Run({{Enter, 0}}), 0);
    EXPECT_EQ(p.Duty.Dyzury.Get(0, 0), 0);
    EXPECT_EQ(p.Duty.Dyzury.Get(0, 1), 0);
    EXPECT_EQ(p.Duty.Dyzury.Get(1, 0), EntryBan);
    EXPECT_EQ(p.Duty.Dyzury.Get(1, 1), 0);
    EXPECT_EQ(p.Assignment.Choices.Moment, 0);
}

TEST(EnterByHand, EscChangesNothingAndTheCursorMomentIsKeptOnlyInsideTheWeek)
{
    ChoicePlan p;
    EXPECT_EQ(p.Run({{Esc, 0}, {Enter, 0}}), -1);
    EXPECT_EQ(p.Duty.Dyzury.Get(0, 0), NoIndex);

    ScriptedChoiceWindow window(p.School.Nauczle, {{Enter, 0}});
    p.Assignment.ChoiceDialog = &window;
    // x1 < x0, so the walk yields no cell.
    RectangleWalk none(0, -1, 0, -1);
    EXPECT_FALSE(p.Assignment.EnterByHand(-1, 0, -1, none));
    EXPECT_EQ(p.Assignment.Choices.Moment, NoSlot);
    // The list is still built with all five teachers even though no cell is walked.
    EXPECT_EQ(p.Assignment.Choices.Entries.size(), 5u);
}

} // namespace
