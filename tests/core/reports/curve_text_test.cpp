#include <gtest/gtest.h>

#include "core/model/curve_text.h"
#include "core/reports/curve_lines.h"

namespace gw {
namespace {

AlignmentDocument singlePi(double beginGrade, double endGrade, PiRecord pi,
                           CodeCriterion criterion = ccAashtoSightDistance)
{
    AlignmentDocument doc;
    doc.addPi(pi);
    doc.setEndGrades({beginGrade, endGrade});
    doc.setCodeCriterion(criterion);
    return doc;
}

using Lines = std::array<std::string, 9>;

TEST(CurveText, CrestWithHighPoint)
{
    auto doc = singlePi(2.0, -1.0, {100.0, 50.0, 40.0, 6});
    EXPECT_EQ(curveInfoLines(doc, 0),
              (Lines{"Curve 1:   Warning: Curve length is inadequate.",
                     "PI Station   =      100.0000     K       =     13.3333",
                     "PI Elevation =       50.0000     Lrequ   =    330.0000",
                     "Curve Length =       40.0000     g1 (%)  =      2.0000",
                     "Design Speed =       50          g2 (%)  =     -1.0000",
                     "PC Station   =       80.0000     Type    =  Crest",
                     "PC Elevation =       49.6000     Max Sta.=      106.6667",
                     "PT Station   =      120.0000     Max El. =       49.8667",
                     "PT Elevation =       49.8000"}));
}

TEST(CurveText, SagWithLowPointAndNoDesignSpeed)
{
    auto doc = singlePi(-1.0, 2.0, {100.0, 50.0, 40.0, designSpeedNotApplicable});
    auto lines = curveInfoLines(doc, 0);
    EXPECT_EQ(lines[0], "Curve 1:");
    EXPECT_EQ(lines[2], "PI Elevation =       50.0000     Lrequ   =     NA");
    EXPECT_EQ(lines[4], "Design Speed =       NA          g2 (%)  =      2.0000");
    EXPECT_EQ(lines[5], "PC Station   =       80.0000     Type    =  Sag");
    EXPECT_EQ(lines[6], "PC Elevation =       50.2000     Min Sta.=       93.3333");
    EXPECT_EQ(lines[7], "PT Station   =      120.0000     Min El. =       50.1333");
}

TEST(CurveText, EqualGradesHaveNoTurningPoint)
{
    auto doc = singlePi(1.0, 1.0, {100.0, 50.0, 40.0, 6});
    auto lines = curveInfoLines(doc, 0);
    EXPECT_EQ(lines[0], "Curve 1:");
    EXPECT_EQ(lines[1], "PI Station   =      100.0000     K       =  99999.0000");
    EXPECT_EQ(lines[2], "PI Elevation =       50.0000     Lrequ   =     NA");
    EXPECT_EQ(lines[5], "PC Station   =       80.0000     Type    =  Sag");
    EXPECT_EQ(lines[6], "PC Elevation =       49.8000     No Max or Min.");
    EXPECT_EQ(lines[7], "PT Station   =      120.0000");
}

TEST(CurveText, WarningFollowsTheRequiredLengthForAnyCurveLength)
{
    struct Case {
        double length;
        CodeCriterion criterion;
        const char* firstLine;
    };
    const Case cases[] = {
        // A curve of length 0 that needs one is warned about here, unlike in the check.
        {0.0, ccAashtoSightDistance, "Curve 1:   Warning: Curve length is inadequate."},
        {329.99995, ccAashtoSightDistance, "Curve 1:"},
        {329.9998, ccAashtoSightDistance, "Curve 1:   Warning: Curve length is inadequate."},
        {0.0, ccNoCheck, "Curve 1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto doc = singlePi(2.0, -1.0, {100.0, 50.0, c.length, 6}, c.criterion);
        EXPECT_EQ(curveInfoLines(doc, 0)[0], c.firstLine);
    }
    auto unchecked = singlePi(2.0, -1.0, {100.0, 50.0, 0.0, 6}, ccNoCheck);
    EXPECT_EQ(curveInfoLines(unchecked, 0)[2], "PI Elevation =       50.0000     Lrequ   =     NA");
}

TEST(CurveText, PiRows)
{
    struct Case {
        int row;
        PiRecord pi;
        const char* text;
        CodeCriterion criterion = ccAashtoSightDistance;
    };
    const Case cases[] = {
        {0, {1000.0, 100.5, 200.0, 6}, "1     1000.0000       100.5000       200.0000          50"},
        {9,
         {-50.0, 0.0, 0.0, designSpeedNotApplicable},
         "10     -50.0000         0.0000         0.0000          NA"},
        {998, {0.0, 0.0, 0.0, 0}, "999      0.0000         0.0000         0.0000          20"},
        {999, {0.0, 0.0, 0.0, 10}, "1000      0.0000         0.0000         0.0000          70"},
        // A number wider than its column pushes the rest of the row along.
        {0,
         {12345678.0, 0.0, 0.0, 99},
         "1  12345678.0000         0.0000         0.0000          NA"},
        // A number of 3 digits or more keeps a blank before a station that fills its column:
        // the station loses decimals first, and pushes the row only when its whole part is
        // too wide.
        {99, {999999.0, 0.0, 0.0, 0}, "100 999999.0000         0.0000         0.0000          20"},
        {16370,
         {1637100.0, 50.0, 0.0, 0},
         "16371 1637100.000        50.0000         0.0000          20"},
        {99,
         {-1000000.0, 0.0, 0.0, 0},
         "100 -1000000.00         0.0000         0.0000          20"},
        {99,
         {123456789012.0, 0.0, 0.0, 0},
         "100 123456789012         0.0000         0.0000          20"},
        // Under the metric criteria the same indexes are 30 to 130 km/h, right-aligned.
        {0,
         {0.0, 0.0, 0.0, 5},
         "1        0.0000         0.0000         0.0000          80",
         ccAashto2018SightMetric},
        {0,
         {0.0, 0.0, 0.0, 10},
         "1        0.0000         0.0000         0.0000         130",
         ccAashto2018ComfortSagMetric},
        {0,
         {0.0, 0.0, 0.0, 11},
         "1        0.0000         0.0000         0.0000          NA",
         ccAashto2018SightMetric},
        {0,
         {0.0, 0.0, 0.0, 6},
         "1        0.0000         0.0000         0.0000          50",
         ccAashto2018SightUs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(piRowText(c.row, c.pi, c.criterion), c.text);
    }
    EXPECT_EQ(piRowText(0, {1.0, 2.0, 3.0, 0}, ccAashtoSightDistance).size(), 57u);
}

} // namespace
} // namespace gw
