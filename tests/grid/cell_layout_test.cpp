/*
 * Checks how TCellEdi records its layout in a byte record and reads it back. It covers the 2005
 * record written by zapisz2005 and read by odczytaj2005, and the older 2002 and 2004 records,
 * which ReadLayout picks by the reader's version byte. It also covers records that are cut short
 * or damaged, and the trimming of font face names. Styled builds the source grid, Write2005 turns
 * it into bytes, and Reader wraps bytes with a version. PutInt32 patches little-endian integers to
 * damage a record, and Widths and Heights snapshot every column and row size so two grids compare
 * in one assertion.
 */
#include "grid/cell_edi.h"
#include "grid/font_record.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A grid that differs from a fresh one in every stored property.
TCellEdi Styled()
{
    TCellEdi grid;
    TFont font;
    font.Name = "Arial CE";
    font.Size = 11;
    font.Bold = true;
    font.StrikeOut = true;
    font.Color = 0x102030;
    font.Charset = EastEuropeCharset;
    grid.SetFont(font);
    // The same TFont is changed further after each setter, so the info font differs from the grid
    // font in name and italic, and the cursor font differs again in name and underline, while all
    // three share size, colour and charset.
    font.Name = "Tahoma";
    font.Italic = true;
    grid.SetFontInfo(font);
    font.Name = "Verdana";
    font.Underline = true;
    grid.SetFontKursor(font);
    grid.SetDefaultJust(2);
    grid.SetDefaultJustVert(1);
    grid.SetDefaultSzerIo(70);
    grid.SetDefaultWysIo(18);
    grid.SetEkstraKolorHorGrad(true);
    grid.SetEkstraKolorZmiana(55);
    grid.SetInfoKolor(0x010101);
    grid.SetKursorKolor(0x020202);
    grid.SetOczkoKolor(0x030303);
    grid.SetTurboMyszRuchKolor(0x040404);
    grid.SetTurboMyszDragKolor(0x050505);
    grid.SetZaznaczKolor(0x060606);
    grid.SetTurboMyszRuch(false);
    // With Ilx 7 and Ily 3 the grid has 8 columns and 4 rows, since ColCount is Ilx + 1.
    // DamagedRecordsStopReading relies on these counts to find the column count in the record.
    grid.SetIlx(7);
    grid.SetIly(3);
    grid.SetFixedCols(2);
    grid.SetFixedRows(2);
    // This width lands on grid column 0, which is the value
    // RecordCutShortKeepsWhatItNoLongerReaches expects from ColWidth(0).
    grid.SetSzerInfo(61);
    grid.SetSzerIo(6, 99);
    grid.SetWysIo(2, 33);
    return grid;
}

Bytes Write2005(const TCellEdi& grid)
{
    // The bytes collect in the recording writer and are moved out with TakeBytes, so the writer is
    // spent afterwards.
    TMerinZapis w = TMerinZapis::Record();
    grid.zapisz2005(w);
    return w.TakeBytes();
}

TMerinOdczyt Reader(Bytes bytes, std::int8_t version = 98)
{
    // The default version 98 is above 73, the version that VersionByteChoosesTheLayout maps to the
    // 2005 layout. Tests that call odczytaj2005 directly pass no version.
    return TMerinOdczyt::Record(std::move(bytes), version);
}

void PutInt32(Bytes& bytes, std::size_t offset, std::int32_t v)
{
    // The value goes through uint32 so negative numbers shift without sign issues. Byte i gets
    // bits 8i to 8i+7 (little-endian): 32 writes 20 00 00 00 and -1 writes FF FF FF FF. The offset
    // is not checked, so the caller must leave four bytes after it.
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::vector<int> Widths(const TCellEdi& g)
{
    // Each entry comes from ColWidth, so the header column is included and vectors of different
    // length compare unequal.
    std::vector<int> w;
    for (int c = 0; c < g.ColCount(); ++c)
        w.push_back(g.ColWidth(c));
    return w;
}

std::vector<int> Heights(const TCellEdi& g)
{
    std::vector<int> h;
    for (int r = 0; r < g.RowCount(); ++r)
        h.push_back(g.RowHeight(r));
    return h;
}

} // namespace

