/*
 * Tests the pure rules behind the colour picker, the button and the folding panel. They cover
 * which colour lies at a point of the picker's strip, how the strip width is cut, which colours a
 * button paints, where its caption goes, and where a panel's handle sits in each state.
 */
#include "widgets/apanel_rules.h"
#include "widgets/kolor_rules.h"
#include "widgets/przycisk_rules.h"

#include <gtest/gtest.h>

TEST(KolorRules, ColoursOfA98By40ClientArea)
{
    struct Case {
        int x, y;
        TColor expected;
    };
    // The strip is 7 bands of 14 pixels. In the top half a band's own channels rise from 20 by y ×
    // 215 / 20 while the others stay at 20. In the bottom half the others rise the same way from y
    // = 20, so y = 39 gives 20 + 19 × 215 / 20 = 224.
    const Case cases[] = {
        {0, 0, MakeColor(20, 20, 20)}, // dark red at the top
        {0, 19, MakeColor(224, 20, 20)}, // 19 × 215 / 20 + 20
        {0, 20, MakeColor(235, 20, 20)}, // full colour at mid-height
        {0, 39, MakeColor(235, 224, 224)}, // nearly white at the bottom
        {14, 20, MakeColor(235, 20, 235)}, // magenta
        {28, 20, MakeColor(235, 235, 20)}, // yellow
        {42, 20, MakeColor(235, 235, 235)}, // grey
        {56, 20, MakeColor(20, 235, 20)}, // green
        {70, 20, MakeColor(20, 235, 235)}, // cyan
        {97, 10, MakeColor(20, 20, 127)}, // blue: 10 × 215 / 20 + 20
    };
    for (const Case& c : cases)
        EXPECT_EQ(KolorAt(c.x, c.y, 98, 40), c.expected) << c.x << "," << c.y;
    // The band is x / 14: 97 falls in band 6, 13 in band 0 and 14 in band 1.
    EXPECT_EQ(KolorFamily(97, 98), 6);
    EXPECT_EQ(KolorFamily(13, 98), 0);
    EXPECT_EQ(KolorFamily(14, 98), 1);
}

TEST(KolorRules, OutsideTheStripOrTooSmallIsBlackNotACrash)
{
    // x = 98 would be band 7, past the last one. A negative x, a zero width or a height of 1 also
    // give black, and a zero width gives band -1.
    EXPECT_EQ(KolorAt(98, 10, 98, 40), clBlack); // family 7
    EXPECT_EQ(KolorAt(-20, 10, 98, 40), clBlack);
    EXPECT_EQ(KolorAt(0, 0, 0, 40), clBlack);
    EXPECT_EQ(KolorAt(0, 0, 98, 1), clBlack);
    EXPECT_EQ(KolorFamily(3, 0), -1);
}

TEST(KolorRules, ClientWidthIsCutToAMultipleOfSeven)
{
    // The width is cut down to the nearest multiple of 7, so a width under 7 leaves nothing; the
    // band width is the cut width over 7, 98 / 7 = 14.
    EXPECT_EQ(CutToSevenths(100), 98);
    EXPECT_EQ(CutToSevenths(98), 98);
    EXPECT_EQ(CutToSevenths(6), 0);
    EXPECT_EQ(KolorBandWidth(100), 14);
}

TEST(PrzyciskRules, DisabledButtonKeepsTheNormalColoursWhileHot)
{
    const PrzyciskColors normal{0xFFFFFF, 0xFFFF00};
    const PrzyciskColors hover{0x808080, 0xFF0000};
    // The first flag is enabled and the second hot: only both together give the hover colours.
    EXPECT_EQ(PrzyciskColorsFor(true, false, normal, hover), normal);
    EXPECT_EQ(PrzyciskColorsFor(true, true, normal, hover), hover);
    EXPECT_EQ(PrzyciskColorsFor(false, true, normal, hover), normal);
    // The caption is centred and rounded down: (75 - 30) / 2 = 22 and (25 - 13) / 2 = 6.
    EXPECT_EQ(CaptionOrigin(75, 25, TSize{30, 13}), (TPoint{22, 6}));
    // A point exactly at the width and height still counts as inside; only a point beyond them, or
    // below zero, is outside.
    EXPECT_FALSE(OutsideButton(75, 25, 75, 25));
    EXPECT_TRUE(OutsideButton(-1, 10, 75, 25));
}

TEST(APanelRules, HandlePositionInEveryState)
{
    struct Case {
        bool far, vertical, folded;
        TPoint expected;
    };
    // A 200 × 100 panel, handle 8 at margin 5.
    const Case cases[] = {
        {false, false, false, {5, 87}},  {true, false, false, {187, 87}},
        {false, true, false, {187, 5}},  {true, true, false, {187, 87}},
        {false, true, true, {5, 5}},     {true, true, true, {5, 87}},
        {false, false, true, {5, 5}},    {true, false, true, {187, 5}},
    };
    // Unfolded, the handle sits on the bottom edge of a horizontal panel or the right edge of a
    // vertical one, at the start or, when far, at the end (200 - 5 - 8 = 187, 100 - 5 - 8 = 87).
    // Folded, it moves to the top or left edge.
    for (const Case& c : cases)
        EXPECT_EQ(HandlePosition(200, 100, 8, 5, c.far, c.vertical, c.folded), c.expected)
            << c.far << c.vertical << c.folded;
    // A folded panel is the handle plus a margin on each side: 8 + 2 × 5 = 18.
    EXPECT_EQ(FoldedExtent(8, 5), 18);
    EXPECT_TRUE(OnHandle(13, 13, TPoint{5, 5}, 8)); // edges count
    EXPECT_FALSE(OnHandle(14, 13, TPoint{5, 5}, 8));
    EXPECT_TRUE(IsVertical(alLeft));
    EXPECT_FALSE(IsVertical(alTop));
}
