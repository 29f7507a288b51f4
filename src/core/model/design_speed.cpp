#include "core/model/design_speed.h"

namespace gw {

int designSpeedIndex(std::int16_t index)
{
    return index >= 0 && index < designSpeedNotApplicable ? index : designSpeedNotApplicable;
}

bool isDesignSpeedNotApplicable(std::int16_t index)
{
    return designSpeedIndex(index) == designSpeedNotApplicable;
}

const DesignSpeedRow& designSpeedRow(std::int16_t index)
{
    return designSpeedTable[static_cast<std::size_t>(designSpeedIndex(index))];
}

std::string designSpeedText(std::int16_t index)
{
    if (isDesignSpeedNotApplicable(index)) return "NA";
    return std::to_string(20 + 5 * index);
}

} // namespace gw
