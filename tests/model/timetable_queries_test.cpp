#include "model/szkola.h"

#include "model/indices.h"
#include "model_fixture.h"

#include <gtest/gtest.h>

TEST(TimetableQueries, WhereTeachersAre)
{
    const TSzkola school = SmallSchool();
    EXPECT_TRUE(school.TeacherHasLesson(0, 0));
    EXPECT_FALSE(school.TeacherHasLesson(0, 1));
    EXPECT_EQ(school.TeacherRoomAt(0, 0), 0);
    EXPECT_EQ(school.TeacherRoomAt(1, 0), 1);
    EXPECT_EQ(school.TeacherRoomAt(0, 1), NoIndex);
    EXPECT_EQ(school.TeacherRoomAt(2, 1), 2);
    EXPECT_EQ(school.RoomTeacherAt(2, 1), 2);
    EXPECT_EQ(school.RoomTeacherAt(1, 3), 1);
    EXPECT_EQ(school.RoomTeacherAt(0, 3), NoIndex);
    EXPECT_EQ(school.TeacherRoomAt(7, 0), NoIndex); // no such teacher
    EXPECT_FALSE(school.TeacherHasLesson(0, 99)); // no such slot
}

TEST(TimetableQueries, RoomAtTheSecondPositionOfAClassList)
{
    TSzkola school = SmallSchool();
    // 1a in slot 2: polski in s1 (teacher 0), then wf in sg (teacher 2).
    AddLesson(school, 0, 0, 0, 0, 2);
    AddLesson(school, 2, 0, 1, 2, 2);
    EXPECT_EQ(school.RoomTeacherAt(2, 2), 2);
    EXPECT_EQ(school.TeacherRoomAt(2, 2), 2);
}

TEST(TimetableQueries, SubjectListLongerThanTheRoomList)
{
    TSzkola school = SmallSchool();
    school.Oddzialy[0].Rooms[0].List.Clear();
    EXPECT_EQ(school.TeacherRoomAt(0, 0), NoIndex);
    EXPECT_EQ(school.RoomTeacherAt(0, 0), NoIndex);
}

TEST(TimetableQueries, ClassGroupsCountOnce)
{
    TSzkola school = SmallSchool();
    // wf: 1a 3 hours, 1b 4 hours, taught together by teacher 2.
    EXPECT_EQ(school.TeacherSubjectHours(2, 1, true), 4);
    EXPECT_EQ(school.TeacherSubjectHours(2, 1, false), 7);
    EXPECT_EQ(school.TeacherWeeklyHours(0, true), 4);
    EXPECT_EQ(school.TeachingUnits(1, true), 1);
    EXPECT_EQ(school.Ogolne.Scratch, (TUCharWektor{1}));

    school.Przedmioty[1].TeachingRow[1].Hours = 3; // equal hours: the first of the group stands for it
    school.TeachingUnits(1, true);
    EXPECT_EQ(school.Ogolne.Scratch, (TUCharWektor{0}));

    school.Przedmioty[1].Groups[0].Append(9); // a class beyond the row: no hours, no teacher
    EXPECT_EQ(school.TeacherSubjectHours(2, 1, true), 3);
}