TEST(GridLayout2005, DefaultGridWrites197Bytes)
{
    // Byte 1 holds 13, the length of the default face name. The name itself starts at offset 5, so
    // the length takes bytes 1 to 4 as an int32 after a leading byte.
    const Bytes bytes = Write2005(TCellEdi());
    ASSERT_EQ(bytes.size(), 197U);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 13); // "MS Sans Serif"
    EXPECT_EQ(std::memcmp(bytes.data() + 5, "MS Sans Serif", 13), 0);
    EXPECT_EQ(bytes[141], 6); // ColCount after the fonts, values, colours and fixed counts
}

TEST(GridLayout2005, RoundTripRestoresEveryStoredProperty)
{
    const TCellEdi source = Styled();
    TCellEdi target;
    TMerinOdczyt r = Reader(Write2005(source));
    ASSERT_TRUE(target.odczytaj2005(r));
    // A zero remainder shows the reader consumed exactly the bytes the writer produced, with none
    // left over or read past.
    EXPECT_EQ(r.Remaining(), 0U);
    EXPECT_EQ(target.Font(), source.Font());
    EXPECT_EQ(target.FontInfo(), source.FontInfo());
    EXPECT_EQ(target.FontKursor(), source.FontKursor());
    EXPECT_EQ(target.DefaultJust(), 2);
    EXPECT_EQ(target.DefaultJustVert(), 1);
    EXPECT_EQ(target.DefaultSzerIo(), 70);
    EXPECT_EQ(target.DefaultWysIo(), 18);
    EXPECT_TRUE(target.EkstraKolorHorGrad());
    EXPECT_EQ(target.EkstraKolorZmiana(), 55);
    EXPECT_EQ(target.InfoKolor(), 0x010101);
    EXPECT_EQ(target.KursorKolor(), 0x020202);
    EXPECT_EQ(target.OczkoKolor(), 0x030303);
    EXPECT_EQ(target.TurboMyszRuchKolor(), 0x040404);
    EXPECT_EQ(target.TurboMyszDragKolor(), 0x050505);
    // Styled sets ZaznaczKolor to 0x060606, yet the target keeps a fresh grid's value, so the
    // record does not carry this colour.
    EXPECT_EQ(target.ZaznaczKolor(), TCellEdi().ZaznaczKolor()) << "belongs to no layout";
    EXPECT_FALSE(target.TurboMyszRuch());
    EXPECT_EQ(target.FixedCols(), 2);
    EXPECT_EQ(target.FixedRows(), 2);
    EXPECT_EQ(Widths(target), Widths(source));
    EXPECT_EQ(Heights(target), Heights(source));
}

TEST(GridLayout2004, KeepsWhatTheLayoutLacks)
{
    const TCellEdi source = Styled();
    TMerinZapis w = TMerinZapis::Record();
    source.zapisz2004(w);
    // For Styled the 2004 record is 12 bytes shorter than the 2005 one, expressed as the field
    // sizes it lacks.
    EXPECT_EQ(w.Bytes().size(), Write2005(source).size() - 1 - 4 - 8 + 1);

    TCellEdi target;
    // A non-default drag colour is preset so the test can show the 2004 layout leaves it
    // untouched. Version 70 falls in the 2004 range.
    target.SetTurboMyszDragKolor(0x0A0A0A);
    TMerinOdczyt r = Reader(w.TakeBytes(), 70);
    ASSERT_TRUE(target.ReadLayout(r));
    EXPECT_EQ(r.Remaining(), 0U);
    EXPECT_EQ(target.FontKursor(), source.FontKursor());
    EXPECT_EQ(target.TurboMyszRuchKolor(), 0x040404);
    EXPECT_FALSE(target.TurboMyszRuch());
    EXPECT_EQ(Widths(target), Widths(source));
    EXPECT_EQ(target.TurboMyszDragKolor(), 0x0A0A0A);
    // The fixed counts stay at the fresh value 1 although Styled uses 2, so the 2004 record does
    // not restore them.
    EXPECT_EQ(target.FixedCols(), 1);
    EXPECT_EQ(target.FixedRows(), 1);
    EXPECT_EQ(target.ZaznaczKolor(), TCellEdi().ZaznaczKolor());
}

