/*
 * Checks number formatting, padding, trimming, word extraction and capitals. Most of the work is
 * on realToText, first with fixed cases and then against the C library's own conversion for huge
 * values, many places and exact ties. The text functions share two rules: a width is a minimum
 * that never cuts, and word numbers and positions count from 1, with 0 for not found.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/support/text_util.h"

namespace gw {
namespace {

struct RealCase {
    double value;
    int width, places;
    const char* text;
};

TEST(RealToText, RoundsAndRightAligns)
{
    // Width 0 means no padding. Rounding can lengthen the whole part: 999.96 at one place carries
    // to 1000.0.
    const RealCase cases[] = {
        {1.5, 0, 2, "1.50"},
        {3.14159, 8, 3, "   3.142"},
        {-2.46, 6, 1, "  -2.5"},
        {12345.678, 3, 1, "12345.7"}, // a narrow width never cuts
        {0.6, 0, 0, "1"},
        {-0.6, 4, 0, "  -1"},
        {999.96, 0, 1, "1000.0"},
        {100.0, 10, 4, "  100.0000"},
        {1e-300, 0, 3, "0.000"},
        // Negative values that round to zero read as zero.
        {-0.001, 0, 2, "0.00"},
        {-0.0, 5, 1, "  0.0"},
        {-1e-300, 0, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(realToText(c.value, c.width, c.places), c.text)
            << c.value << " width " << c.width << " places " << c.places;
}

// The C library's conversion, which is exact on this system.
std::string printfFixed(double value, int places)
{
    // The longest text has a sign, 309 digits, a point and 255 places, 566 characters in all, so
    // 700 leave room for the closing NUL. The mask keeps places within 255, on which this size
    // depends.
    std::vector<char> text(700);
    int size = std::snprintf(text.data(), text.size(), "%.*f", places & 0xFF, value);
    return std::string(text.data(), static_cast<std::size_t>(size));
}

// The whole decimal expansion is written, even for the largest values and 255 places.
TEST(RealToText, ExactForEveryMagnitude)
{
    const double values[] = {1e-300, 1.0 / 3.0, 0.1, 123.456, 1e15, 1e300, DBL_MAX};
    for (double magnitude : values)
        for (double value : {magnitude, -magnitude})
            for (int places : {1, 3, 17, 255}) {
                std::string expected = printfFixed(value, places);
                // Minus zero is the one place where we differ (tested above).
                if (expected.find_first_not_of("-0.") == std::string::npos) continue;
                EXPECT_EQ(realToText(value, 0, places), expected) << value << " places " << places;
            }
    std::string huge = realToText(-DBL_MAX, 0, 255);
    EXPECT_EQ(huge.size(), 1u + 309u + 1u + 255u);
    // Reading the text back must give the very same double, which shows that no digit was lost.
    EXPECT_EQ(std::strtod(huge.c_str(), nullptr), -DBL_MAX);
    EXPECT_EQ(realToText(1e300, 0, 0).size(), 301u);
    EXPECT_EQ(realToText(1.0, 600, 2).size(), 600u);
}

// Values of every size and exact halves between two results (which go to the even digit),
// at the few places a listing shows, against the C library.
TEST(RealToText, RoundsExactlyAtFewPlaces)
{
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> magnitude(-12, 17);
    // Ties go to the even digit: 0.5 gives 0, while 1.5 and 2.5 both give 2, and 0.125 at two
    // places gives 0.12. The large values lie around 2^52, from where doubles have no fraction,
    // and 2^53, where the odd number written here is itself rounded to 9007199254740992.
    std::vector<double> values = {0.0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  0.125,
                                  0.375,
                                  1.03125,
                                  4503599627370495.5,
                                  4503599627370496.0,
                                  1e15 + 0.5,
                                  9007199254740993.0};
    for (int k = 0; k < 20000; ++k) {
        values.push_back(std::pow(10.0, magnitude(random)));
        // Dividing by 1024 is exact in binary and needs at most ten decimals, so such values hit
        // true ties at fewer places and are written in full at ten.
        values.push_back(static_cast<double>(random() % 1000000) / 1024); // halves and quarters
    }
    for (double v : values)
        for (double value : {v, -v})
            for (int places = 0; places <= 10; ++places) {
                const std::string expected = printfFixed(value, places);
                // This skips each result made of zeros alone, positive ones too; those are covered
                // by the fixed cases.
                if (expected.find_first_not_of("-0.") == std::string::npos) continue;
                // Stopping at the first difference keeps one mistake from filling the log with
                // some of the roughly 880000 comparisons.
                ASSERT_EQ(realToText(value, 0, places), expected) << value << " places " << places;
            }
}

TEST(RealToText, NotANumberAndInfinityArePadded)
{
    // The number of places has no meaning here, but the width still applies.
    EXPECT_EQ(realToText(std::strtod("nan", nullptr), 5, 2), "  nan");
    EXPECT_EQ(realToText(-HUGE_VAL, 6, 2), "  -inf");
}

TEST(LongToText, FullRange)
{
    EXPECT_EQ(longToText(0), "0");
    EXPECT_EQ(longToText(-7), "-7");
    EXPECT_EQ(longToText(2147483647), "2147483647");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus is
    // applied.
    EXPECT_EQ(longToText(-2147483647 - 1), "-2147483648");
}

TEST(Padding, NeverShortensAndFillsToWidth)
{
    EXPECT_EQ(padRight("ab", 5), "ab   ");
    EXPECT_EQ(padLeft("ab", 5), "   ab");
    EXPECT_EQ(padRightWith("ab", '.', 4), "ab..");
    EXPECT_EQ(padLeftWith("7", '0', 3), "007");
    EXPECT_EQ(padRight("abcdef", 3), "abcdef");
    EXPECT_EQ(padLeft("abcdef", 3), "abcdef");
    EXPECT_EQ(padLeft("", 0), "");
    EXPECT_EQ(charString('-', 3), "---");
    EXPECT_EQ(charString('-', 0), "");
}

// Control characters such as code 1 are trimmed like blanks. Codes above 127 are negative where
// char is signed, so a plain signed comparison with the blank would wrongly trim them.
TEST(Trim, BlanksAndControlCharacters)
{
    EXPECT_EQ(trimLeading("\t  a b \r\n"), "a b \r\n");
    EXPECT_EQ(trimBoth("\t  a b \r\n"), "a b");
    EXPECT_EQ(trimBoth(" \t\r\n\x01 "), "");
    EXPECT_EQ(trimBoth(""), "");
    // Characters above 127 are not blanks.
    EXPECT_EQ(trimBoth("\x82x\x82"), "\x82x\x82");
}

struct WordCase {
    int n;
    const char* text;
    // In "  12.5, 100.0  x" the words start at 3, 9 and 16; the comma and blank between the first
    // two count as one gap, not as an empty word.
    std::size_t position;
    const char* word;
};

TEST(Words, PositionAndExtraction)
{
    const CharSet delimiters = charSetOf(" ,");
    const WordCase cases[] = {
        {1, "  12.5, 100.0  x", 3, "12.5"},
        {2, "  12.5, 100.0  x", 9, "100.0"},
        {3, "  12.5, 100.0  x", 16, "x"},
        {4, "  12.5, 100.0  x", 0, ""},
        {0, "a b", 0, ""},
        {3, "a b", 0, ""},
        {1, "", 0, ""},
        {1, " , ", 0, ""},
        {1, "word", 1, "word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " of '" + c.text + "'");
        EXPECT_EQ(wordPosition(c.n, c.text, delimiters), c.position);
        EXPECT_EQ(extractWord(c.n, c.text, delimiters), c.word);
    }
}

TEST(Words, DelimitersCanBeAnyCode)
{
    // The literal is split because "\xffc" would be read as a single escape, and the length 5
    // keeps the NUL inside the text.
    const std::string text("a\0b\xff"
                           "c",
                           5);
    CharSet delimiters = charSetOf(std::string_view("\0\xff", 2));
    EXPECT_EQ(extractWord(2, text, delimiters), "b");
    EXPECT_EQ(extractWord(3, text, delimiters), "c");
}

TEST(CountryUpCase, PlainAndAccentedLetters)
{
    // Some accented letters have a capital code of their own, as 0x81 gives 0x9A; others fall back
    // to the plain letter, as 0x82 gives E. Codes without a capital come back unchanged.
    const std::pair<unsigned char, unsigned char> cases[] = {
        {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'{', '{'},   {'1', '1'},   {0x80, 0x80},
        {0x81, 0x9A}, {0x82, 'E'},  {0x84, 0x8E}, {0x87, 0x80}, {0x91, 0x92}, {0x94, 0x99},
        {0xA0, 'A'},  {0xA4, 0xA5}, {0xA5, 0xA5}, {0xA6, 0xA6}, {0xFF, 0xFF},
    };
    // The result is cast back to unsigned char because a code above 127 would be negative in a
    // signed char and never equal the expected value.
    for (auto [from, to] : cases)
        EXPECT_EQ(static_cast<unsigned char>(countryUpCase(static_cast<char>(from))), to)
            << std::hex << int(from);
}

} // namespace
} // namespace gw
