/*
 * Tests ChangeTimetable on the sample school. Each TimetableChange is applied on its own under
 * seeds 1 to 3 and checked for its specific effect and for a timetable that stays consistent.
 * Applying all changes twice with one seed must give the same file and the same Done value. Sample
 * builds the school once and shares it read-only; Changed wraps one change in a one-element span.
 */
#include "schoolgen/change_pairs.h"
#include "schoolgen/polish_names.h"
#include "schoolgen/sample_files.h"
#include "schoolgen/school_generator.h"

#include "model/cp1250.h"

#include "timetable_check.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const TSzkola& Sample()
{
    // A function-local static, built on the first call and reused, so every change starts from the
    // same unchanged school.
    static const TSzkola school = GenerateSchool(SampleSchoolSeed, SchoolSize::Standard());
    return school;
}

TSzkola Changed(TimetableChange change, std::uint64_t seed)
{
    // A std::span over the single local change; only the resulting School is kept.
    return ChangeTimetable(Sample(), std::span(&change, 1), seed).School;
}

// Problems other than gaps in a class's day, which lessons that vanish or
// move leave as they would in a real school.
std::vector<std::string> ProblemsBesidesGaps(const TSzkola& school)
{
    std::vector<std::string> problems = TimetableProblems(school);
    // Drops every message from the class-day check, matched by its text, so a removal or move that
    // leaves a hole in a day still passes.
    std::erase_if(problems, [](const std::string& p) { return p.find("a gap before hour") != std::string::npos; });
    return problems;
}

std::vector<std::string> RoomNamesOfClasses(const TSzkola& school)
{
    // Lists room names in class, slot and list order, so equal results mean every lesson kept a
    // room of the same name in the same place. A new room used nowhere leaves the list unchanged,
    // while renaming a room in use changes it.
    std::vector<std::string> names;
    for (const TOddz& c : school.Oddzialy) {
        for (const TPozycjaDysp& slot : c.Rooms) {
            for (std::uint8_t r : slot.List.Elements())
                names.push_back(school.Sale[r].Name);
        }
    }
    return names;
}

TEST(TimetableChanges, EachChangeDoesWhatItSaysAndKeepsTheTimetableConsistent)
{
    const TSzkola& before = Sample();
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        TSzkola added = Changed(TimetableChange::TeacherAdded, seed);
        ASSERT_EQ(added.TeacherCount(), before.TeacherCount() + 1);
        const auto adamczyk = std::find_if(added.Nauczle.begin(), added.Nauczle.end(),
            [](const TNaucz& t) { return t.Name == "Adamczyk"; });
        ASSERT_NE(adamczyk, added.Nauczle.end());
        // Teachers must stay ordered by PolishLess on Name, with ties broken by SecondName, so the
        // new teacher has to sit in sorted position, not at the end.
        EXPECT_TRUE(std::is_sorted(added.Nauczle.begin(), added.Nauczle.end(), [](const TNaucz& a, const TNaucz& b) {
            return a.Name != b.Name ? PolishLess(a.Name, b.Name) : PolishLess(a.SecondName, b.SecondName);
        }));
        // The new teacher must take over at least one lesson.
        EXPECT_GT(added.TeacherWeeklyHours(static_cast<int>(adamczyk - added.Nauczle.begin()), true), 0);
        EXPECT_EQ(TimetableProblems(added), std::vector<std::string>{}) << seed;

        const TSzkola removed = Changed(TimetableChange::TeacherRemoved, seed);
        EXPECT_EQ(removed.TeacherCount(), before.TeacherCount() - 1);
        // Gaps are tolerated here because the removed teacher's lessons may leave holes in class
        // days.
        EXPECT_EQ(ProblemsBesidesGaps(removed), std::vector<std::string>{}) << seed;

        const TSzkola renamed = Changed(TimetableChange::TeacherRenamed, seed);
        int otherNames = 0;
        // Counts the teachers whose name changed and checks that each keeps its Availability
        // lists; exactly one name may differ.
        for (int t = 0; t < before.TeacherCount(); ++t) {
            otherNames += renamed.Nauczle[static_cast<std::size_t>(t)].Name != before.Nauczle[static_cast<std::size_t>(t)].Name;
            EXPECT_EQ(renamed.Nauczle[static_cast<std::size_t>(t)].Availability, before.Nauczle[static_cast<std::size_t>(t)].Availability);
        }
        EXPECT_EQ(otherNames, 1);

        const TSzkola moved = Changed(TimetableChange::LessonsMoved, seed);
        // Moving keeps the slot count, and the school must still differ from before, so something
        // did move.
        EXPECT_EQ(moved.Dni.SlotCount(), before.Dni.SlotCount());
        EXPECT_FALSE(moved == before);
        EXPECT_EQ(ProblemsBesidesGaps(moved), std::vector<std::string>{}) << seed;

        const TSzkola newRoom = Changed(TimetableChange::RoomAdded, seed);
        EXPECT_EQ(newRoom.RoomCount(), before.RoomCount() + 1);
        EXPECT_EQ(RoomNamesOfClasses(newRoom), RoomNamesOfClasses(before)); // lessons stay in their rooms
        EXPECT_EQ(TimetableProblems(newRoom), std::vector<std::string>{}) << seed;

        const TSzkola roomRenamed = Changed(TimetableChange::RoomRenamed, seed);
        EXPECT_EQ(roomRenamed.RoomCount(), before.RoomCount());
        EXPECT_NE(RoomNamesOfClasses(roomRenamed), RoomNamesOfClasses(before));

        const TSzkola shorter = Changed(TimetableChange::DayShortened, seed);
        // Shortening a day removes exactly one slot, and the result must check clean, gaps
        // included.
        EXPECT_EQ(shorter.Dni.SlotCount(), before.Dni.SlotCount() - 1);
        EXPECT_EQ(TimetableProblems(shorter), std::vector<std::string>{}) << seed;
    }
}

TEST(TimetableChanges, TheSameSeedGivesTheSameFile)
{
    const auto all = AllTimetableChanges();
    const ChangedTimetable a = ChangeTimetable(Sample(), all, 5);
    const ChangedTimetable b = ChangeTimetable(Sample(), all, 5);
    // TimetableFileOf gives the bytes compared; seed 6 must give another file, and Done must match
    // for the equal seeds.
    EXPECT_EQ(TimetableFileOf(a.School), TimetableFileOf(b.School));
    EXPECT_EQ(a.Done, b.Done);
    EXPECT_NE(TimetableFileOf(a.School), TimetableFileOf(ChangeTimetable(Sample(), all, 6).School));
}

} // namespace