TEST(GridLayout2002, ReadsOnlyItsFields)
{
    const TCellEdi source = Styled();
    TMerinZapis w = TMerinZapis::Record();
    source.zapisz2002(w);
    const TCellEdi fresh;
    TCellEdi target;
    TMerinOdczyt r = Reader(w.TakeBytes(), 68);
    ASSERT_TRUE(target.ReadLayout(r));
    EXPECT_EQ(r.Remaining(), 0U);

    TFont expectedFont = source.Font();
    // The 2002 layout stores the font without its charset, so the read font keeps the target's
    // charset.
    expectedFont.Charset = fresh.Font().Charset; // not in this layout
    EXPECT_EQ(target.Font(), expectedFont);
    EXPECT_EQ(target.DefaultSzerIo(), 70);
    EXPECT_EQ(target.DefaultWysIo(), 18);
    EXPECT_EQ(target.InfoKolor(), 0x010101);
    EXPECT_EQ(target.OczkoKolor(), 0x030303);
    EXPECT_EQ(target.DefaultJust(), 2);
    EXPECT_EQ(Widths(target), Widths(source));
    EXPECT_EQ(Heights(target), Heights(source));

    // Everything from here on is absent from the 2002 layout and must keep a fresh grid's values.
    EXPECT_EQ(target.FontInfo(), fresh.FontInfo());
    EXPECT_EQ(target.FontKursor(), fresh.FontKursor());
    EXPECT_EQ(target.KursorKolor(), fresh.KursorKolor());
    EXPECT_EQ(target.EkstraKolorZmiana(), fresh.EkstraKolorZmiana());
    EXPECT_EQ(target.EkstraKolorHorGrad(), fresh.EkstraKolorHorGrad());
    EXPECT_EQ(target.DefaultJustVert(), fresh.DefaultJustVert());
    EXPECT_EQ(target.TurboMyszRuch(), fresh.TurboMyszRuch());
}

TEST(GridLayout, VersionByteChoosesTheLayout)
{
    const TCellEdi source = Styled();
    for (const auto& [version, layout] :
         std::vector<std::pair<std::int8_t, int>>{{60, 2002}, {68, 2002}, {69, 2004}, {72, 2004}, {73, 2005}}) {
        SCOPED_TRACE(static_cast<int>(version));
        TMerinZapis w = TMerinZapis::Record();
        if (layout == 2002)
            source.zapisz2002(w);
        else if (layout == 2004)
            source.zapisz2004(w);
        else
            source.zapisz2005(w);
        TCellEdi target;
        TMerinOdczyt r = Reader(w.TakeBytes(), version);
        EXPECT_TRUE(target.ReadLayout(r));
        EXPECT_EQ(r.Remaining(), 0U);
        EXPECT_EQ(Widths(target), Widths(source));
    }
}

TEST(GridLayout, RecordSetsTheColumnCountBeforeTheWindowDoes)
{
    // With Ilx 11 the record holds 12 columns, twice the 6 of a fresh target. The read must apply
    // the count before storing the widths, and Ilx must follow it.
    TCellEdi wide;
    wide.SetIlx(11);
    TCellEdi target;
    TMerinOdczyt r = Reader(Write2005(wide));
    ASSERT_TRUE(target.odczytaj2005(r));
    EXPECT_EQ(target.ColCount(), 12);
    EXPECT_EQ(target.Ilx(), 11);
}

TEST(GridLayout, RecordCutShortKeepsWhatItNoLongerReaches)
{
    const TCellEdi source = Styled();
    const Bytes full = Write2005(source);
    const TCellEdi fresh;

    TCellEdi empty;
    // An empty record fails at once and leaves the grid as constructed.
    TMerinOdczyt none = Reader({});
    EXPECT_FALSE(empty.odczytaj2005(none));
    EXPECT_EQ(empty.Font(), fresh.Font());

    // Cut inside the second font record: the grid's font is read, the rest kept.
    const std::size_t firstFont = 1 + 4 + 8 + 4 + 4 + 4 + 1;
    TCellEdi partFont;
    TMerinOdczyt r1 = Reader(Bytes(full.begin(), full.begin() + static_cast<long>(firstFont) + 6));
    EXPECT_FALSE(partFont.odczytaj2005(r1));
    EXPECT_EQ(partFont.Font(), source.Font());
    EXPECT_EQ(partFont.FontInfo().Name, fresh.FontInfo().Name);
    EXPECT_EQ(partFont.InfoKolor(), fresh.InfoKolor());

    // Cut after three column widths: the count and those widths are taken,
    // the fixed counts too, the rows are not reached.
    const std::size_t columns = full.size() - 4 * static_cast<std::size_t>(source.RowCount() + 1) -
                                4 * static_cast<std::size_t>(source.ColCount()) + 12;
    TCellEdi partCols;
    TMerinOdczyt r2 = Reader(Bytes(full.begin(), full.begin() + static_cast<long>(columns)));
    EXPECT_FALSE(partCols.odczytaj2005(r2));
    EXPECT_EQ(partCols.ColCount(), source.ColCount());
    EXPECT_EQ(partCols.ColWidth(0), 61);
    EXPECT_EQ(partCols.ColWidth(2), 70);
    EXPECT_EQ(partCols.ColWidth(3), 100) << "a column not reached keeps its width";
    EXPECT_EQ(partCols.ColWidth(7), 50) << "a new column not reached has the default width";
    EXPECT_EQ(partCols.FixedCols(), 2);
    EXPECT_EQ(partCols.RowCount(), fresh.RowCount());
    EXPECT_EQ(partCols.TurboMyszDragKolor(), 0x050505);
}

