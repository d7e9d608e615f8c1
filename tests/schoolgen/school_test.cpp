/*
 * Tests the school generator and the timetable check that validates it. A parameterised suite runs
 * GenerateSchool with the fixed seed 11 over the SchoolSize presets and over hand-made sizes. It
 * checks the requested counts and expects TimetableProblems to report nothing. Other tests inspect
 * the sample school's class names, weekly loads, staffing bands, shared PE groups and Windows-1250
 * names. Out-of-range SchoolSize values must throw std::invalid_argument, and the check itself is
 * fed broken copies of a good timetable to show it notices each fault.
 */
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "model/cp1250.h"

#include "timetable_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

namespace {

// One parameter of the suite; Name labels the test instance and is what PrintTo prints.
struct SizeCase {
    const char* Name;
    SchoolSize Size;
};

// gtest calls PrintTo to show a parameter in its output; without it the struct would be printed as
// raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.Name; }

class GeneratedSchool : public testing::TestWithParam<SizeCase> {};

// Counts the slots in which the class has at least one subject, that is, its lessons per week; a
// split slot with two subjects counts once.
int LessonsOf(const TOddz& c)
{
    return static_cast<int>(std::count_if(c.Subjects.begin(), c.Subjects.end(), [](const TPozycjaDysp& e) { return !e.List.Empty(); }));
}

// Returns the index of the first subject whose name equals the UTF-8 text converted to
// Windows-1250, or -1 when none does.
int SubjectNamed(const TSzkola& school, std::string_view utf8)
{
    for (int j = 0; j < school.SubjectCount(); ++j)
        if (school.Przedmioty[static_cast<std::size_t>(j)].Name == Utf8ToCp1250(utf8))
            return j;
    return -1;
}

} // namespace

TEST_P(GeneratedSchool, HasTheCountsAskedFor)
{
    const SchoolSize& size = GetParam().Size;
    // Seed 11 is fixed so a failure can be reproduced; only the size varies with the parameter.
    const TSzkola school = GenerateSchool(11, size);
    EXPECT_EQ(school.TeacherCount(), size.Teachers);
    EXPECT_EQ(school.ClassCount(), size.Classes);
    EXPECT_EQ(school.RoomCount(), size.Rooms);
    // ASSERT rather than EXPECT, because the loop below asks for the hours of days 0 to size.Days
    // - 1.
    ASSERT_EQ(school.Dni.DayCount(), size.Days);
    int longest = 0;
    for (int d = 0; d < size.Days; ++d) {
        EXPECT_THAT(school.Dni.HourCount(d), AllOf(Ge(size.MinHours), Le(size.MaxHours)));
        longest = std::max(longest, school.Dni.HourCount(d));
    }
    // Every day lies between MinHours and MaxHours, and at least one day reaches MaxHours.
    EXPECT_EQ(longest, size.MaxHours);
}

TEST_P(GeneratedSchool, TimetableIsConsistent)
{
    EXPECT_THAT(TimetableProblems(GenerateSchool(11, GetParam().Size)), IsEmpty());
}

// The last lambda names each instance after its SizeCase, for example
// Sizes/GeneratedSchool.HasTheCountsAskedFor/Small.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedSchool,
                         testing::Values(SizeCase{"Standard", SchoolSize::Standard()}, SizeCase{"Small", SchoolSize::Small()},
                                         SizeCase{"Large", SchoolSize::Large()},
                                         // Grades of one class and of two, six days of 4 to 10 hours.
                                         SizeCase{"OddCounts", {11, 7, 9, 6, 4, 10, 2}},
                                         // The curriculum cut down to a week of one lesson.
                                         SizeCase{"OneLessonAWeek", {1, 1, 2, 1, 1, 1, 0}},
                                         // Only a gym besides the home rooms: no labs, no room for ethics.
                                         SizeCase{"NoSpareRooms", {24, 16, 17, 5, 8, 9, 3}},
                                         // More teachers than lessons need.
                                         SizeCase{"IdleTeachers", {60, 4, 8, 5, 6, 7, 4}},
                                         // More part-timers than the part-time subjects need.
                                         SizeCase{"ManyPartTimers", {24, 8, 12, 5, 7, 8, 4, 14, 2}}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.Name); });

