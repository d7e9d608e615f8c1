/*
 * Round-trips the fixture school through WritePlanSectionsFile and the school's section readers
 * for both file kinds at every layout threshold. Expected derives what such a load keeps in a
 * fresh school: timetable files clear every Mark and the duty limits, versions below 89 clear
 * Extra, and versions below 75 reset ByteB and the day range. Other tests check that a
 * newest-layout save reproduces its bytes and that timetable loads keep duty data already in the
 * school. They also check which bad indices fail a load.
 */
#include "model/errors.h"
#include "model/indices.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_writer.h"
#include "model/szkola.h"

#include "model_fixture.h"
#include "support/recording_reporter.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

namespace {

bool Load(TSzkola& school, const std::vector<std::uint8_t>& bytes, int kind)
{
    PlanFileReaders readers;
    // The school registers its readers in a fresh table, and the load writes its general data into
    // school.Ogolne.
    school.AddSectionReaders(readers);
    return LoadPlanBytes(bytes, kind, school.Ogolne, readers);
}

// What a load of `kind` at `version` keeps of `source` in a fresh school.
TSzkola Expected(const TSzkola& source, int kind, int version)
{
    TSzkola expected = source;
    for (TNaucz& t : expected.Nauczle) {
        for (TPozycjaDysp& e : t.Availability) {
            if (kind == TimetableFile)
                e.Mark = 0;
            if (version < 89)
                e.Extra = 0;
        }
        if (kind == TimetableFile) {
            t.DutyCountLimit = 0;
            t.DutyMinutesLimit = 0;
        }
    }
    for (TOddz& c : expected.Oddzialy) {
        // Both class lists hold the same entry type, so one loop clears them.
        for (TDysp* d : {&c.Subjects, &c.Rooms})
            for (TPozycjaDysp& e : *d) {
                if (kind == TimetableFile)
                    e.Mark = 0;
                if (version < 89)
                    e.Extra = 0;
            }
    }
    for (TSala& r : expected.Sale)
        for (TPozycjaDysp& e : r.Availability) {
            if (kind == TimetableFile)
                e.Mark = 0;
            if (version < 89)
                e.Extra = 0;
        }
    if (version < 75) {
        expected.Dni.ByteB = 0;
        expected.Dni.FirstDay = -1;
        expected.Dni.LastDay = -1;
        // Recompute runs again because the loader puts the reset day range back in range, and the
        // expected school must match that.
        expected.Dni.Recompute();
    }
    return expected;
}

} // namespace

TEST(Sections, BothKindsLoadAtEveryLayoutThreshold)
{
    const TSzkola source = SmallSchool();
    for (int kind : {TimetableFile, DutyPlanFile}) {
        // The versions sit on each side of every layout change.
        for (int version : {60, 73, 74, 75, 80, 81, 82, 88, 89, 90, 91, 95, 96, 97, 98, 102}) {
            RecordingReporter errors;
            PlanLayout layout;
            layout.Kind = kind;
            layout.Version = static_cast<std::int8_t>(version);
            layout.FillerEntries = 2;
            TSzkola loaded;
            // Every load starts from an empty school, which is what Expected assumes.
            ASSERT_TRUE(Load(loaded, WritePlanSectionsFile(source, layout), kind)) << kind << "/" << version;
            EXPECT_TRUE(errors.codes.empty());
            EXPECT_EQ(loaded, Expected(source, kind, version)) << "kind " << kind << " version " << version;
            // The five slots survive at every version and in both kinds.
            EXPECT_EQ(loaded.Dni.SlotCount(), 5);
        }
    }
}

TEST(Sections, DutyPlanFormRoundTripsInTheNewestLayout)
{
    TSzkola source = SmallSchool();
    TMerinZapis w(CurrentPlanVersion);
    source.WriteSections(w);
    TSzkola loaded;
    ASSERT_TRUE(Load(loaded, w.Bytes(), DutyPlanFile));
    EXPECT_EQ(loaded, source);

    // Saving what was loaded gives the same bytes.
    TMerinZapis again(CurrentPlanVersion);
    loaded.WriteSections(again);
    // Saving the loaded school gives identical bytes, so loading changes no field of a duty plan.
    EXPECT_EQ(again.Bytes(), w.Bytes());
}

TEST(Sections, AnOldDutyPlanIsWrittenInTheNewestLayout)
{
    const TSzkola source = SmallSchool();
    PlanLayout old;
    old.Kind = DutyPlanFile;
    old.Version = 74; // three 16-bit date fields, no extra bytes
    TSzkola loaded;
    ASSERT_TRUE(Load(loaded, WritePlanSectionsFile(source, old), DutyPlanFile));
    TMerinZapis w(CurrentPlanVersion);
    loaded.WriteSections(w);
    TSzkola reloaded;
    ASSERT_TRUE(Load(reloaded, w.Bytes(), DutyPlanFile));
    EXPECT_EQ(reloaded, loaded);
    // The start date survives the move from three 16-bit fields to the newest layout.
    EXPECT_EQ(reloaded.Dni.StartDate, source.Dni.StartDate);
}

