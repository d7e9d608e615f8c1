#include "model/text.h"
#include "model/wektor.h"

#include <gtest/gtest.h>

TEST(TWektor, NextStopsAtTheEndUntilReset)
{
    TUCharWektor empty;
    std::uint8_t out = 7;
    EXPECT_FALSE(empty.Next(out));
    EXPECT_EQ(out, 7);

    TUCharWektor v{4, 5};
    ASSERT_TRUE(v.Next(out));
    EXPECT_EQ(out, 4);
    ASSERT_TRUE(v.Next(out));
    EXPECT_EQ(out, 5);
    EXPECT_FALSE(v.Next(out));
    EXPECT_FALSE(v.Next(out));
    v.ResetCursor();
    ASSERT_TRUE(v.Next(out));
    EXPECT_EQ(out, 4);
}
