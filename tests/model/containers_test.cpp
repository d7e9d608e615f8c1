/*
 * Exercises the model's small helpers, each test building its values directly with no shared
 * state. The helpers covered are the byte and int vectors with their read cursor, the
 * two-dimensional byte table, the number parser with clamping, rounding, Polish plural forms,
 * Polish upper-casing, and the CP1250 conversions to and from UTF-8 and wide strings.
 */
#include "model/cp1250.h"
#include "model/tablica.h"
#include "model/text.h"
#include "model/wektor.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TWektor, NextStopsAtTheEndUntilReset)
{
    TUCharWektor empty;
    // out starts at 7 so the check below can show that a failed Next leaves its target untouched.
    std::uint8_t out = 7;
    EXPECT_FALSE(empty.Next(out));
    EXPECT_EQ(out, 7);

    TUCharWektor v{4, 5};
    ASSERT_TRUE(v.Next(out));
    EXPECT_EQ(out, 4);
    ASSERT_TRUE(v.Next(out));
    EXPECT_EQ(out, 5);
    // Once the cursor has passed the end, every further Next keeps failing. Only ResetCursor
    // brings it back to the first element.
    EXPECT_FALSE(v.Next(out));
    EXPECT_FALSE(v.Next(out));
    v.ResetCursor();
    ASSERT_TRUE(v.Next(out));
    EXPECT_EQ(out, 4);
}

TEST(TWektor, RemoveLastRemovesTheLastOccurrenceOnly)
{
    TUCharWektor v{3, 1, 3};
    // Only the later of the two 3s goes, so {3, 1, 3} becomes {3, 1}. Removing a value that is
    // absent, such as 9, leaves the vector as it was.
    v.RemoveLast(3);
    EXPECT_EQ(v, (TUCharWektor{3, 1}));
    v.RemoveLast(9);
    EXPECT_EQ(v, (TUCharWektor{3, 1}));
}

TEST(TWektor, ResizeAndFill)
{
    TIntWektor v{1, 2, 3};
    // Resize keeps the existing elements and pads with zeros. Fill(2, 7) then replaces the whole
    // content with two 7s rather than writing over the first two.
    v.Resize(5);
    EXPECT_EQ(v, (TIntWektor{1, 2, 3, 0, 0}));
    v.Fill(2, 7);
    EXPECT_EQ(v, (TIntWektor{7, 7}));
}

TEST(TTablica, ResizeKeepsCellsAndZeroesNewOnes)
{
    TUCharTablica t;
    t.Resize(2, 3);
    t.Set(1, 1, 9);
    // Per the size checks, the first Resize argument is the row length and the second the row
    // count. Resize(3, 2) gives 2 rows of 3 cells: cell (1, 1) keeps its 9 and the new cell (1, 2)
    // reads 0.
    t.Resize(3, 2);
    EXPECT_EQ(t.RowCount(), 2u);
    EXPECT_EQ(t.Row(1).Size(), 3u);
    EXPECT_EQ(t.Get(1, 1), 9);
    EXPECT_EQ(t.Get(1, 2), 0);
    t.Resize(0, 0);
    EXPECT_EQ(t.RowCount(), 0u);
}

TEST(NumberText, CleansAndClamps)
{
    struct Case {
        const char* text;
        const char* kept;
        int min, max, value;
    };
    // The parser keeps digits, a leading minus and a decimal point (a comma becomes a point) and
    // drops the rest. A minus after the start is dropped, so "1-2" keeps "12". Empty text clamps
    // to the minimum, a fraction is truncated, and an overlong number clamps to the maximum.
    const std::vector<Case> cases = {
        {"-1,5 min", "-1.5", 0, 100, 0},
        {"1-2", "12", 0, 100, 12},
        {"abc", "", 0, 100, 0},
        {"abc", "", 5, 100, 5},
        {"12.5", "12.5", 0, 100, 12},
        {"250", "250", 0, 200, 200},
        {"-7", "-7", -10, 10, -7},
        {"99999999999999999999", "99999999999999999999", 0, 100, 100},
    };
    for (const Case& c : cases) {
        NumberText n(c.text);
        EXPECT_EQ(n.Text(), c.kept) << c.text;
        EXPECT_EQ(n.ClampedValue(c.min, c.max), c.value) << c.text;
        // Value is read after ClampedValue and matches the clamped result, so the object remembers
        // the last clamp.
        EXPECT_EQ(n.Value(), c.value) << c.text;
    }
    // The kept text is capped at 99 characters.
    EXPECT_EQ(NumberText(std::string(150, '1')).Text().size(), 99u);
}

