#include <gtest/gtest.h>

#include "common/model_fixtures.h"
#include "core/model/design_speed.h"
#include "core/model/required_length.h"

namespace gw {
namespace {

using test::documentOf;

double lengthFor(CodeCriterion criterion, double gIn, double gOut, std::int16_t speed)
{
    AlignmentDocument doc = documentOf({{100, 50, 0, speed}}, gIn, gOut);
    doc.setCodeCriterion(criterion);
    return requiredLength(doc, 0);
}

TEST(RequiredLength, WorkedValues)
{
    struct Case {
        CodeCriterion criterion;
        double gIn, gOut;
        std::int16_t speed;
        double length;
    } cases[] = {
        {0, 1.5, -1.5, 6, 330},                                 // crest, A = 3, speed 50
        {1, 1.5, -1.5, 6, 330},         {0, -1.5, 1.5, 6, 270}, // sag
        {1, -1.5, 1.5, 6, 7500 / 46.5},                         // comfort: A V^2 / 46.5
        {2, 0.75, -0.75, 6, 1500},                              // A = 1.5
        {2, -0.75, 0.75, 6, 3000},      {3, 0.75, -0.75, 6, 750},
        {3, -0.75, 0.75, 6, 1500},      {2, 0.75, -0.75, 11, 1500}, // AREA ignores the speed
        {0, 1.5, -1.5, 11, 0},                                      // "NA"
        {1, -1.5, 1.5, 11, 0},          {0, 1, 1, 10, 0},           // A = 0
        {4, 1.5, -1.5, 6, 0},           {7, 1.5, -1.5, 6, 0},       // above 4 behaves as 4
        {0, 1.5, -1.5, 12, 0},                                      // bad indexes read as "NA"
        {0, 1.5, -1.5, -1, 0},          {1, -1.5, 1.5, 32767, 0},
        {0, 1.5, -1.5, 0, 30}, // first and last rows
        {0, 1.5, -1.5, 10, 870},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lengthFor(c.criterion, c.gIn, c.gOut, c.speed), c.length, 1e-9)
            << "criterion " << c.criterion << " grades " << c.gIn << " " << c.gOut << " speed "
            << c.speed;
}

TEST(DesignSpeed, TextAndRowsStayInsideTheTable)
{
    EXPECT_EQ(designSpeedText(0), "20");
    EXPECT_EQ(designSpeedText(10), "70");
    for (std::int16_t index : {11, 12, -1, -32768, 32767}) {
        EXPECT_EQ(designSpeedText(index), "NA") << index;
        EXPECT_EQ(designSpeedRow(index).crestK, 0.0f) << index;
    }
    EXPECT_EQ(effectiveCodeCriterion(65535), ccNoCheck);
}

} // namespace
} // namespace gw
