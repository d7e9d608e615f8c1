/*
 * Checks the reader TMerinOdczyt against bytes built with the writer TMerinZapis. A record reader
 * carries a file version that sets how indices are stored: one byte up to version 81 and 16 bits
 * from version 82. Reads are strict by default and throw PlanFormatError past the end; in lenient
 * mode a failed read returns false instead. A whole-file reader validates its directory on
 * construction and when seeking a section.
 */
#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include <gtest/gtest.h>

namespace {

TMerinOdczyt RecordOf(const TMerinZapis& w, std::int8_t version)
{
    // Wraps the writer's bytes as one record read under the given version.
    return TMerinOdczyt::Record(w.Bytes(), version);
}

} // namespace

TEST(PlanReader, IndexUpToVersion81IsOneByte)
{
    TMerinZapis w = TMerinZapis::Record();
    w.Write(std::uint8_t{200});
    TMerinOdczyt r = RecordOf(w, 81);
    std::uint8_t target = 0;
    EXPECT_TRUE(r.ReadIndex(target));
    EXPECT_EQ(target, 200);
    // The one-byte index consumes exactly one byte.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(PlanReader, SixteenBitIndexValues)
{
    struct Case {
        std::int16_t stored;
        bool ok;
        std::uint8_t value;
    };
    // Values 0 to 255 pass unchanged. A negative value keeps its low byte (-1 gives 255, -200
    // gives 56) and 1000 is accepted as 251. Other values from 256 up fail and leave the target at
    // 77.
    const Case cases[] = {{0, true, 0}, {250, true, 250}, {255, true, 255}, {-1, true, 255},
                          {-200, true, 56}, {1000, true, 251}, {256, false, 77}, {999, false, 77}};
    for (const Case& c : cases) {
        TMerinZapis w = TMerinZapis::Record();
        w.Write(c.stored);
        TMerinOdczyt r = RecordOf(w, 82);
        std::uint8_t target = 77;
        EXPECT_EQ(r.ReadIndex(target), c.ok) << c.stored;
        EXPECT_EQ(target, c.value) << c.stored;
    }
}

TEST(PlanReader, IndexListsMapNoneOnlyWhenAsked)
{
    TMerinZapis w = TMerinZapis::Record();
    w.WriteCount(3);
    w.Write(std::int16_t{4});
    w.Write(std::int16_t{1000});
    w.Write(std::int16_t{-1});
    for (bool map : {true, false}) {
        TMerinOdczyt r = RecordOf(w, 100);
        TUCharWektor list;
        EXPECT_TRUE(r.ReadIndexList(list, map));
        // With mapping, 1000 becomes 251. Without it the value is cut to its low byte, 1000 - 3 *
        // 256 = 232, while -1 gives 255 either way.
        EXPECT_EQ(list, (TUCharWektor{4, static_cast<std::uint8_t>(map ? 251 : 232), 255}));
    }
}

TEST(PlanReader, IndexListStopsAtABadValue)
{
    TMerinZapis w = TMerinZapis::Record();
    w.WriteCount(3);
    w.Write(std::int16_t{4});
    w.Write(std::int16_t{300});
    w.Write(std::int16_t{5});
    TMerinOdczyt r = RecordOf(w, 100);
    TUCharWektor list;
    EXPECT_FALSE(r.ReadIndexList(list, true));
    // The 300 fails the read, yet the list is already sized to the count of 3 and keeps the entry
    // read before it.
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(list[0], 4);
}

TEST(PlanReader, StrictReadsFailPastTheEnd)
{
    TMerinZapis w = TMerinZapis::Record();
    w.Write(std::int16_t{1});
    TMerinOdczyt r = RecordOf(w, 100);
    std::int32_t v = 5;
    // Only two bytes remain for a four-byte read, so the strict reader throws.
    EXPECT_THROW(r.Read(v), PlanFormatError);

    TMerinZapis cut = TMerinZapis::Record();
    cut.Write(std::int16_t{2}); // length byte 2, then only one byte
    TMerinOdczyt s = RecordOf(cut, 100);
    std::string text = "old";
    EXPECT_THROW(s.ReadShortString(text), PlanFormatError);
    // The failed string read leaves the target string unchanged.
    EXPECT_EQ(text, "old");
}

TEST(PlanReader, LenientReadsLeaveTheTargetAndEveryLaterRead)
{
    TMerinZapis w = TMerinZapis::Record();
    w.Write(std::int16_t{0x0102});
    w.Write(std::uint8_t{9});
    TMerinOdczyt r = RecordOf(w, 100);
    r.SetLenient(true);
    std::int32_t v = 5;
    // In lenient mode the short read returns false and keeps the target, but it uses up the
    // remaining bytes.
    EXPECT_FALSE(r.Read(v));
    EXPECT_EQ(v, 5);
    std::uint8_t b = 7;
    EXPECT_FALSE(r.Read(b)); // the short read consumed the rest
    EXPECT_EQ(b, 7);
}

TEST(PlanReader, CountsAreCheckedBeforeAnythingIsAllocated)
{
    TMerinZapis w = TMerinZapis::Record();
    // A count of 0xFFFFFFFF followed by three bytes is rejected before allocation, so the list
    // stays empty.
    w.Write(std::uint32_t{0xFFFFFFFF});
    w.WriteBytes("abc", 3);
    TMerinOdczyt r = RecordOf(w, 100);
    TUCharWektor list;
    EXPECT_THROW(r.ReadByteList(list), PlanFormatError);
    EXPECT_TRUE(list.Empty());

    TMerinZapis ok = TMerinZapis::Record();
    ok.WriteByteList(TUCharWektor{1, 2, 3});
    TMerinOdczyt r2 = RecordOf(ok, 100);
    r2.ReadByteList(list);
    EXPECT_EQ(list, (TUCharWektor{1, 2, 3}));
}

TEST(PlanReader, DirectoryEntriesOutsideTheFileFail)
{
    TMerinZapis w(100);
    w.BeginSection(2);
    w.Write(std::uint8_t{1});
    std::vector<std::uint8_t> bytes = w.TakeBytes();
    TMerinOdczyt r(bytes);
    // An entry never written fails quietly, while an entry that points outside the file throws.
    EXPECT_FALSE(r.SeekSection(0));
    EXPECT_TRUE(r.SeekSection(2));
    // Directory entries are four bytes each, so entry 3 starts at byte 12.
    bytes[3 * 4] = 0xF0; // entry 3 now points far past the end
    bytes[3 * 4 + 1] = 0xFF;
    bytes[3 * 4 + 2] = 0x00;
    bytes[3 * 4 + 3] = 0x00;
    TMerinOdczyt bad(bytes);
    EXPECT_THROW(bad.SeekSection(3), PlanFormatError);
    // A buffer shorter than the 120-byte directory is rejected when the reader is constructed.
    EXPECT_THROW(TMerinOdczyt(std::vector<std::uint8_t>(119, 0)), PlanFormatError);
}

TEST(PlanWriter, ShortStringsAreCutAt255Bytes)
{
    TMerinZapis w = TMerinZapis::Record();
    w.WriteShortString(std::string(300, 'x'));
    // The 300 characters are cut to 255 bytes, plus one length byte, for 256 in total.
    EXPECT_EQ(w.Bytes().size(), 256u);
    TMerinOdczyt r = TMerinOdczyt::Record(w.Bytes(), 100);
    std::string text;
    r.ReadShortString(text);
    EXPECT_EQ(text, std::string(255, 'x'));
}
