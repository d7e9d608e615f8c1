/*
 * Tests the small editor that the tables feed one key or click at a time. EditText edits a string
 * in place within a byte limit. EditNumber edits a double by click steps and typed digits, and
 * refuses any result outside its range. Both return whether they took the key, and EditText hands
 * a taken key back as 0. EditNumber keeps a typing buffer tied to one cell of one grid, so the
 * cells touched earlier on the same TMiniEdi decide whether typing continues the buffer or starts
 * from the value.
 */
#include "app/tables/mini_edi.h"
#include "grid/cell_edi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Key codes as the editor receives them. 8 and 13 are the ASCII codes of backspace and carriage
// return. 126 is the code of '~', which the table harness types for Delete.
constexpr std::uint16_t Backspace = 8;
constexpr std::uint16_t Enter = 13;
constexpr std::uint16_t Delete = 126;

// One EditText call: the text and key going in, the byte limit, and whether Enter may add a line
// break. Then the text expected after the call and whether the key was consumed.
struct TextCase {
    std::string before;
    std::uint16_t key;
    int limit;
    bool multiLine;
    std::string after;
    bool consumed;
};

TEST(MiniEdiText, KeysEditTheTextWithinItsLimit)
{
    // Delete empties the whole text, not one character. Backspace on empty text is still consumed.
    // Enter adds two bytes, so "ab" under limit 3 has room for only one of them and the key is
    // refused.
    const TextCase cases[] = {
        {"abc", 'd', 10, false, "abcd", true},
        {"abc", 'd', 3, false, "abc", false},        // full: not consumed
        {"abc", Backspace, 10, false, "ab", true},
        {"", Backspace, 10, false, "", true},
        {"abc", Delete, 10, false, "", true},
        {"ab", Enter, 10, true, "ab\r\n", true},
        {"ab", Enter, 3, true, "ab", false},        // needs room for both bytes
        {"ab", Enter, 10, false, "ab", false},      // single line
        {"ab", 0, 10, false, "ab", false},          // a click types nothing
        {"ab", '\xB3' & 0xFF, 10, false, "ab\xB3", true}, // a Polish letter
    };
    TMiniEdi edi;
    for (const TextCase& c : cases) {
        std::string text = c.before;
        std::uint16_t key = c.key;
        EXPECT_EQ(edi.EditText(text, key, c.limit, c.multiLine), c.consumed) << c.before << " key " << c.key;
        EXPECT_EQ(text, c.after) << c.before << " key " << c.key;
        // A consumed key comes back as 0. A refused one comes back unchanged, so the caller can
        // pass it on.
        EXPECT_EQ(key, c.consumed ? 0 : c.key);
    }
}

// One keystroke or click on the minutes cell: step 5, range 0 to 100.
bool Minutes(TMiniEdi& edi, const TCellEdi& grid, double& value, std::uint16_t key, int button = 0)
{
    // The arguments after the key are the mouse button (0 for a typed key), the step, the minimum,
    // the maximum and the decimal places. Last come the grid and the cell's column and row, which
    // name the cell that owns the typing buffer.
    return edi.EditNumber(value, key, button, 5, 0, 100, 0, &grid, 1, 0);
}

TEST(MiniEdiNumber, ClicksStepAndProposalsOutsideTheRangeAreRefused)
{
    TMiniEdi edi;
    TCellEdi grid;
    double value = 100;
    // Button 1 adds the step and button 2 subtracts it. 100 + 5 = 105 is above the maximum, so the
    // value stays 100 and the call returns false. 100 - 5 = 95 is accepted.
    EXPECT_FALSE(Minutes(edi, grid, value, 0, 1)) << "105 is out of range";
    EXPECT_EQ(value, 100);
    EXPECT_TRUE(Minutes(edi, grid, value, 0, 2));
    EXPECT_EQ(value, 95);
    value = 0;
    // 0 - 5 is below the minimum and is refused the same way.
    EXPECT_FALSE(Minutes(edi, grid, value, 0, 2));
    EXPECT_EQ(value, 0);

    std::uint16_t key = 0;
    double steps = 3;
    // A step of 2.7 is cut to 2, so button 1 on 3 gives 5.
    EXPECT_TRUE(edi.EditNumber(steps, key, 1, 2.7, 0, 10, 0, &grid, 0, 0)) << "the step is cut to a whole number";
    EXPECT_EQ(steps, 5);
}

