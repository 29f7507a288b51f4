#include <gtest/gtest.h>

#include "common/model_fixtures.h"
#include "core/model/fitting.h"

namespace gw {
namespace {

using test::documentOf;

TEST(LengthThroughPoint, FitExamples)
{
    // PI at 1000, elevation 100, grades +2 in and -2 out.
    const AlignmentDocument doc = documentOf({{1000, 100, 0}}, 2, -2);
    struct Case {
        double station, elevation, length;
    } cases[] = {
        {1000, 99, 200},
        {1050, 98.75, 200},
        {1000, 101, 0},  // above the PI: the length comes out 0
        {1100, 100, -1}, // no real root
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lengthThroughPoint(doc, 0, c.station, c.elevation), c.length, 1e-9)
            << c.station << " " << c.elevation;
}

TEST(LengthThroughPoint, EqualGradesHaveNoSolution)
{
    const AlignmentDocument doc = documentOf({{1000, 100, 0}}, 1, 1);
    EXPECT_EQ(lengthThroughPoint(doc, 0, 1000, 99), -1.0);
}

TEST(PiFromGrades, IntersectsTheNeighboursGradeLines)
{
    const AlignmentDocument doc = documentOf({{0, 100, 0}, {400, 0, 0}, {1000, 100, 0}});
    const StationElevation pi = piFromGrades(doc, 1, 2, -2);
    EXPECT_DOUBLE_EQ(pi.station, 500);
    EXPECT_DOUBLE_EQ(pi.elevation, 110);
}

TEST(RoundToFourDecimals, NearestMultipleBeyond32Bits)
{
    struct Case {
        double value, rounded;
    } cases[] = {
        {123.456789, 123.4568},
        {-123.456789, -123.4568},
        {0.00004, 0.0},
        {9999999.123456, 9999999.1235}, // 99999991235 needs more than 32 bits
        {-10000000.98766, -10000000.9877},
        {123456789012.34567, 123456789012.3457},
        {0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundToFourDecimals(c.value), c.rounded) << c.value;
}

} // namespace
} // namespace gw
