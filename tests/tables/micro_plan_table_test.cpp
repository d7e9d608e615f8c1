/*
 * Exercises MicroPlanTable, a small week grid for one teacher, room or area with days as columns
 * and the moments of the day as rows, sized to the longest day. Show takes a mode, a subject
 * index, a cursor slot and an optional TeacherLoad for the heading. Update redraws the same
 * subject from the changed document, or forgets it when told to clear. The tests cover headings,
 * dots past a short day, ban switching on a teacher's duties, clicks that return an area and
 * moment to move the duty plan to, and plans smaller than the week.
 */
#include "app/tables/micro_plan_table.h"

#include "duty/duty_queries.h"
#include "duty/teacher_load.h"
#include "tables_fixture.h"

#include <gtest/gtest.h>

namespace {

struct MicroPlanTest : ::testing::Test {
    TDokument doc = SmallPlan();
    TCellEdi grid;
    TDyzury& Duty() { return doc.Dyzurowanie.Dyzury; }
    // Reads a teacher's availability mark at a week slot; ToggleDutyBans writes these marks.
    std::uint8_t BanMark(int teacher, int slot) { return doc.Szkola.Nauczle[static_cast<std::size_t>(teacher)].Availability[static_cast<std::size_t>(slot)].Mark; }
};

TEST_F(MicroPlanTest, WeekGridHasTheLongestDaysRowsAndDotsPastAShortDay)
{
    MicroPlanTable plan(doc, MicroPlanKind::TeacherLessons);
    plan.Bind(grid);
    // Slot 10000 lies past the week, and the cursor stays at (0, 0). Slot 5 in the area plan below
    // is Tuesday's third hour (Tuesday runs from slot 3), so that cursor lands at column 1, row 2.
    plan.Show(grid, MicroPlanMode::TeacherLessons, 0, 10000, nullptr);
    EXPECT_EQ(grid.Ilx(), 2);
    EXPECT_EQ(grid.Ily(), 4);
    EXPECT_EQ(Shown(grid, 0, 1).Text, "S1"); // the room of his Monday lesson
    EXPECT_EQ(Shown(grid, 0, 0).Text, "S0");
    EXPECT_EQ(Shown(grid, 1, 0).Text, ".....");
    EXPECT_EQ(Shown(grid, 0, 3).Text, "....."); // Monday has no fourth hour
    EXPECT_EQ(Shown(grid, 1, -1).Text, "Wtorek");
    EXPECT_EQ(plan.Heading(), "Nazwisko0 Imie0");
    EXPECT_EQ(grid.Kurx(), 0);
    EXPECT_EQ(grid.Kury(), 0);

    // Moment headers come from the longest day (Tuesday, slots 3 to 6).
    MicroPlanTable area(doc, MicroPlanKind::AreaDuties);
    TCellEdi areaGrid;
    area.Bind(areaGrid);
    area.Show(areaGrid, MicroPlanMode::AreaDuties, 0, 5, nullptr);
    EXPECT_EQ(Shown(areaGrid, -1, 3).Text, "M6");
    EXPECT_EQ(areaGrid.Kurx(), 1);
    EXPECT_EQ(areaGrid.Kury(), 2);
}

TEST_F(MicroPlanTest, WhereOnDutyHeadingAndTheSmallerArea)
{
    // Teacher 2 has duties in areas 0 and 1 at moment 4, Tuesday's second hour. The cell shows R0,
    // the smaller area.
    Duty().Set(1, 4, 2);
    Duty().Set(0, 4, 2);
    TeacherLoad load;
    load.DutyCount = {0, 0, 3, 0};
    load.DutyMinutes = {0, 0, 30, 0};
    MicroPlanTable plan(doc, MicroPlanKind::WhereOnDuty);
    plan.Bind(grid);
    // The heading adds the count and minutes held at the load's index 2. Once the vector no longer
    // reaches teacher 2, the name alone is shown.
    plan.Show(grid, MicroPlanMode::TeacherDuties, 2, 4, &load);
    EXPECT_EQ(plan.Heading(), "Nazwisko2 Imie2(3 razy, 30 minut) ");
    EXPECT_EQ(Shown(grid, 1, 1).Text, "R0");
    EXPECT_TRUE(plan.BanCommandEnabled());

    // Outside the load the heading is the label alone.
    load.DutyCount.resize(2);
    plan.Show(grid, MicroPlanMode::TeacherDuties, 2, 4, &load);
    EXPECT_EQ(plan.Heading(), "Nazwisko2 Imie2");
}

TEST_F(MicroPlanTest, BanSwitchingSkipsSlotsWithDutiesAndSwitchesBack)
{
    Duty().Set(0, 0, 1);
    Duty().Set(1, 4, 1);
    MicroPlanTable plan(doc, MicroPlanKind::WhereOnDuty);
    plan.Bind(grid);
    plan.Show(grid, MicroPlanMode::TeacherDuties, 1, 10000, nullptr);
    // Slots 0 and 4 hold teacher 1's duties and are skipped, so only slots 1, 2, 3 and 5 get a
    // mark. Slot 6 is outside the selection.
    Select(grid, 0, 0, 1, 2); // six cells: Monday 0-2, Tuesday 0-2 (slots 0-2, 3-5)
    EXPECT_TRUE(plan.ToggleDutyBans(grid));
    const std::vector<int> banned{0, 1, 1, 1, 0, 1, 0};
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(BanMark(1, s), banned[static_cast<std::size_t>(s)]) << "slot " << s;
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    // Paint coordinates are one higher than Shown's, so (1, 2) is Monday's slot 1, which is now
    // marked.
    EXPECT_EQ(Paint(grid, 1, 2, 60, 14).BanSigns, 1);
    EXPECT_EQ(Paint(grid, 1, 1, 60, 14).BanSigns, 0);

    std::uint16_t key = 'Z';
    // Action with key Z over the same selection switches every mark back off and gives no duty
    // target.
    EXPECT_FALSE(plan.Action(grid, 0, 0, key).has_value());
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(BanMark(1, s), 0) << "slot " << s;
}

TEST_F(MicroPlanTest, BanSwitchingOnlyForATeachersDuties)
{
    MicroPlanTable plan(doc, MicroPlanKind::TeacherLessons);
    plan.Bind(grid);
    plan.Show(grid, MicroPlanMode::TeacherLessons, 1, 10000, nullptr);
    Select(grid, 0, 0, 1, 2);
    // In a lessons plan the ban command is disabled, and the toggle leaves the marks alone.
    EXPECT_FALSE(plan.BanCommandEnabled());
    EXPECT_FALSE(plan.ToggleDutyBans(grid));
    EXPECT_EQ(BanMark(1, 0), 0);
}

TEST_F(MicroPlanTest, BannedDutyCellShowsTheSignInTheAreaPlanOnly)
{
    // The banned duty has no teacher, so both views show dots, and only the area plan paints the
    // ban sign.
    Duty().Set(0, 1, EntryBan);
    MicroPlanTable area(doc, MicroPlanKind::WhoIsOnDuty);
    area.Bind(grid);
    area.Show(grid, MicroPlanMode::AreaDuties, 0, 10000, nullptr);
    EXPECT_EQ(Shown(grid, 0, 1).Text, ".....");
    EXPECT_EQ(Paint(grid, 1, 2, 60, 14).BanSigns, 1);

    TCellEdi teacherGrid;
    MicroPlanTable teacher(doc, MicroPlanKind::WhereOnDuty);
    teacher.Bind(teacherGrid);
    teacher.Show(teacherGrid, MicroPlanMode::TeacherDuties, 0, 10000, nullptr);
    EXPECT_EQ(Shown(teacherGrid, 0, 1).Text, ".....");
    EXPECT_EQ(Paint(teacherGrid, 1, 2, 60, 14).BanSigns, 0);
}

TEST_F(MicroPlanTest, ClicksMoveTheDutyPlanToTheDutyShown)
{
    Duty().Set(1, 5, 3);
    MicroPlanTable where(doc, MicroPlanKind::WhereOnDuty);
    where.Bind(grid);
    where.Show(grid, MicroPlanMode::TeacherDuties, 3, 10000, nullptr);
    // Teacher 3's duty at area 1, moment 5 sits at Tuesday row 2, so clicking there returns that
    // area and moment.
    auto target = where.Action(grid, 1, 2, 0);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->Area, 1);
    EXPECT_EQ(target->Moment, 5);
    EXPECT_FALSE(where.Action(grid, 1, 1, 0).has_value()); // no duty there