TEST(MiniEdiNumber, DigitsTypedIntoACellBuildOneNumber)
{
    TMiniEdi edi;
    TCellEdi grid;
    double value = 10;
    std::uint16_t key = '5';
    // Typing starts from the cell's value 10, and '5' would make 105, which is above 100.
    EXPECT_FALSE(edi.EditNumber(value, key, 0, 5, 0, 100, 0, &grid, 1, 0)) << "105 is refused";
    EXPECT_EQ(key, '5') << "a refused key is not consumed";
    EXPECT_EQ(value, 10);
    // Backspace drops the last digit, so 10 becomes 1. The '5' that follows is appended and gives
    // 15.
    EXPECT_TRUE(Minutes(edi, grid, value, Backspace));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(Minutes(edi, grid, value, '5'));
    EXPECT_EQ(value, 15);

    // Delete clears the number to 0. The digits '2' and '5' then build 25.
    EXPECT_TRUE(Minutes(edi, grid, value, Delete));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(Minutes(edi, grid, value, '2'));
    EXPECT_TRUE(Minutes(edi, grid, value, '5'));
    EXPECT_EQ(value, 25);

    EXPECT_FALSE(Minutes(edi, grid, value, 'x')) << "letters are not numbers";
    EXPECT_FALSE(Minutes(edi, grid, value, ',')) << "no decimals: a comma is not consumed";
    EXPECT_EQ(value, 25);
}

TEST(MiniEdiNumber, AnotherCellStartsFromItsOwnValue)
{
    TMiniEdi edi;
    TCellEdi grid;
    TCellEdi other;
    double a = 1;
    // This leaves the typing buffer on column 1, row 0 of grid.
    ASSERT_TRUE(Minutes(edi, grid, a, '2'));
    EXPECT_EQ(a, 12);
    double b = 3;
    std::uint16_t key = '4';
    // Row 1 is a different cell, so typing restarts from b's value 3 and does not continue 12.
    ASSERT_TRUE(edi.EditNumber(b, key, 0, 5, 0, 100, 0, &grid, 1, 1));
    EXPECT_EQ(b, 34) << "another row";
    double c = 5;
    key = '6';
    ASSERT_TRUE(edi.EditNumber(c, key, 0, 5, 0, 100, 0, &other, 1, 1));
    EXPECT_EQ(c, 56) << "the same cell of another grid";
    double d = 1;
    // The last cell typed into belongs to other, so d's cell starts afresh: 1 then '2' gives 12.
    // Button 2 then takes 5 off and gives 7.
    ASSERT_TRUE(Minutes(edi, grid, d, '2'));
    ASSERT_TRUE(Minutes(edi, grid, d, 0, 2));
    EXPECT_EQ(d, 7);
    ASSERT_TRUE(Minutes(edi, grid, d, '3')) << "a click forgets the cell: typing starts again from 7";
    EXPECT_EQ(d, 73);
}

TEST(MiniEdiNumber, DecimalsRoundHalfUpAndTheBufferKeepsTheirNumber)
{
    TMiniEdi edi;
    TCellEdi grid;
    double value = 0;
    // The keys are typed in order: '3', a comma, '2', '5', with one decimal place allowed and a
    // range of 0 to 10.
    for (const std::uint16_t key : {std::uint16_t('3'), std::uint16_t(','), std::uint16_t('2'), std::uint16_t('5')}) {
        std::uint16_t k = key;
        ASSERT_TRUE(edi.EditNumber(value, k, 0, 1, 0, 10, 1, &grid, 0, 0)) << char(key);
    }
    EXPECT_DOUBLE_EQ(value, 3.3) << "3.25 rounds half up to one decimal";
    EXPECT_EQ(edi.Buffer(), "3.2") << "the typed text is cut to one decimal";
}

} // namespace