TEST(TextHelpers, RoundingAndTruncation)
{
    EXPECT_DOUBLE_EQ(RoundTo(2.345, 2), 2.35);
    // -2.5 rounds to -2, so RoundTo takes halves toward positive infinity, while TruncateToInt
    // drops the fraction toward zero on both signs.
    EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -2);
    EXPECT_EQ(TruncateToInt(-2.7), -2);
    EXPECT_EQ(TruncateToInt(2.7), 2);
}

TEST(TextHelpers, YesNoIsExact)
{
    // Only the exact upper-case words match. A lower-case word or a leading space gives 255, not a
    // yes or no.
    EXPECT_EQ(TInterpretString(L"TAK").YesNo(), 1);
    EXPECT_EQ(TInterpretString(L"NIE").YesNo(), 0);
    EXPECT_EQ(TInterpretString(L"tak").YesNo(), 255);
    EXPECT_EQ(TInterpretString(L" TAK").YesNo(), 255);
}

TEST(TextHelpers, PolishPluralForms)
{
    // The three forms are the singular, the form for 2 to 4, and the form for many. Only exactly 1
    // takes the singular (21 does not), 12 to 14 take the many form, 22 and 122 the 2 to 4 form,
    // and the sign is ignored, as -2 shows.
    constexpr PolishNoun moment{"moment", "momenty", "momentów"};
    const std::pair<long long, const char*> cases[] = {
        {0, "0 momentów"}, {1, "1 moment"}, {2, "2 momenty"}, {4, "4 momenty"}, {5, "5 momentów"},
        {11, "11 momentów"}, {12, "12 momentów"}, {14, "14 momentów"}, {21, "21 momentów"}, {22, "22 momenty"},
        {44, "44 momenty"}, {101, "101 momentów"}, {112, "112 momentów"}, {122, "122 momenty"}, {-2, "-2 momenty"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(Counted(n, moment), text) << n;
}

TEST(TextHelpers, ToUpperPolishMapsThePolishLetters)
{
    // Both strings are converted to CP1250 so that each letter is one byte and lower[i] pairs with
    // upper[i].
    const std::string lower = Utf8ToCp1250("ąćęłńóśźżabcz");
    const std::string upper = Utf8ToCp1250("ĄĆĘŁŃÓŚŹŻABCZ");
    ASSERT_EQ(lower.size(), upper.size());
    for (std::size_t i = 0; i < lower.size(); ++i)
        EXPECT_EQ(ToUpperPolish(lower[i]), upper[i]) << i;
    EXPECT_EQ(ToUpperPolish('1'), '1');
    EXPECT_EQ(ToUpperPolish(static_cast<char>(0xE4)), static_cast<char>(0xE4)); // ä has no rule
}

TEST(Cp1250, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // Every byte value from 0 to 255 must convert to UTF-8 and to wide text and come back
    // unchanged.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
    EXPECT_EQ(WideToCp1250(Cp1250ToWide(all)), all);
    EXPECT_EQ(Cp1250ToUtf8("Pi\xB9tek \x8Croda \x80"), "Piątek Środa €");
}

TEST(Cp1250, UnknownAndMalformedInputBecomesQuestionMarks)
{
    // Each character with no CP1250 byte, and each invalid or cut UTF-8 sequence, becomes one '?'.
    // The lone lead byte after 'a' gives a single '?'.
    EXPECT_EQ(Utf8ToCp1250("日本"), "??");
    EXPECT_EQ(Utf8ToCp1250(std::string("a\xC3")), "a?");
    EXPECT_EQ(Utf8ToCp1250(std::string("\xFF\xFE")), "??");
}

TEST(DecimalText, DecimalCommaAndHalvesAwayFromZero)
{
    // Output uses a decimal comma and rounds halves away from zero: 0.25 gives 0,3 and -0.25 gives
    // -0,3. With zero places no separator is printed, and 0.0 still shows its decimal.
    EXPECT_EQ(DecimalText(12.5, 1), "12,5");
    EXPECT_EQ(DecimalText(0.25, 1), "0,3");
    EXPECT_EQ(DecimalText(-0.25, 1), "-0,3");
    EXPECT_EQ(DecimalText(71720.0, 0), "71720");
    EXPECT_EQ(DecimalText(0.0, 1), "0,0");
}