    TCellEdi whoGrid;
    MicroPlanTable who(doc, MicroPlanKind::WhoIsOnDuty);
    who.Bind(whoGrid);
    who.Show(whoGrid, MicroPlanMode::AreaDuties, 0, 10000, nullptr);
    // In the area plan the target comes back with Area -1 and moment 3, which is Tuesday's first
    // row.
    target = who.Action(whoGrid, 1, 0, 0);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->Area, -1);
    EXPECT_EQ(target->Moment, 3);
    EXPECT_FALSE(who.Action(whoGrid, 0, 3, 0).has_value()); // Monday has no fourth hour

    MicroPlanTable lessons(doc, MicroPlanKind::TeacherLessons);
    lessons.Bind(grid);
    // A lessons plan never yields a duty target.
    EXPECT_FALSE(lessons.Action(grid, 0, 1, 0).has_value());
}

TEST_F(MicroPlanTest, PlanWhoseMomentsAndTableDoNotMatchTheWeekReadsNothingOutsideThem)
{
    // Only two moments and a 2 by 3 duty table remain against a seven-slot week. Each cell is
    // shown and painted so nothing outside them is read, and rows past the moments show dots.
    doc.Dyzurowanie.Momenty.Resize(2);
    Duty().Resize(2, 3);
    for (MicroPlanKind kind : {MicroPlanKind::AreaDuties, MicroPlanKind::WhereOnDuty}) {
        MicroPlanTable plan(doc, kind);
        plan.Bind(grid);
        plan.Show(grid, NormalMode(kind), 0, 6, nullptr);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 4; ++y) {
                Shown(grid, x, y);
                Paint(grid, x + 1, y + 1, 60, 14);
            }
        EXPECT_EQ(Shown(grid, -1, 3).Text, ".....");
        EXPECT_EQ(Shown(grid, 1, 3).Text, ".....");
    }
}