TEST(GeneratedSchool, AnySeedGivesAConsistentSchool)
{
    // Seeds 1 to 12 at the default size; the streamed seed identifies the failing one.
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
        EXPECT_THAT(TimetableProblems(GenerateSchool(seed)), IsEmpty()) << "seed " << seed;
}

TEST(GeneratedSchool, LooksLikeAPolishPrimarySchool)
{
    TSzkola school = GenerateSchool(SampleSchoolSeed);
    // The names below fit two classes per grade 1 to 8: index 5 is the second class of grade 3 and
    // index 15 the second of grade 8.
    ASSERT_EQ(school.ClassCount(), 16);
    EXPECT_EQ(school.Oddzialy[0].Name, "1a");
    EXPECT_EQ(school.Oddzialy[5].Name, "3b");
    EXPECT_EQ(school.Oddzialy[15].Name, "8b");
    EXPECT_EQ(school.Dni.Days[0].Hours[0].Label, "1");

    // Younger grades have shorter weeks.
    EXPECT_LT(LessonsOf(school.Oddzialy[0]), LessonsOf(school.Oddzialy[6]));
    // Index 0 is grade 1, index 6 grade 4 and index 15 grade 8, so the weekly lesson counts must
    // rise across these three classes.
    EXPECT_LT(LessonsOf(school.Oddzialy[6]), LessonsOf(school.Oddzialy[15]));

    // Physical education of grades 4 to 8 is taught to both classes of a grade together.
    const int pe = SubjectNamed(school, "wychowanie fizyczne");
    ASSERT_GE(pe, 0);
    // Groups.Size() counts groups, not classes: one group per grade 4 to 8, each holding that
    // grade's classes.
    EXPECT_EQ(school.Przedmioty[static_cast<std::size_t>(pe)].Groups.Size(), 5u);

    // Ethics splits a class in some slot: two subjects, two rooms.
    bool split = false;
    // A slot whose list holds two subjects is a split; one such slot anywhere in the school is
    // enough.
    for (const TOddz& c : school.Oddzialy)
        for (const TPozycjaDysp& e : c.Subjects)
            split = split || e.List.Size() == 2;
    EXPECT_TRUE(split);
}

