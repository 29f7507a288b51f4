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

const SightDistanceFamily* sightDistanceFamily(CodeCriterion criterion)
{
    switch (criterion) {
    case ccAashto2018SightUs:
    case ccAashto2018ComfortSagUs:
        return &aashto2018Us;
    case ccAashto2018SightMetric:
    case ccAashto2018ComfortSagMetric:
        return &aashto2018Metric;
    default:
        return nullptr;
    }
}

bool usesMetricSpeeds(CodeCriterion criterion)
{
    return sightDistanceFamily(criterion) == &aashto2018Metric;
}

std::string_view designSpeedUnit(CodeCriterion criterion)
{
    return usesMetricSpeeds(criterion) ? aashto2018Metric.speedUnit : aashto2018Us.speedUnit;
}

bool usesDesignSpeed(CodeCriterion criterion)
{
    return criterion == ccAashtoSightDistance || criterion == ccAashtoComfortSag ||
           sightDistanceFamily(criterion) != nullptr;
}

std::optional<int> designSpeedOf(CodeCriterion criterion, std::int16_t index)
{
    if (isDesignSpeedNotApplicable(index)) return std::nullopt;
    const auto row = static_cast<std::size_t>(index);
    if (usesMetricSpeeds(criterion)) return aashto2018Metric.rows[row].speed;
    return static_cast<int>(designSpeedTable[row].speed);
}

std::string designSpeedText(CodeCriterion criterion, std::int16_t index)
{
    const std::optional<int> speed = designSpeedOf(criterion, index);
    return speed ? std::to_string(*speed) : "NA";
}

std::string designSpeedWithUnit(CodeCriterion criterion, std::int16_t index)
{
    const SightDistanceFamily* family = sightDistanceFamily(criterion);
    const std::optional<int> speed = designSpeedOf(criterion, index);
    if (!family || !speed) return designSpeedText(criterion, index);
    return std::to_string(*speed) + " " + std::string(family->speedUnit);
}

} // namespace gw