// Nothing of an earlier subject stays: an invalid index shows no heading,
// and Update takes the same subject anew from the changed plan or, cleared
// (another plan), forgets it.
TEST_F(MicroPlanTest, InvalidIndexOrAClearedViewShowsNothingOfTheLastSubject)
{
    // Index 7 names no room, so the heading and cells go blank. Update re-reads room 2 under its
    // new name, and Update with true forgets the subject.
    MicroPlanTable plan(doc, MicroPlanKind::RoomLessons);
    plan.Bind(grid);
    plan.Show(grid, MicroPlanMode::RoomLessons, 2, 10000, nullptr);
    EXPECT_EQ(plan.Heading(), "S2 ");
    EXPECT_EQ(Shown(grid, 1, 1).Text, "Nazwisko1 Imie1");
    plan.Show(grid, MicroPlanMode::RoomLessons, 7, 10000, nullptr);
    EXPECT_EQ(plan.Heading(), "");
    EXPECT_EQ(Shown(grid, 1, 1).Text, "");
    EXPECT_EQ(Shown(grid, 0, 3).Text, ".....");

    plan.Show(grid, MicroPlanMode::RoomLessons, 2, 10000, nullptr);
    doc.Szkola.Sale[2].Name = "Nowa";
    plan.Update(grid, nullptr);
    EXPECT_EQ(plan.Heading(), "Nowa ");
    EXPECT_EQ(Shown(grid, 1, 1).Text, "Nazwisko1 Imie1");
    plan.Update(grid, nullptr, true);
    EXPECT_EQ(plan.Heading(), "");
    EXPECT_EQ(Shown(grid, 1, 1).Text, "");
}

} // namespace
