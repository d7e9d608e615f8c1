/*
 * Tests the wizard that moves a duty plan onto a newly read timetable. Start begins a session.
 * Indicate runs the given open step, which loads a timetable into the document or reports a cancel
 * or a failure; after a read the wizard sets up an offer of which old data to carry over. Close,
 * and Save before calling its save step, rebuild the duty data for the new week and mark the plan
 * modified. The old plan's week of 8, 8, 7, 7, 6 hours lets a six-day week of eight hours show
 * which moments and duties map across and which are new.
 */
#include "app/new_plan_wizard.h"

#include "app/dokument.h"
#include "model/indices.h"
#include "support/recording_reporter.h"
#include "support/school_builder.h"
#include "timetable_writer/timetable_writer.h"

#include <gtest/gtest.h>

namespace {

// Serialises a built school with the given hours per day into timetable file bytes for LoadBytes
// to read.
std::vector<std::uint8_t> TimetableFileOf(std::vector<int> hours, int teachers = 5, int rooms = 8)
{
    return WritePlanSectionsFile(SchoolBuilder(std::move(hours)).Teachers(teachers).Rooms(rooms).Build(), PlanLayout{});
}

// A plan of the week 8, 8, 7, 7, 6 with one area, named moments and one duty
// in every slot.
TDokument OldPlan()
{
    TDokument doc;
    doc.Szkola = SchoolBuilder({8, 8, 7, 7, 6}).Teachers(5).Rooms(8).Build();
    TDyzurowanie& duty = doc.Dyzurowanie;
    // 8 + 8 + 7 + 7 + 6 = 36 slots. Each slot gets one moment, named by its slot index.
    duty.Momenty.Resize(36);
    for (std::size_t k = 0; k < 36; ++k)
        duty.Momenty[k].Name = "m" + std::to_string(k);
    duty.Rejony.Resize(1);
    duty.Rejony[0].Rooms = TUCharWektor{2, 7};
    // One area row by 36 slot columns, with every duty cell set to 1.
    duty.Dyzury.Resize(1, 36);
    duty.Dyzury.Fill(1);
    return doc;
}

struct WizardFixture : ::testing::Test {
    RecordingReporter errors;
    TDokument doc = OldPlan();
    NewPlanWizard wizard;

    bool Cancel()
    {
        // An open step that reports a cancelled dialog and loads nothing.
        return wizard.Indicate(doc, [] { return TimetableOpen::Cancelled; });
    }
    bool Read(const std::vector<std::uint8_t>& bytes)
    {
        return wizard.Indicate(doc, [&] {
            // Loads the bytes as a timetable into the same document. A failed load is reported to
            // the wizard as Failed.
            return doc.LoadBytes(bytes, TimetableFile, UnboundedDesktop()) ? TimetableOpen::Read : TimetableOpen::Failed;
        });
    }
    const TMoment& Moment(int day, int hour) const
    {
        // Looks up the moment for a day and hour through the current timetable's slot numbering.
        return doc.Dyzurowanie.Momenty[static_cast<std::size_t>(doc.Szkola.Dni.SlotOf(day, hour))];
    }
};

TEST_F(WizardFixture, ClosingAfterWskazRebuildsForTheNewWeekAndMarksThePlan)
{
    wizard.Start();
    ASSERT_TRUE(Read(TimetableFileOf({8, 8, 8, 8, 8, 8})));
    EXPECT_TRUE(wizard.Created());
    EXPECT_TRUE(wizard.CanSave());
    RescueOffer& offer = wizard.Offer();
    EXPECT_TRUE(offer.MomentNames.Enabled);
    // The week grew from 36 to 48 slots, so names are offered but not ticked. Areas and limits are
    // ticked, and the plan is not.
    EXPECT_FALSE(offer.MomentNames.Ticked) << "the week changed";
    EXPECT_TRUE(offer.Areas.Ticked);
    EXPECT_TRUE(offer.Limits.Ticked);
    EXPECT_FALSE(offer.Plan.Ticked);
    offer.MomentNames.Ticked = true;
    offer.Plan.Ticked = true;
    EXPECT_EQ(doc.Ogolne().Modified, 0) << "the load cleared it";

    EXPECT_TRUE(wizard.Close(doc));
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    EXPECT_TRUE(DutyDataFits(doc.Szkola, doc.Dyzurowanie));
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), 48);
    // Names map by day and hour. Day 0 hour 3 was slot 3. Day 2 hour 6 was slot 8 + 8 + 6 = 22.
    EXPECT_EQ(Moment(0, 3).Name, "m3");
    EXPECT_EQ(Moment(2, 6).Name, "m22");
    EXPECT_EQ(Moment(2, 7).Name, "") << "Wednesday had seven hours";
    EXPECT_EQ(Moment(5, 0).Name, "");
    // The ticked plan carries duty 1 into slots that existed before. The new eighth hour of day 2
    // gets NoIndex.
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(0, doc.Szkola.Dni.SlotOf(2, 7)), NoIndex);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(0, doc.Szkola.Dni.SlotOf(2, 6)), 1);
}

