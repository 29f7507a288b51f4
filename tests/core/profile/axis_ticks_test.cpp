// The axis ticks: round steps, station labels as the DXF grid writes them, and elevation
// labels with the decimals their step needs.

#include <gtest/gtest.h>

#include "core/profile/axis_ticks.h"
#include "core/profile/plot_scale.h"

namespace gw {
namespace {

std::vector<std::string> labels(const std::vector<AxisTick>& ticks)
{
    std::vector<std::string> out;
    for (const AxisTick& t : ticks)
        out.push_back(t.label);
    return out;
}

TEST(AxisTicks, RoundSteps)
{
    const struct {
        double raw, step;
    } cases[] = {{0.7, 1}, {1, 1}, {1.01, 2}, {3, 5}, {7, 10}, {120, 200}, {0.03, 0.05}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundStep(c.raw), c.step) << c.raw;
}

TEST(AxisTicks, StationLabels)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(labels(stationTicks({660, 2340}, 9)),
              (L{"8+00", "10+00", "12+00", "14+00", "16+00", "18+00", "20+00", "22+00"}));
    EXPECT_EQ(labels(stationTicks({-120, 130}, 5)), (L{"-1+00", "-0+50", "0+00", "0+50", "1+00"}));
    // Never closer than one unit: the labels show whole stations.
    EXPECT_EQ(labels(stationTicks({1250, 1253}, 20)), (L{"12+50", "12+51", "12+52", "12+53"}));
}

TEST(AxisTicks, ElevationLabelsCarryTheDecimalsOfTheirStep)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(labels(elevationTicks(243.2, 262.8, 4)), (L{"245", "250", "255", "260"}));
    EXPECT_EQ(labels(elevationTicks(49.55, 50.05, 5)), (L{"49.6", "49.7", "49.8", "49.9", "50.0"}));
    EXPECT_EQ(labels(elevationTicks(-0.6, 0.6, 3)), (L{"-0.5", "0.0", "0.5"})) << "no -0.0";
}

TEST(PlotScale, FillsThePictureAndNamesTheExaggeration)
{
    // 200 stations over 100 dots, 10 elevation units over 50 dots: 2 stations and 0.2
    // elevation units a dot, an exaggeration of 10.
    const PlotScale s({1000, 1200}, 90, 100, 100, 50);
    EXPECT_DOUBLE_EQ(s.x(1000), 0);
    EXPECT_DOUBLE_EQ(s.x(1200), 100);
    EXPECT_DOUBLE_EQ(s.y(100), 0) << "the highest elevation at the top";
    EXPECT_DOUBLE_EQ(s.y(90), 50);
    EXPECT_DOUBLE_EQ(s.stationAt(25), 1050);
    EXPECT_DOUBLE_EQ(s.exaggeration(), 10);
}

} // namespace
} // namespace gw