// Most teachers work about the full load of 18 lessons, among them a class
// teacher for each class of grades 1 to 3; part-timers teach a few hours of
// one part-time subject each; the librarian, the pedagogue and the
// after-school care teach (almost) nothing.
TEST(GeneratedSchool, StaffedLikeAPolishPrimarySchool)
{
    TSzkola school = GenerateSchool(SampleSchoolSeed);
    ASSERT_EQ(school.TeacherCount(), 40);
    // taught[t] collects the UTF-8 names of the subjects in which teacher t has hours in any
    // class's teaching-row cell.
    std::vector<std::set<std::string>> taught(school.Nauczle.Size());
    for (const TPrzedm& subject : school.Przedmioty)
        for (const TOczkoProg& cell : subject.TeachingRow)
            if (cell.Hours > 0)
                taught[cell.Teacher].insert(Cp1250ToUtf8(subject.Name));
    const std::set<std::string> partTimeSubjects = {"religia", "etyka", "muzyka", "plastyka", "technika", "język niemiecki", "informatyka"};
    int fullTime = 0, partTime = 0, noLessons = 0;
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const int lessons = school.TeacherWeeklyHours(t, true);
        const std::set<std::string>& subjects = taught[static_cast<std::size_t>(t)];
        // The bands are 14 to 20 lessons for full time, 4 to 10 for part time and at most 2 for
        // none. Counts of 3, 11 to 13 or above 20 fail, so 16 is full time and 12 fails.
        if (lessons >= 14 && lessons <= 20) {
            ++fullTime;
        } else if (lessons >= 4 && lessons <= 10) {
            ++partTime;
            EXPECT_EQ(subjects.size(), 1u) << "part-timer " << t;
            // std::includes needs both ranges sorted, which std::set provides; with the one
            // subject checked above, this is membership in partTimeSubjects.
            EXPECT_TRUE(std::includes(partTimeSubjects.begin(), partTimeSubjects.end(), subjects.begin(), subjects.end()))
                << "part-timer " << t << " teaches " << *subjects.begin();
        } else if (lessons <= 2) {
            ++noLessons;
        } else {
            ADD_FAILURE() << "teacher " << t << " has " << lessons << " lessons: neither a full post nor a part-time one";
        }
    }
    // Each band's share of the 40 teachers must fall within these ranges.
    EXPECT_THAT(fullTime, AllOf(Ge(24), Le(28)));
    EXPECT_THAT(partTime, AllOf(Ge(6), Le(14)));
    EXPECT_THAT(noLessons, AllOf(Ge(2), Le(3)));

    const int early = SubjectNamed(school, "edukacja wczesnoszkolna");
    ASSERT_GE(early, 0);
    std::set<int> classTeachers;
    // Classes 0 to 5 are grades 1 to 3; each takes the teacher of its early-education cell, and
    // that teacher must be full time.
    for (int c = 0; c < 6; ++c) {
        const int t = school.Przedmioty[static_cast<std::size_t>(early)].TeachingRow[static_cast<std::size_t>(c)].Teacher;
        classTeachers.insert(t);
        EXPECT_THAT(school.TeacherWeeklyHours(t, true), AllOf(Ge(14), Le(20))) << school.Oddzialy[static_cast<std::size_t>(c)].Name;
    }
    // Six distinct teachers means no teacher is class teacher of two of these classes.
    EXPECT_EQ(classTeachers.size(), 6u);
}

