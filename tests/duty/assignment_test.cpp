#include "duty/assignment.h"
#include "duty/cell_evaluation.h"
#include "duty/duty_queries.h"
#include "duty/selection_walk.h"
#include "model/cp1250.h"

#include "duty_fixture.h"
#include "model/indices.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Table = std::vector<std::vector<int>>; // [moment][area]

Table TableOf(const TDyzurowanie& duty)
{
    Table t;
    for (int m = 0; m < duty.Dyzury.TableRows(); ++m) {
        t.emplace_back();
        for (int a = 0; a < duty.Dyzury.TableColumns(); ++a)
            t.back().push_back(duty.Dyzury.Get(a, m));
    }
    return t;
}

constexpr int E = NoIndex;

// One day of three lessons; area 0 holds rooms 0 and 2, area 1 rooms 1 and 3.
// Teacher 0 teaches in room 0 all day, teacher 1 in room 1 all day, teacher 2
// in room 2 at the second lesson and in room 3 at the third. Everyone may take
// two duties.
struct SmallPlan {
    TSzkola School = SchoolBuilder({3})
                         .Teachers(3)
                         .Classes(3)
                         .Rooms(4)
                         .Subjects(1)
                         .Lessons({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 2}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 1},
                             {1, 1, 1, 0, 2}, {2, 2, 2, 0, 1}, {2, 2, 3, 0, 2}})
                         .Build();
    TDyzurowanie Duty;
    DutyAssignment Assignment{School, Duty};
    TeacherLoad Load;
    std::vector<std::pair<int, int>> Redrawn;

    SmallPlan()
    {
        SetLimits(School, 2, 100);
        Duty = DutyFor(School, {{0, 2}, {1, 3}});
        Assignment.CellChanged = [this](int area, int moment) { Redrawn.emplace_back(area, moment); };
    }
};

TEST(FillAutomatically, WholeTableGoldenCases)
{
    struct Golden {
        bool BeforeLessons;
        Table Expected;
    };
    const Golden cases[] = {
        // The first moment has nobody full: teachers would have to come earlier.
        {false, {{E, E}, {0, 1}, {0, 1}}},
        // Allowed to come earlier, teacher 0 and 1 start the day and reach their
        // limits; teacher 2 then takes the last moment of area 0 and nobody is
        // left for area 1.
        {true, {{0, 1}, {0, 1}, {2, E}}},
    };
    for (const Golden& g : cases) {
        for (bool plain : {false, true}) {
            SmallPlan p;
            p.Duty.Opcje.Bytes[TOpcje::BeforeLessonsByte] = g.BeforeLessons ? 1 : 0;
            RectangleWalk all(0, 1, 0, 2);
            PlainEvaluation reference(p.School, p.Duty);
            const bool changed = plain ? p.Assignment.FillAutomatically(false, all, p.Load, reference)
                                       : p.Assignment.FillAutomatically(false, all, p.Load);
            EXPECT_TRUE(changed);
            EXPECT_EQ(TableOf(p.Duty), g.Expected) << "before lessons " << g.BeforeLessons << ", plain " << plain;
            EXPECT_EQ(p.Redrawn.size(), g.BeforeLessons ? 5u : 4u);
        }
    }
}

TEST(FillAutomatically, LeavesCellsWithoutAFullCandidateAndBannedCells)
{
    SmallPlan p;
    p.Duty.Dyzury.Set(0, 0, 1); // entered by hand; the others would be weak
    p.Duty.Dyzury.Set(0, 1, EntryBan);
    RectangleWalk column(0, 0, 0, 1);
    EXPECT_FALSE(p.Assignment.FillAutomatically(false, column, p.Load));
    EXPECT_EQ(TableOf(p.Duty), (Table{{1, E}, {EntryBan, E}, {E, E}}));
    EXPECT_TRUE(p.Redrawn.empty());
    // The load is the one counted for the last cell evaluated.
    EXPECT_EQ(p.Load.DutyCount, (std::vector<int>{0, 1, 0}));
}

TEST(FillAutomatically, CellsOutsideTheTableAreSkipped)
{
    SmallPlan p;
    // Title column and row, and a column past the areas.
    RectangleWalk titlesAndBeyond(-1, 2, -1, 3);
    EXPECT_TRUE(p.Assignment.FillAutomatically(false, titlesAndBeyond, p.Load));
    EXPECT_EQ(TableOf(p.Duty), (Table{{E, E}, {0, 1}, {0, 1}}));
}

TEST(FillAutomatically, DoesNothingWhileTheDutyDataDoesNotFitTheWeek)
{
    SmallPlan p;
    p.Duty.Momenty.Resize(2);
    RectangleWalk all(0, 1, 0, 2);
    EXPECT_FALSE(p.Assignment.FillAutomatically(false, all, p.Load));
    EXPECT_EQ(TableOf(p.Duty), (Table{{E, E}, {E, E}, {E, E}}));
}

// A variant window that answers by a function of the list.
class ScriptedChooser : public VariantChooser {
public:
    explicit ScriptedChooser(std::function<std::size_t(TListaWariantow&)> answer) : answer_(std::move(answer)) {}
    std::size_t Choose(TListaWariantow& list) override
    {
        shown.push_back(list.Entries);
        return answer_(list);
    }
    std::vector<std::vector<TPozycjaListy>> shown;

private:
    std::function<std::size_t(TListaWariantow&)> answer_;
};