TEST(GridLayout, DamagedRecordsStopReading)
{
    const Bytes full = Write2005(Styled());
    const TCellEdi fresh;
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    };
    // This is the offset of the column count: the row block (count and 4 heights) and the column
    // block (count and 8 widths) are removed from the end.
    const std::size_t colCountAt = full.size() - 4 * (4 + 1) - 4 * (8 + 1); // 8 columns, 4 rows
    // A name length of 32 exceeds the 31 characters a font record keeps. MaxIl + 2 is one more
    // than the MaxIl + 1 columns that Ilx at MaxIl gives.
    for (const Case& c : {Case{"name too long", 1, 32}, Case{"negative name", 1, -1},
                          Case{"column count above the limit", colCountAt, TCellEdi::MaxIl + 2},
                          Case{"no columns", colCountAt, 0}}) {
        SCOPED_TRACE(c.what);
        Bytes bytes = full;
        PutInt32(bytes, c.offset, c.value);
        TCellEdi target;
        TMerinOdczyt r = Reader(bytes);
        EXPECT_FALSE(target.odczytaj2005(r));
        // Unlike a record that is merely cut short, a damaged column count also leaves the fixed
        // counts fresh, so they are applied only together with a valid count.
        EXPECT_EQ(target.ColCount(), fresh.ColCount());
        EXPECT_EQ(target.FixedCols(), fresh.FixedCols());
        EXPECT_GT(r.Remaining(), 0U) << "reading stopped at the damage";
    }

    Bytes oneColumn = full;
    // A count of 1 passes the checks. Ilx ends at 1 and the first width still reaches the header
    // column, but later fields are misaligned and the read fails.
    PutInt32(oneColumn, colCountAt, 1);
    TCellEdi target;
    TMerinOdczyt r = Reader(oneColumn);
    EXPECT_FALSE(target.odczytaj2005(r)) << "the rest no longer lines up";
    EXPECT_EQ(target.Ilx(), 1);
    EXPECT_EQ(target.SzerInfo(), 61);
}

TEST(FontRecord, LongFaceNamesAreCutToThePlatformLimit)
{
    TFont font;
    font.Name = std::string(40, 'N');
    font.Italic = true;
    TMerinZapis w = TMerinZapis::Record();
    zapisz_font(w, font);
    // The 40-character name is written as 31 characters, after a 4-byte length and before three
    // int32 fields and one byte.
    EXPECT_EQ(w.Bytes().size(), 4U + 31 + 4 + 4 + 4 + 1);

    TFont read;
    TMerinOdczyt r = Reader(w.TakeBytes());
    r.SetLenient(true);
    ASSERT_TRUE(odczytaj_font(r, read));
    EXPECT_EQ(read.Name, std::string(31, 'N'));
    EXPECT_TRUE(read.Italic);
    EXPECT_FALSE(read.Bold);

    // The record ends before the colour field, so odczytaj_font returns false.
    Bytes styles{0, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 5};
    TFont styled;
    styled.Italic = true;
    TMerinOdczyt s = Reader(styles);
    s.SetLenient(true);
    EXPECT_FALSE(odczytaj_font(s, styled)) << "cut before the colour";
    // The fields before the cut are already stored in styled, including Italic, whose preset true
    // is overwritten. The colour keeps TFont's default.
    EXPECT_EQ(styled.Name, "");
    EXPECT_EQ(styled.Size, 8);
    EXPECT_TRUE(styled.Bold);
    EXPECT_FALSE(styled.Italic);
    EXPECT_TRUE(styled.StrikeOut);
    EXPECT_EQ(styled.Color, TFont().Color);
}
