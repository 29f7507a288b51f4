#include "tv/scroll_range.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(ScrollRange, ValueStaysWithinItsBounds)
{
    ScrollRange r;
    EXPECT_TRUE(r.setParams(50, 0, 24, 9, 1));
    EXPECT_EQ(r.value(), 24);
    EXPECT_FALSE(r.setValue(30));
    EXPECT_TRUE(r.setValue(-3));
    EXPECT_EQ(r.value(), 0);
    r.setParams(0, 0, -1, 9, 1); // an empty list
    EXPECT_EQ(r.max(), 0);
}

TEST(ScrollRange, ThumbAndValueMapOntoEachOther)
{
    // A bar of 10 cells: arrows at 0 and 9, track 1 to 8.
    ScrollRange r;
    r.setParams(0, 0, 24, 9, 1);
    EXPECT_EQ(r.thumbAt(10), 1);
    r.setValue(24);
    EXPECT_EQ(r.thumbAt(10), 8);
    r.setValue(12);
    EXPECT_EQ(r.thumbAt(10), 5);
    EXPECT_EQ(r.valueAt(1, 10), 0);
    EXPECT_EQ(r.valueAt(8, 10), 24);
    EXPECT_EQ(r.valueAt(0, 10), 0); // clamped to the track
    for (int cell = 1; cell <= 8; ++cell) {
        r.setValue(r.valueAt(cell, 10));
        EXPECT_EQ(r.thumbAt(10), cell) << "cell " << cell;
    }
    r.setParams(0, 0, 0, 1, 1);
    EXPECT_EQ(r.thumbAt(10), 1);
}

} // namespace
} // namespace tv
