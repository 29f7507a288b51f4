#include "core/exchange/landxml_speeds.h"

#include <cmath>

#include "core/model/design_speed.h"

namespace gw {

namespace {

// A speed written as 45.0000001 by another program is still 45.
constexpr double speedTolerance = 1e-6;

} // namespace

bool speedsAreMph(const std::optional<LandXmlUnits>& units)
{
    return !units || !units->velocityUnit || *units->velocityUnit == "milesPerHour";
}

std::int16_t designSpeedOfFileSpeed(double speed, bool mph)
{
    if (!mph) return designSpeedNotApplicable;
    for (std::int16_t index = 0; index < designSpeedNotApplicable; ++index)
        if (std::abs(designSpeedRow(index).speed - speed) <= speedTolerance) return index;
    return designSpeedNotApplicable;
}

double fileSpeedOfDesignSpeed(std::int16_t index)
{
    return designSpeedRow(index).speed; // row NA holds 0
}

} // namespace gw