TEST_F(WizardFixture, TheRebuiltPlanCannotBeUndoneOntoTheOldWeek)
{
    wizard.Start();
    ASSERT_TRUE(Read(TimetableFileOf({8, 8, 8, 8, 8, 8})));
    wizard.Close(doc);
    EXPECT_FALSE(doc.Undo()) << "the old week's duties would not fit the new timetable";
    EXPECT_TRUE(DutyDataFits(doc.Szkola, doc.Dyzurowanie));
    EXPECT_EQ(doc.Ogolne().Modified, 1);
}

TEST_F(WizardFixture, AFileThatCannotBeReadChangesNothingInTheWizard)
{
    wizard.Start();
    ASSERT_TRUE(Read(TimetableFileOf({8, 8, 8, 8, 8, 8})));
    wizard.Offer().MomentNames.Ticked = true;
    // The unreadable file reports one error, code 1, to the fixture's reporter. The first read and
    // the ticked box stay in place.
    EXPECT_FALSE(Read({1, 2, 3}));
    EXPECT_EQ(errors.codes, std::vector<int>{1});
    EXPECT_TRUE(wizard.Close(doc));
    // Day 1 hour 7 was slot 8 + 7 = 15 in the old week.
    EXPECT_EQ(Moment(1, 7).Name, "m15") << "still mapped from the week before the first read";
}

TEST_F(WizardFixture, SaveRebuildsFirstAndAFailedSaveKeepsTheRebuiltDataMarked)
{
    wizard.Start();
    // Save refuses while no timetable has been read, and the 36 moments stay.
    EXPECT_FALSE(wizard.Save(doc, [] { return true; })) << "nothing to save before a timetable was read";
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), 36);

    // This file has only four rooms, so the area's room 7 no longer exists.
    ASSERT_TRUE(Read(TimetableFileOf({8, 8, 8, 8, 8, 8}, 5, 4)));
    // The save step fails, yet Save has already rebuilt the data: 48 moments, room 7 dropped from
    // the area, and Modified set.
    EXPECT_FALSE(wizard.Save(doc, [] { return false; }));
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), 48);
    EXPECT_EQ(doc.Dyzurowanie.Rejony[0].Rooms.Elements(), std::vector<std::uint8_t>{2}) << "room 7 is gone";
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    bool saved = false;
    // The save step here clears Modified itself. Close afterwards must leave the saved data,
    // including the later name change, alone.
    EXPECT_TRUE(wizard.Save(doc, [&] {
        doc.Ogolne().Modified = 0;
        return saved = true;
    }));
    doc.Dyzurowanie.Momenty[0].Name = "after the save";
    EXPECT_TRUE(wizard.Close(doc));
    EXPECT_EQ(doc.Dyzurowanie.Momenty[0].Name, "after the save") << "a saved plan is not rebuilt on closing";
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(WizardFixture, NoDutyDataBeforeOffersNothingAndStillBuildsTheWeek)
{
    // An empty document has no duty data to carry over, so no box of the offer is enabled.
    doc = TDokument{};
    wizard.Start();
    ASSERT_TRUE(Read(TimetableFileOf({4, 4})));
    const RescueOffer& offer = wizard.Offer();
    EXPECT_FALSE(offer.LabelEnabled);
    for (const RescueBox* box : {&offer.MomentNames, &offer.Areas, &offer.Limits, &offer.Plan})
        EXPECT_FALSE(box->Enabled);
    // The save step fails, but the rebuild still happens. Two days of four hours give 8 moments,
    // and the duty table has no columns.
    EXPECT_FALSE(wizard.Save(doc, [] { return false; }));
    EXPECT_EQ(doc.Dyzurowanie.MomentCount(), 8);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.TableColumns(), 0);
}

