/*
 * Tests the window-state records of a plan file and the window block that holds them. RectRecord
 * writes four 32-bit corners with TMerinZapis and reopens the bytes as a lenient TMerinOdczyt
 * record at 102, which ReadWindowState reads against a given desktop rectangle. The single-record
 * tests cover clamping of corners, a record too short to read, and extreme corners carried
 * unchanged through a write and a read. The document tests save a whole plan, alter or cut its
 * bytes, and check what loading resets and what it keeps.
 */
#include "app/dokument.h"
#include "app/window_state.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include "support/app_fixture.h"
#include "support/recording_reporter.h"

#include <gtest/gtest.h>

namespace {

const TRect Desktop{0, 0, 1920, 1080};

TMerinOdczyt RectRecord(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    TMerinZapis w = TMerinZapis::Record();
    w.Write(left);
    w.Write(top);
    w.Write(right);
    w.Write(bottom);
    TMerinOdczyt r = TMerinOdczyt::Record(w.TakeBytes(), 102);
    r.SetLenient(true);
    return r;
}

} // namespace

TEST(WindowState, CornersOffTheDesktopGoToZeroAndKeepTheSize)
{
    struct Case {
        std::int32_t left, top;
        std::int32_t expectLeft, expectTop;
    };
    // With the 1920x1080 desktop each corner is checked on its own: a top of 1070 (Bottom - 10)
    // stays and 1071 goes to 0, a left of 1910 (Right - 10) stays and 1911 goes to 0, and a left
    // of -500 goes to 0 while its top of 100 stays. The size stays 300x200 in every case.
    const Case cases[] = {
        {-500, 100, 0, 100},
        {100, 1070, 100, 1070}, // Bottom - 10 stays
        {100, 1071, 100, 0}, // one pixel more does not
        {1910, 10, 1910, 10},
        {1911, -1, 0, 0},
    };
    for (const Case& c : cases) {
        TStanOkna window;
        TMerinOdczyt r = RectRecord(c.left, c.top, c.left + 300, c.top + 200);
        ASSERT_TRUE(ReadWindowState(r, window, Desktop));
        EXPECT_EQ(window.Left, c.expectLeft) << c.left;
        EXPECT_EQ(window.Top, c.expectTop) << c.top;
        EXPECT_EQ(window.Width, 300);
        EXPECT_EQ(window.Height, 200);
    }
}

TEST(WindowState, AShortRecordChangesNothing)
{
    TStanOkna window;
    window.Left = 5;
    window.Width = 50;
    // Fifteen bytes cannot hold the four corners, so the read fails and the fields set beforehand
    // must survive it.
    TMerinOdczyt r = TMerinOdczyt::Record(std::vector<std::uint8_t>(15, 1), 102);
    r.SetLenient(true);
    EXPECT_FALSE(ReadWindowState(r, window, Desktop));
    EXPECT_EQ(window.Left, 5);
    EXPECT_EQ(window.Width, 50);
}

TEST(WindowState, TheCommandLineCarriesEveryPositionOver)
{
    TStanOkna window;
    // The corners lie near the int32 limits, and right minus left is 4,100,000,000, beyond that
    // range; the unbounded desktop clamps nothing, so the write must give back all four values
    // exactly.
    TMerinOdczyt r = RectRecord(-2000000000, 2000000000, 2100000000, -2100000000);
    ASSERT_TRUE(ReadWindowState(r, window, UnboundedDesktop()));
    TMerinZapis w = TMerinZapis::Record();
    WriteWindowState(w, window);
    TMerinOdczyt back = TMerinOdczyt::Record(w.TakeBytes(), 102);
    std::int32_t v[4];
    for (std::int32_t& x : v)
        back.Read(x);
    EXPECT_EQ(v[0], -2000000000);
    EXPECT_EQ(v[1], 2000000000);
    EXPECT_EQ(v[2], 2100000000);
    EXPECT_EQ(v[3], -2100000000);
}

TEST(WindowState, TheBlockResetsColumnCountsAndKeepsAutomatAsZeroOrOne)
{
    TDokument doc = SmallDutyPlan();
    doc.Okna[WindowId::Moments].Grid.SetIlx(7);
    doc.Okna[WindowId::Limits].Grid.SetIlx(9);
    std::vector<std::uint8_t> bytes = doc.SaveBytes();

    // The Automat byte follows the duty plan window's grid; find it by saving
    // with the other value and comparing.
    doc.Okna.Automat = 1;
    // Only Automat differs between the two saves, so the first byte that differs is Automat's
    // byte.
    const std::vector<std::uint8_t> other = doc.SaveBytes();
    std::size_t at = 0;
    while (bytes[at] == other[at])
        ++at;
    // Seven is neither 0 nor 1; loading must turn it into 1, and the column counts of 7 and 9 must
    // come back as 3 and 4.
    bytes[at] = 7;

    RecordingReporter errors;
    TDokument loaded;
    ASSERT_TRUE(loaded.LoadBytes(bytes, DutyPlanFile, Desktop));
    EXPECT_EQ(loaded.Okna[WindowId::Moments].Grid.Ilx(), 3);
    EXPECT_EQ(loaded.Okna[WindowId::Limits].Grid.Ilx(), 4);
    EXPECT_EQ(loaded.Okna.Automat, 1);
}

TEST(WindowState, ABlockCutShortKeepsTheLaterWindowsAndLoads)
{
    TDokument doc = SmallDutyPlan();
    for (int i = 0; i < WindowCount; ++i)
        doc.Okna[static_cast<WindowId>(i)].Left = 700 + i;
    const std::vector<std::uint8_t> full = doc.SaveBytes();

    // Cut the file inside the areas window's grid record (the third record).
    TDokument probe = SmallDutyPlan();
    // Writes the sections that precede the window block, so that Position gives the offset at
    // which the block starts.
    TMerinZapis head(102);
    probe.Szkola.WriteSections(head);
    probe.Dyzurowanie.WriteSections(head, probe.Szkola);
    probe.Dyzurowanie.WriteOptions(head);
    const std::size_t blockStart = head.Position();
    // Measures the main and moments rectangles and the moments grid record; 30 bytes past them the
    // cut falls after the areas rectangle but inside its grid record.
    TMerinZapis twoRecords = TMerinZapis::Record();
    WriteWindowState(twoRecords, doc.Okna[WindowId::Main]);
    WriteWindowState(twoRecords, doc.Okna[WindowId::Moments]);
    doc.Okna[WindowId::Moments].Grid.zapisz2005(twoRecords);
    const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(blockStart + twoRecords.Position() + 30));

    RecordingReporter errors;
    TDokument loaded;
    ASSERT_TRUE(loaded.LoadBytes(cut, DutyPlanFile, Desktop));
    EXPECT_TRUE(errors.codes.empty());
    EXPECT_EQ(loaded.Okna[WindowId::Main].Left, 700);
    EXPECT_EQ(loaded.Okna[WindowId::Moments].Left, 701);
    EXPECT_EQ(loaded.Okna[WindowId::Areas].Left, 700 + 2); // its rectangle came whole
    // The limits window comes after the cut, so it keeps the value a fresh TStanyOkien gives it.
    EXPECT_EQ(loaded.Okna[WindowId::Limits].Left, TStanyOkien()[WindowId::Limits].Left);
    EXPECT_EQ(loaded.Dyzurowanie, doc.Dyzurowanie);
}