TEST(GeneratedSchool, NamesArePolishInWindows1250)
{
    const TSzkola school = GenerateSchool(SampleSchoolSeed);
    std::set<std::string> labels;
    bool polishLetter = false;
    for (const TNaucz& t : school.Nauczle) {
        // TeacherLabel is what the teacher lists display, so every label must be unique.
        const std::string label = TeacherLabel(t);
        labels.insert(label);
        EXPECT_EQ(label.find('?'), std::string::npos) << Cp1250ToUtf8(label); // a letter the code page lacks
        // A byte of 0x80 or above lies outside ASCII, so at least one label must carry a Polish
        // letter in Windows-1250.
        polishLetter = polishLetter || std::any_of(label.begin(), label.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
    }
    // The teacher lists tell teachers apart by these labels.
    EXPECT_EQ(labels.size(), school.Nauczle.Size());
    EXPECT_TRUE(polishLetter);
    EXPECT_GE(SubjectNamed(school, "język polski"), 0);

    std::set<std::string> rooms;
    for (const TSala& r : school.Sale)
        rooms.insert(Cp1250ToUtf8(r.Name));
    // The room names as a set must lose no entry, so no two rooms share a name.
    EXPECT_EQ(rooms.size(), school.Sale.Size());
    // Each of these room names must be present exactly once.
    for (const char* name : {"s1", "s12", "s21", "sg", "inf", "lab", "bibl", "świetl"})
        EXPECT_EQ(rooms.count(name), 1u) << name;
}

TEST(SchoolSize, RefusesSchoolsThePlanFileCannotHold)
{
    // with returns the Small size after one change, so each bad entry differs from a valid size in
    // one field or one named pair.
    const auto with = [](auto change) {
        SchoolSize size = SchoolSize::Small();
        change(size);
        return size;
    };
    // Each entry breaks a limit on what the plan file can hold, such as a zero, negative or too
    // large count, or as many rooms as classes. GenerateSchool must reject every one of them with
    // std::invalid_argument.
    const SchoolSize bad[] = {
        with([](SchoolSize& s) { s.Teachers = 0; }),
        with([](SchoolSize& s) { s.Teachers = 252; }),
        with([](SchoolSize& s) { s.Classes = 0; }),
        with([](SchoolSize& s) { s.Classes = 209; s.Rooms = 251; }),
        with([](SchoolSize& s) { s.Rooms = s.Classes; }),
        with([](SchoolSize& s) { s.Classes = 250; s.Rooms = 252; }),
        with([](SchoolSize& s) { s.Days = 0; }),
        with([](SchoolSize& s) { s.Days = 8; }),
        with([](SchoolSize& s) { s.MinHours = 0; }),
        with([](SchoolSize& s) { s.MinHours = s.MaxHours + 1; }),
        with([](SchoolSize& s) { s.MaxHours = 17; }),
        with([](SchoolSize& s) { s.PartTimers = -1; }),
        with([](SchoolSize& s) { s.WithoutLessons = -1; }),
        with([](SchoolSize& s) { s.PartTimers = 4; s.WithoutLessons = 2; }), // six teachers, none full-time
        with([](SchoolSize& s) { s.Areas = -1; }),
        with([](SchoolSize& s) { s.Areas = 252; }),
    };
    for (const SchoolSize& size : bad)
        EXPECT_THROW(GenerateSchool(1, size), std::invalid_argument)
            << size.Teachers << " teachers, " << size.Classes << " classes, " << size.Rooms << " rooms, " << size.Days << " days";
}

// The check itself must see the faults it is meant to find.
TEST(TimetableCheck, FindsBrokenTimetables)
{
    // Seed 2 at Small size must check clean first; otherwise the broken copies below would prove
    // nothing.
    const TSzkola good = GenerateSchool(2, SchoolSize::Small());
    ASSERT_THAT(TimetableProblems(good), IsEmpty());
    // The first slot of the first class, its first lesson.
    const auto first = [](TSzkola& s) -> TPozycjaDysp& { return s.Oddzialy[0].Subjects[0]; };
    // The teacher of class 0's first subject in slot 0, read from that subject's teaching-row cell
    // for class 0.
    const auto teacherOf = [&](TSzkola& s) {
        return s.Przedmioty[first(s).List[0]].TeachingRow[0].Teacher;
    };
    const std::pair<const char*, std::function<void(TSzkola&)>> faults[] = {
        {"room list shorter", [](TSzkola& s) { s.Oddzialy[0].Rooms[0].List.Clear(); }},
        {"teacher forgets the class", [&](TSzkola& s) { s.Nauczle[teacherOf(s)].Availability[0].List.Clear(); }},
        {"room forgets the class", [](TSzkola& s) { s.Sale[s.Oddzialy[0].Rooms[0].List[0]].Availability[0].List.Clear(); }},
        {"teacher in two lessons", [&](TSzkola& s) {
             // Adds to the teacher's slot-0 list the first other class that has a lesson there and
             // is not yet listed, so the teacher appears in two lessons; if no class qualifies,
             // the copy is left unchanged.
             const std::uint8_t t = teacherOf(s);
             for (std::size_t c = 1; c < s.Oddzialy.Size(); ++c)
                 if (!s.Oddzialy[c].Subjects[0].List.Empty() && !s.Nauczle[t].Availability[0].List.Contains(static_cast<std::uint8_t>(c))) {
                     s.Nauczle[t].Availability[0].List.Append(static_cast<std::uint8_t>(c));
                     return;
                 }
         }},
        {"hours differ from the teaching row", [&](TSzkola& s) { ++s.Przedmioty[first(s).List[0]].TeachingRow[0].Hours; }},
        {"a gap in the day", [](TSzkola& s) {
             // Subjects and rooms are cleared together, so their lengths still match and the
             // per-slot checks run past the length test.
             TOddz& c = s.Oddzialy[0];
             c.Subjects[0].List.Clear();
             c.Rooms[0].List.Clear();
         }},
    };
    for (const auto& [name, breakIt] : faults) {
        // Each fault starts from a fresh copy of good, so the faults never pile up.
        TSzkola broken = good;
        breakIt(broken);
        EXPECT_THAT(TimetableProblems(broken), testing::Not(IsEmpty())) << name;
    }
}
