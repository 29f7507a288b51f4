#include <gtest/gtest.h>

#include "tv/calculator_engine.h"

namespace tv {
namespace {

std::string after(std::string_view keys)
{
    CalculatorEngine c;
    for (const char k : keys)
        c.press(k);
    return c.display();
}

TEST(CalculatorEngine, KeySequences)
{
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"", "0"},
        {"007", "7"},
        {"1.5.2", "1.52"},
        {".5", "0.5"},
        {"12+30=", "42"},
        {"2+3*4=", "20"}, // left to right
        {"9-*3=", "27"},  // the second operator replaces the first
        {"10/4=", "2.5"},
        {"5=+1=", "6"}, // a result goes on into the next operation
        {"3+=", "3"},   // '=' replaces the '+' pressed before it
        {"7_", "-7"},
        {"7__", "7"},
        {"0_", "0"},
        {"5_*2=", "-10"},
        {"123\b", "12"},
        {"1\b\b", "0"},
        {"4*5=\b", "20"}, // a result is not edited
        {"200+5%", "10"}, // 5 percent of 200
        {"200+5%=", "210"},
        {"50*10%=", "5"},
        {"1/3=", "0.333333333333333"},
        {"0.1+0.2=", "0.3"},
        {"12+3C", "0"},
        {"12+3C4=", "4"},
        {"1234567890123456789", "123456789012345"},
        {"8/0=", "Error"},
        {"8/0=5+1=", "Error"}, // only Clear leaves the error
        {"8/0=C2+2=", "4"},
        {"99999999*99999999=*99999999=*99999999=*99999999=*99999999=", "9.9999994e+47"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(after(c.keys), c.display) << c.keys;
}

TEST(CalculatorEngine, UnknownKeysAreRefused)
{
    CalculatorEngine c;
    EXPECT_FALSE(c.press('x'));
    EXPECT_TRUE(c.press('\r'));
    EXPECT_TRUE(c.press('c'));
    EXPECT_FALSE(c.hasError());
    c.press('1');
    c.press('/');
    c.press('0');
    c.press('\r');
    EXPECT_TRUE(c.hasError());
}

} // namespace
} // namespace tv
