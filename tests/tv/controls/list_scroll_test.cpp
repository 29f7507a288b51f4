#include "tv/list_scroll.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

ListScroll listOf(int count, int rows)
{
    ListScroll s;
    s.setPageRows(rows);
    s.setCount(count);
    return s;
}

TEST(ListScroll, MovesKeepTheFocusOnThePage)
{
    auto s = listOf(25, 10);
    for (int i = 0; i < 10; ++i)
        s.down();
    EXPECT_EQ(s.focused(), 10);
    EXPECT_EQ(s.top(), 1);
    s.pageDown();
    EXPECT_EQ(s.focused(), 20);
    EXPECT_EQ(s.top(), 11);
    s.pageDown();
    EXPECT_EQ(s.focused(), 24);
    EXPECT_EQ(s.top(), 15);
    s.pageTop();
    EXPECT_EQ(s.focused(), 15);
    s.pageBottom();
    EXPECT_EQ(s.focused(), 24);
    s.pageUp();
    s.pageUp();
    EXPECT_EQ(s.focused(), 4);
    EXPECT_EQ(s.top(), 4);
    s.up();
    EXPECT_EQ(s.top(), 3);
    s.first();
    EXPECT_EQ(s.focused(), 0);
    s.up();
    EXPECT_EQ(s.focused(), 0);
    s.last();
    EXPECT_EQ(s.focused(), 24);
}

TEST(ListScroll, ShrinkingMovesTheFocusToTheNewLastRow)
{
    auto s = listOf(25, 10);
    s.last();
    s.setCount(24);
    EXPECT_EQ(s.focused(), 23);
    EXPECT_EQ(s.top(), 14);
    s.setCount(3); // no blank rows below the end while rows are hidden above
    EXPECT_EQ(s.focused(), 2);
    EXPECT_EQ(s.top(), 0);
    s.setCount(0);
    EXPECT_EQ(s.focused(), 0);
    s.down();
    EXPECT_EQ(s.focused(), 0);
}

TEST(ListScroll, GrowingKeepsTheFocusedRowNumber)
{
    auto s = listOf(5, 10);
    s.focus(3);
    s.setCount(6);
    EXPECT_EQ(s.focused(), 3);
    EXPECT_EQ(s.top(), 0);
}

} // namespace
} // namespace tv
