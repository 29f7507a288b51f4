#include "tv/cluster_layout.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

const std::vector<std::string> speeds = {"20", "25", "30", "35", "40", "45",
                                         "50", "55", "60", "65", "70", "NA"};

TEST(ClusterLayout, TwelveSpeedsInABoxThreeHighMakeFourColumnsOfThree)
{
    ClusterLayout layout(speeds, 3);
    EXPECT_EQ(layout.columns(), 4);
    struct Case {
        int item, x, row;
    };
    for (auto c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 8, 0}, Case{7, 16, 1}, Case{11, 24, 2}}) {
        EXPECT_EQ(layout.x(c.item), c.x) << "item " << c.item;
        EXPECT_EQ(layout.row(c.item), c.row) << "item " << c.item;
    }
}

TEST(ClusterLayout, ColumnsAreAsWideAsTheirWidestItem)
{
    // The six report options in a box three high: two columns, tildes not counted.
    ClusterLayout layout({"PC, PI and PT", "Max. and Min.", "Listed Range", "Indiv. Points",
                          "Curve Data", "Force Even ~S~ta."},
                         3);
    EXPECT_EQ(layout.columns(), 2);
    EXPECT_EQ(layout.x(3), 5 + 13 + 1);
    // Four items in a box four high: one column.
    EXPECT_EQ(ClusterLayout({"Lpt~1~", "Lpt~2~", "Lpt~3~", "~F~ile"}, 4).columns(), 1);
}

TEST(ClusterLayout, ItemAtACell)
{
    ClusterLayout layout(speeds, 3);
    struct Case {
        int x, y, item;
    };
    for (auto c : {Case{0, 0, 0}, Case{7, 2, 2}, Case{8, 0, 3}, Case{30, 2, 11}, Case{32, 0, -1},
                   Case{0, 3, -1}, Case{-1, 0, -1}}) {
        EXPECT_EQ(layout.itemAt(c.x, c.y), c.item) << c.x << "," << c.y;
    }
    // The last column is not full: its empty rows hold no item.
    EXPECT_EQ(ClusterLayout({"a", "b", "c", "d"}, 3).itemAt(7, 1), -1);
}

TEST(ClusterLayout, ArrowMovesWrap)
{
    ClusterLayout layout(speeds, 3);
    EXPECT_EQ(layout.down(11), 0);
    EXPECT_EQ(layout.up(0), 11);
    EXPECT_EQ(layout.right(1), 4);
    EXPECT_EQ(layout.right(10), 2); // last column, row 1: first column, row 2
    EXPECT_EQ(layout.right(11), 0); // last column, last row: back to the first item
    EXPECT_EQ(layout.left(4), 1);
    EXPECT_EQ(layout.left(1), 9); // first column, row 1: last column, row 0

    ClusterLayout ragged({"a", "b", "c", "d"}, 3); // second column holds only "d"
    EXPECT_EQ(ragged.right(1), 2);
    EXPECT_EQ(ragged.left(1), 3);
    EXPECT_EQ(ragged.left(2), 1);
}

} // namespace
} // namespace tv
