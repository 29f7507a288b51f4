#include <gtest/gtest.h>

#include "tv/filter_validator.h"
#include "tv/range_validator.h"

namespace tv {
namespace {

TEST(RangeValidator, MinusSignOnlyWhenTheLowerBoundIsNegative)
{
    RangeValidator positive(0, 999);
    EXPECT_TRUE(positive.isValidInput("+12"));
    EXPECT_FALSE(positive.isValidInput("-1"));
    EXPECT_FALSE(positive.isValidInput("1 "));
    EXPECT_FALSE(positive.isValidInput("1.5"));
    RangeValidator negative(-5, 5);
    EXPECT_TRUE(negative.isValidInput("-1"));
}

TEST(RangeValidator, AcceptsWholeNumbersWithinTheBounds)
{
    RangeValidator v(-10, 999);
    struct Case {
        const char* text;
        bool valid;
    };
    for (auto c : {Case{"0", true}, Case{"999", true}, Case{"+999", true}, Case{"-10", true},
                   Case{"1000", false}, Case{"-11", false}, Case{"", false}, Case{"-", false},
                   Case{"+", false}, Case{"1-2", false}, Case{"--1", false}, Case{"+-1", false},
                   Case{"99999999999999999999999", false}}) {
        EXPECT_EQ(v.isValid(c.text), c.valid) << '"' << c.text << '"';
    }
    EXPECT_EQ(v.errorText(), "Value not in the range -10 to 999");
}

TEST(FilterValidator, EveryCharacterMustBeInTheSet)
{
    FilterValidator v("ABC");
    EXPECT_TRUE(v.isValid("CAB"));
    EXPECT_TRUE(v.isValid(""));
    EXPECT_FALSE(v.isValidInput("CAd"));
}

} // namespace
} // namespace tv