TEST(FillAutomatically, EscInTheListStopsTheWalkKeepingEarlierCells)
{
    SmallPlan p;
    int calls = 0;
    ScriptedChooser chooser([&calls](TListaWariantow& list) {
        if (++calls == 3)
            list.Cancelled = true;
        return std::size_t{0};
    });
    p.Assignment.Chooser = &chooser;
    RectangleWalk all(0, 1, 0, 2);
    EXPECT_TRUE(p.Assignment.FillAutomatically(true, all, p.Load));
    // The first cell takes the weak best entry: the user may.
    EXPECT_EQ(TableOf(p.Duty), (Table{{0, E}, {0, E}, {E, E}}));
    EXPECT_EQ(calls, 3);
}

TPozycjaListy Entry(int teacher, int strength, int reason, bool weak)
{
    TPozycjaListy e;
    e.Teacher = static_cast<std::uint8_t>(teacher);
    e.Strength = strength;
    e.Reason = reason;
    e.Weak = weak ? 1 : 0;
    return e;
}

TEST(ChooseVariant, AutomaticModeTakesOnlyAFullBestCandidate)
{
    SmallPlan p;
    TListaWariantow& list = p.Assignment.Variants;
    EXPECT_EQ(p.Assignment.ChooseVariant(false), -1);

    list.Entries = {Entry(0, -1, 7, false), Entry(1, 0, 1, true), Entry(2, 0, 3, true)};
    EXPECT_EQ(p.Assignment.ChooseVariant(false), -1);

    list.Entries = {Entry(0, 0, 1, true), Entry(1, 20, 11, false), Entry(2, 80, 5, false)};
    list.SortKey = RankKey::Teacher;
    EXPECT_EQ(p.Assignment.ChooseVariant(false), 2);
    EXPECT_EQ(list.SortKey, RankKey::Strength);
    EXPECT_EQ(list.Entries.front().Teacher, 2);
}

TEST(ChooseVariant, WithTheListTheUserPicksAWeakButNeverAnExcludedEntry)
{
    SmallPlan p;
    TListaWariantow& list = p.Assignment.Variants;
    std::size_t row = 0;
    ScriptedChooser chooser([&row](TListaWariantow&) { return row; });
    p.Assignment.Chooser = &chooser;
    const std::vector<TPozycjaListy> entries = {Entry(4, -1, 9, false), Entry(5, 0, 2, true), Entry(6, 90, 11, false)};

    const std::pair<std::size_t, int> picks[] = {{0, 6}, {1, 5}, {2, -1}, {7, -1}};
    for (const auto& [pick, expected] : picks) {
        list.Entries = entries;
        row = pick;
        EXPECT_EQ(p.Assignment.ChooseVariant(true), expected) << "row " << pick;
    }
    // The window sees the list ranked by strength.
    EXPECT_EQ(chooser.shown.front().front().Teacher, 6);

    // The user ranked by teacher, then took the first row.
    ScriptedChooser reranking([](TListaWariantow& l) {
        l.Rank(RankKey::Teacher);
        return std::size_t{0};
    });
    p.Assignment.Chooser = &reranking;
    list.Entries = {Entry(5, 0, 2, true), Entry(4, 90, 11, false)};
    EXPECT_EQ(p.Assignment.ChooseVariant(true), 4);
    EXPECT_EQ(list.SortKey, RankKey::Teacher);
}

TEST(VariantWindow, RowColoursCellTextsAndTheCloseRule)
{
    SmallPlan p;
    p.School.Nauczle[1].Name = "Jan";
    p.School.Nauczle[1].SecondName = "Kos";
    TListaWariantow list;
    list.Entries = {Entry(1, -1, 9, false), Entry(1, 0, 0, true), Entry(NoIndex, 110, 11, false)};

    EXPECT_EQ(VariantRowColour(list.Entries[0]), 0x0000FF);
    EXPECT_EQ(VariantRowColour(list.Entries[1]), 0xFF00FF);
    EXPECT_EQ(VariantRowColour(list.Entries[2]), 0xFFFF00);

    EXPECT_EQ(VariantTeacherText(p.School, list.Entries[0]), "Kos Jan");
    EXPECT_EQ(VariantTeacherText(p.School, list.Entries[2]), ".....");
    EXPECT_EQ(VariantReasonText(list.Entries[0]), Utf8ToCp1250("Akurat ma dyżur"));
    EXPECT_EQ(VariantReasonText(list.Entries[1]), Utf8ToCp1250("  Nauczyciel musi zostać w szkole"));
    EXPECT_EQ(VariantReasonText(list.Entries[2]), ".....");
    EXPECT_EQ(VariantStrengthText(list.Entries[0]), "-1");
    EXPECT_EQ(VariantStrengthText(list.Entries[2]), "110");

    EXPECT_FALSE(CanCloseWith(list, 0));
    EXPECT_TRUE(CanCloseWith(list, 1));
    EXPECT_TRUE(CanCloseWith(list, 2));
    EXPECT_FALSE(CanCloseWith(list, 3));
}

TEST(RectangleWalk, AreaByAreaMomentsTopToBottom)
{
    RectangleWalk walk(2, 3, 0, 1);
    std::vector<std::pair<int, int>> cells;
    int x = 0;
    int y = 0;
    for (int pass = 0; pass < 2; ++pass) {
        cells.clear();
        walk.Begin();
        while (walk.Next(x, y))
            cells.emplace_back(x, y);
        EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {4, 1}, {4, 2}}));
    }
    RectangleWalk empty(0, 3, 2, 1);
    EXPECT_FALSE(empty.Next(x, y));

    // Ranges at the top of int end instead of wrapping round into billions of cells.
    RectangleWalk top(INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX);
    cells.clear();
    while (top.Next(x, y) && cells.size() < 10)
        cells.emplace_back(x, y);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{INT_MAX, INT_MAX}}));
}

} // namespace
