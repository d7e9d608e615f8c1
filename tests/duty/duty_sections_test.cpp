/*
 * Tests how duty data is stored as plan file sections. PlanBytes writes the school sections, then
 * the duty sections, then the option bytes. Load registers the school's and the duty's section
 * readers and reads the options in the Trailing hook, so the two mirror each other. The tests
 * check the round trip and the byte layout. They also check that moments come from the week, that
 * timetable files read nothing, and that missing or short data leaves earlier values in place. The
 * last test maps option bytes to and from dialog boxes.
 */
#include "duty/dyzurowanie.h"
#include "model/cp1250.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include "duty_fixture.h"
#include "support/recording_reporter.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>

namespace {

// A school of 5 slots with two areas whose every duty field differs from the defaults.
struct Plan {
    TSzkola School;
    TDyzurowanie Duty;
};

Plan SamplePlan()
{
    // Day sizes 3, 0 and 2 give the five slots, so DutyFor makes five moments.
    Plan p{SchoolBuilder({3, 0, 2}).Teachers(3).Classes(1).Rooms(4).Subjects(1).Lesson({1, 0, 2, 0, 3}).Build(), {}};
    p.Duty = DutyFor(p.School, {{0, 3}, {}});
    p.Duty.Momenty[0].Name = Utf8ToCp1250("Przed 1. lekcją");
    p.Duty.Momenty[1].Minutes = 15;
    p.Duty.Momenty[2].Long = 2;
    p.Duty.Momenty[4].Colour = 0xFFFFFF;
    p.Duty.Rejony[1].Name = Utf8ToCp1250("Boisko żwirowe");
    p.Duty.Rejony[1].Colour = 0x123456;
    p.Duty.Dyzury.Set(0, 0, 2);
    p.Duty.Dyzury.Set(1, 3, EntryBan);
    p.Duty.Dyzury.Set(1, 4, 0);
    // Sixteen option bytes; byte 3 and byte 15 are checked or compared after reading.
    p.Duty.Opcje.Bytes = {1, 0, 0, 7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255};
    return p;
}

std::vector<std::uint8_t> PlanBytes(const Plan& p)
{
    TMerinZapis w(CurrentPlanVersion);
    p.School.WriteSections(w);
    p.Duty.WriteSections(w, p.School);
    // The options go last; Load reads them in Trailing, after every section.
    p.Duty.WriteOptions(w);
    return w.TakeBytes();
}

bool Load(std::vector<std::uint8_t> bytes, Plan& into, int kind = DutyPlanFile)
{
    PlanFileReaders readers;
    into.School.AddSectionReaders(readers);
    into.Duty.AddSectionReaders(readers, into.School);
    readers.Trailing = [&into](TMerinOdczyt& r) { into.Duty.ReadOptions(r); };
    // kind defaults to DutyPlanFile; a timetable kind makes the duty readers skip their data.
    return LoadPlanBytes(std::move(bytes), kind, into.School.Ogolne, readers);
}

TEST(DutySections, RoundTripKeepsEveryField)
{
    const Plan written = SamplePlan();
    const std::vector<std::uint8_t> bytes = PlanBytes(written);
    Plan read;
    ASSERT_TRUE(Load(bytes, read));
    EXPECT_EQ(read.Duty, written.Duty);
    EXPECT_EQ(read.Duty.Opcje.Bytes[3], 7);
    EXPECT_EQ(read.Duty.Momenty[2].Long, 2);
    EXPECT_TRUE(DutyDataFits(read.School, read.Duty));
    // Writing what was read must give the very same bytes, not just equal objects.
    EXPECT_EQ(PlanBytes(read), bytes);
}

TEST(DutySections, SectionsFollowEachOtherWithTheOptionsBehindTheTable)
{
    const Plan p = SamplePlan();
    const std::vector<std::uint8_t> bytes = PlanBytes(p);
    TMerinOdczyt r(bytes);
    // After section 13 comes one byte per cell, 5 moments by 2 areas, then the 16 option bytes,
    // with nothing after them.
    ASSERT_TRUE(r.SeekSection(13));
    // 5 moments by 2 areas, then the 16 option bytes close the file.
    EXPECT_EQ(bytes.size() - r.Position(), 5u * 2u + 16u);
    // The directory holds sections 11, 12 and 13 at increasing positions.
    EXPECT_LT(r.DirectoryEntry(11), r.DirectoryEntry(12));
    EXPECT_LT(r.DirectoryEntry(12), r.DirectoryEntry(13));
}

TEST(DutySections, MomentLayout)
{
    TMomenty moments;
    moments.Resize(1);
    moments[0].Long = 1;
    TMerinZapis w = TMerinZapis::Record();
    // Asked for two moments while the list holds one; the second is written as a default TMoment.
    moments.Write(w, 2);
    // The empty name is its zero length byte; the second moment, missing from
    // the list, is written as a default one.
    const std::vector<std::uint8_t> expected = {0, 10, 1, 0xF0, 0xF0, 0xA0, 0, 0, 10, 0, 0xF0, 0xF0, 0xA0, 0};
    EXPECT_EQ(w.Bytes(), expected);

    TMerinOdczyt r = TMerinOdczyt::Record(expected, CurrentPlanVersion);
    TMomenty read;
    read.Read(r, DutyPlanFile, 2);
    ASSERT_EQ(read.Size(), 2u);
    EXPECT_EQ(read[0], moments[0]);
    EXPECT_EQ(read[1], TMoment{});
}

TEST(DutySections, MomentsComeFromTheWeekNotFromWhatFollows)
{
    Plan p = SamplePlan();
    std::vector<std::uint8_t> bytes = PlanBytes(p);
    Plan read;
    // Nine moments beforehand; reading must leave the five slots of the read week instead.
    read.Duty.Momenty.Resize(9);
    ASSERT_TRUE(Load(bytes, read));
    EXPECT_EQ(read.Duty.Momenty.Size(), 5u);
}

TEST(DutySections, ATimetableFileReadsNoDutyData)
{
    Plan p = SamplePlan();
    const TDyzurowanie before = p.Duty;
    // Any content will do: a timetable read consumes nothing (position stays 0) and changes no
    // duty field.
    const std::vector<std::uint8_t> anything(64, 1);
    TMerinOdczyt r = TMerinOdczyt::Record(anything, CurrentPlanVersion);
    p.Duty.Momenty.Read(r, TimetableFile, 5);
    p.Duty.Rejony.Read(r, TimetableFile);
    p.Duty.Dyzury.Read(r, TimetableFile, 2, 5);
    EXPECT_EQ(p.Duty, before);
    EXPECT_EQ(r.Position(), 0u);
}

TEST(DutySections, MissingMomentSectionLeavesTheMoments)
{
    Plan p = SamplePlan();
    TMerinZapis w(CurrentPlanVersion);
    p.School.WriteSections(w);
    // The moment section is left out; only areas and the table are written.
    w.BeginSection(12);
    p.Duty.Rejony.Write(w);
    w.BeginSection(13);
    p.Duty.Dyzury.Write(w, 2, 5);
    p.Duty.WriteOptions(w);

    Plan read;
    // Two moments named in advance show the reader keeps them untouched, even though the week has
    // five slots.
    read.Duty.Momenty.Resize(2);
    read.Duty.Momenty[1].Name = "stary";
    ASSERT_TRUE(Load(w.TakeBytes(), read));
    ASSERT_EQ(read.Duty.Momenty.Size(), 2u);
    EXPECT_EQ(read.Duty.Momenty[1].Name, "stary");
    EXPECT_EQ(read.Duty.Dyzury, p.Duty.Dyzury);
    EXPECT_EQ(read.Duty.Opcje, p.Duty.Opcje);
}

TEST(DutySections, NoAreasGiveRowsOfLengthZero)
{
    Plan p = SamplePlan();
    // Zero areas: the table must still read as five rows of zero columns.
    p.Duty = DutyFor(p.School, {});
    Plan read = SamplePlan();
    ASSERT_TRUE(Load(PlanBytes(p), read));
    EXPECT_EQ(read.Duty.AreaCount(), 0);
    EXPECT_EQ(read.Duty.Dyzury.TableRows(), 5);
    EXPECT_EQ(read.Duty.Dyzury.TableColumns(), 0);
}

TEST(DutySections, ATableLargerThanTheRestOfTheFileFailsBeforeResizing)
{
    Plan p = SamplePlan();
    std::vector<std::uint8_t> bytes = PlanBytes(p);
    // 16 + 1 bytes removed: all options and one table cell.
    bytes.resize(bytes.size() - 16 - 1); // no options, one cell short
    Plan read = SamplePlan();
    // A 7 by 3 table beforehand shows the failing read did not resize it.
    read.Duty.Dyzury.Resize(7, 3);
    const TDyzury before = read.Duty.Dyzury;
    RecordingReporter reporter;
    EXPECT_FALSE(Load(bytes, read));
    EXPECT_EQ(reporter.codes, std::vector<int>{1});
    EXPECT_EQ(read.Duty.Dyzury, before);
}

TEST(DutyOptions, AShortRecordLeavesTheBytesItDoesNotReach)
{
    Plan p = SamplePlan();
    std::vector<std::uint8_t> bytes = PlanBytes(p);
    // Only the first 3 of the 16 option bytes remain; the rest keep the 4 filled in before.
    bytes.resize(bytes.size() - 16 + 3);
    Plan read;
    read.Duty.Opcje.Bytes.fill(4);
    ASSERT_TRUE(Load(bytes, read));
    const std::array<std::uint8_t, 16> expected = {1, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    EXPECT_EQ(read.Duty.Opcje.Bytes, expected);
}

TEST(DutyOptions, DefaultsAndTheDialogsCloseRule)
{
    TOpcje options;
    EXPECT_FALSE(options.BeforeLessonsAllowed());
    EXPECT_FALSE(options.AfterLessonsAllowed());
    EXPECT_TRUE(options.OneLongBreakPerDay());
    EXPECT_TRUE(options.TeacherColourInPlan());

    // Byte 2 holds 5 and reads as a checked box; StoreBoxes writes it back as 1 and sets byte 0
    // for BeforeLessons. Every other byte is left as it was.
    options.Bytes = {0, 0, 5, 7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    OptionBoxes boxes = BoxesOf(options);
    EXPECT_TRUE(boxes.OneLongBreak);
    boxes.BeforeLessons = true;
    StoreBoxes(options, boxes);
    const std::array<std::uint8_t, 16> expected = {1, 0, 1, 7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(options.Bytes, expected);
}

} // namespace