TEST_F(WizardFixture, ClosingWithoutATimetableChangesNothing)
{
    wizard.Start();
    const TDokument before = doc;
    EXPECT_FALSE(wizard.Close(doc));
    EXPECT_EQ(doc.Dyzurowanie, before.Dyzurowanie);
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

TEST_F(WizardFixture, ACancelledWskazLeavesThePlanExactlyAsItWas)
{
    // A ban in duty cell (0, 3) must come through a cancelled wizard untouched, along with
    // everything else.
    doc.Dyzurowanie.Dyzury.Set(0, 3, EntryBan);
    const TDokument before = doc;
    wizard.Start();
    EXPECT_FALSE(Cancel());
    EXPECT_FALSE(wizard.CanSave());
    EXPECT_FALSE(wizard.Close(doc));
    EXPECT_EQ(doc.Dyzurowanie, before.Dyzurowanie);
    EXPECT_EQ(doc.Dyzurowanie.Dyzury.Get(0, 3), EntryBan) << "the ban stays";
    EXPECT_EQ(doc.Ogolne().Modified, 0);
}

// "Wskaż" pressed several times gives what one press with the last file
// gives, whatever came before it: a wrong week with fewer teachers, a
// cancelled dialog, a file that cannot be read.
TEST(NewPlanWizardPresses, ManyPressesEqualOnePressWithTheLastFile)
{
    const auto right = TimetableFileOf({8, 8, 7, 7, 6}, 5, 8);
    const auto wrong = TimetableFileOf({3, 3}, 2, 2);
    const std::vector<std::uint8_t> broken{1, 2, 3};
    const std::vector<std::uint8_t> cancel;
    // Every run ends with the right file, after different mixes of the wrong week, a cancelled
    // dialog and an unreadable file.
    const std::vector<std::vector<std::vector<std::uint8_t>>> runs = {
        {wrong, right}, {right, wrong, right}, {cancel, right}, {broken, right}, {wrong, cancel, right}, {wrong, broken, right},
    };
    // The old plan: the sample's week with limits, a ban and a long-break mark.
    const auto oldPlan = [] {
        // Teacher t gets limits 10 + t and 100 + t, so a lost or swapped limit shows up in the
        // comparison.
        TDokument doc = OldPlan();
        for (std::size_t t = 0; t < doc.Szkola.Nauczle.Size(); ++t) {
            doc.Szkola.Nauczle[t].DutyCountLimit = static_cast<std::int32_t>(10 + t);
            doc.Szkola.Nauczle[t].DutyMinutesLimit = static_cast<std::int32_t>(100 + t);
        }
        doc.Dyzurowanie.Dyzury.Set(0, 5, EntryBan);
        doc.Dyzurowanie.Momenty[4].Minutes = 20;
        return doc;
    };
    // One press of the button. An empty file stands for a cancelled dialog. Each press gets its
    // own RecordingReporter for the error an unreadable file reports.
    const auto press = [](TDokument& doc, NewPlanWizard& wizard, const std::vector<std::uint8_t>& file) {
        RecordingReporter errors;
        wizard.Indicate(doc, [&] {
            if (file.empty())
                return TimetableOpen::Cancelled;
            return doc.LoadBytes(file, TimetableFile, UnboundedDesktop()) ? TimetableOpen::Read : TimetableOpen::Failed;
        });
    };
    TDokument once = oldPlan();
    NewPlanWizard single;
    single.Start();
    press(once, single, right);
    // The reference run: the same week gives all boxes ticked, and its closed document is what
    // every run must equal.
    const RescueOffer offer = single.Offer();
    EXPECT_TRUE(offer.Limits.Ticked && offer.Plan.Ticked && offer.MomentNames.Ticked);
    ASSERT_TRUE(single.Close(once));

    for (std::size_t r = 0; r < runs.size(); ++r) {
        TDokument doc = oldPlan();
        NewPlanWizard wizard;
        wizard.Start();
        for (const auto& file : runs[r])
            press(doc, wizard, file);
        EXPECT_EQ(wizard.Offer().MomentNames.Ticked, offer.MomentNames.Ticked) << "run " << r;
        EXPECT_EQ(wizard.Offer().Limits.Ticked, offer.Limits.Ticked) << "run " << r;
        EXPECT_EQ(wizard.Offer().Plan.Ticked, offer.Plan.Ticked) << "run " << r;
        ASSERT_TRUE(wizard.Close(doc)) << "run " << r;
        // Duty data and limits after Close must match the single press, whatever the earlier
        // presses loaded into the document.
        EXPECT_EQ(doc.Dyzurowanie, once.Dyzurowanie) << "run " << r;
        for (std::size_t t = 0; t < doc.Szkola.Nauczle.Size(); ++t) {
            EXPECT_EQ(doc.Szkola.Nauczle[t].DutyCountLimit, once.Szkola.Nauczle[t].DutyCountLimit) << "run " << r;
            EXPECT_EQ(doc.Szkola.Nauczle[t].DutyMinutesLimit, once.Szkola.Nauczle[t].DutyMinutesLimit) << "run " << r;
        }
    }
    // Spot checks that the reference kept the old data: teacher 4's limit 10 + 4 = 14, moment 4's
    // 20 minutes and duty 1 in slot 6.
    EXPECT_EQ(once.Szkola.Nauczle[4].DutyCountLimit, 14);
    EXPECT_EQ(once.Dyzurowanie.Momenty[4].Minutes, 20);
    EXPECT_EQ(once.Dyzurowanie.Dyzury.Get(0, 6), 1);
}

} // namespace
