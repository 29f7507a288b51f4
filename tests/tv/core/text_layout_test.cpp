#include "tv/text_layout.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Lines = std::vector<TextLine>;

TEST(TextLayout, CarriageReturnsBreakAndCode3Centres)
{
    EXPECT_EQ(layoutText("The entered value must be \r>= 0.0\rand < 100000.0.", 35),
              (Lines{{0, "The entered value must be "}, {0, ">= 0.0"}, {0, "and < 100000.0."}}));
    EXPECT_EQ(layoutText("\r\x03The entered value must be 5.0.", 36),
              (Lines{{0, ""}, {3, "The entered value must be 5.0."}}));
    EXPECT_EQ(layoutText("\x03Gradewise\r\n\x03 Version 1.20", 38),
              (Lines{{14, "Gradewise"}, {12, " Version 1.20"}}));
    EXPECT_EQ(layoutText("a\r", 10), (Lines{{0, "a"}}));
}

TEST(TextLayout, WordsWrapAtTheWidth)
{
    EXPECT_EQ(layoutText("Are you sure you want to DELETE the curve?", 20),
              (Lines{{0, "Are you sure you"}, {0, "want to DELETE the"}, {0, "curve?"}}));
    // A centred paragraph is centred on every wrapped line.
    EXPECT_EQ(layoutText("\x03one two three", 9), (Lines{{1, "one two"}, {2, "three"}}));
    // A word wider than the view is cut.
    EXPECT_EQ(layoutText("abcdefghij kl", 4),
              (Lines{{0, "abcd"}, {0, "efgh"}, {0, "ij"}, {0, "kl"}}));
}

} // namespace
} // namespace tv