TEST(Sections, TimetableMarksAreDroppedAndLimitsKept)
{
    TSzkola source = SmallSchool();
    source.Nauczle[0].Availability[0].Mark = 7;
    // Loading a timetable file into a school that already holds a plan clears every Mark, even
    // those of the old plan, but keeps the duty limits already in the school.
    TSzkola school = SmallSchool(); // limits 3, 4, 5 from an earlier plan
    school.Nauczle[2].DutyCountLimit = 9;
    RecordingReporter errors;
    ASSERT_TRUE(Load(school, WritePlanSectionsFile(source, PlanLayout{}), TimetableFile));
    EXPECT_EQ(school.Nauczle[0].Availability[0].Mark, 0);
    EXPECT_EQ(school.Nauczle[1].Availability[4].Mark, 0); // the ban of the old plan is gone
    EXPECT_EQ(school.Nauczle[0].DutyCountLimit, 3);
    EXPECT_EQ(school.Nauczle[2].DutyCountLimit, 9);
}

TEST(Sections, BadTimetableIndexReportsCode8Then1)
{
    // The class index 1 planted in teacher lists and teaching rows is written as 300.
    struct Case {
        const char* what;
        std::function<void(TSzkola&)> plant;
    };
    const Case cases[] = {
        {"availability", [](TSzkola& s) { s.Nauczle[0].Availability[2].List.Append(99); }},
        {"subject index", [](TSzkola& s) { s.Przedmioty[1].IndexByte = 99; }},
        {"teaching row", [](TSzkola& s) { s.Przedmioty[0].TeachingRow[0].Teacher = 99; }},
        {"class group", [](TSzkola& s) { s.Przedmioty[1].Groups[0].Append(99); }},
    };
    for (const Case& c : cases) {
        TSzkola source = SmallSchool();
        c.plant(source);
        PlanLayout layout;
        // This IndexValue stores 99 as 300, which the reader rejects, stores NoIndex as 1000, and
        // stores every other value unchanged.
        layout.IndexValue = [](std::uint8_t v) { return v == 99 ? std::int16_t(300) : v == NoIndex ? std::int16_t(1000) : std::int16_t(v); };
        RecordingReporter errors;
        TSzkola loaded;
        EXPECT_FALSE(Load(loaded, WritePlanSectionsFile(source, layout), TimetableFile)) << c.what;
        // A bad index reports code 8 and then code 1.
        EXPECT_EQ(errors.codes, (std::vector<int>{8, 1})) << c.what;
        EXPECT_EQ(loaded.Dni.SlotCount(), 5) << c.what; // what came before stays loaded
    }
}

TEST(Sections, BadRoomIndexBytesAreIgnored)
{
    TSzkola source = SmallSchool();
    source.Sale[1].IndexBytes = {99, 0, 99};
    PlanLayout layout;
    layout.IndexValue = [](std::uint8_t v) { return v == 99 ? std::int16_t(300) : v == NoIndex ? std::int16_t(1000) : std::int16_t(v); };
    RecordingReporter errors;
    TSzkola loaded;
    ASSERT_TRUE(Load(loaded, WritePlanSectionsFile(source, layout), TimetableFile));
    // Bad room index bytes do not fail the load: they read back as 3, while NoIndex stored as 1000
    // reads back as NoIndex.
    EXPECT_EQ(loaded.Sale[1].IndexBytes, (std::array<std::uint8_t, 3>{3, 0, 3}));
    EXPECT_EQ(loaded.Sale[0].IndexBytes, (std::array<std::uint8_t, 3>{1, 2, NoIndex}));
}

TEST(Sections, ListsKeepLeadingEntriesAndNewOnesGetTheWeek)
{
    TSzkola school = SmallSchool();
    TSzkola bigger = SmallSchool();
    // The extra teacher is sized for the fixture's 5 slots.
    TNaucz extra(5);
    extra.Name = "Nowy";
    bigger.Nauczle.Append(extra);
    RecordingReporter errors;
    // A longer teacher list keeps the duty limits of the first three teachers and appends the
    // fourth with a zero limit.
    ASSERT_TRUE(Load(school, WritePlanSectionsFile(bigger, PlanLayout{}), TimetableFile));
    ASSERT_EQ(school.Nauczle.Size(), 4u);
    EXPECT_EQ(school.Nauczle[3].Name, "Nowy");
    EXPECT_EQ(school.Nauczle[3].DutyCountLimit, 0);
    EXPECT_EQ(school.Nauczle[0].DutyCountLimit, 3);
}
