/*
 * Finds a criterion's place in the displayed list and words the notice about a change of speed
 * unit. Both work from the criterion alone and touch no document.
 */
#include "core/model/code_criteria.h"

#include "core/model/design_speed.h"
#include "core/model/required_length.h"

namespace gw {

int criterionListPosition(CodeCriterion value)
{
    const CodeCriterion effective = effectiveCodeCriterion(value);
    for (std::size_t i = 0; i < criteriaInListOrder.size(); ++i)
        if (criteriaInListOrder[i].value == effective) return static_cast<int>(i);
    // The last entry is "no check", so the fallback depends on that entry staying at the end of
    // the list.
    return static_cast<int>(criteriaInListOrder.size()) - 1;
}

namespace {

// "20 ... 70 mph" or "30 ... 130 km/h": the speeds of the list under a criterion.
std::string speedRange(CodeCriterion criterion)
{
    // Index designSpeedNotApplicable is not a speed, so the range ends one before it.
    return designSpeedText(criterion, 0) + " ... " +
           designSpeedText(criterion, designSpeedNotApplicable - 1) + " " +
           std::string(designSpeedUnit(criterion));
}

} // namespace

std::optional<std::string> designSpeedUnitChangeText(CodeCriterion from, CodeCriterion to)
{
    if (usesMetricSpeeds(from) == usesMetricSpeeds(to)) return std::nullopt;
    return "Design speeds are now in " + std::string(designSpeedUnit(to)) +
           ".\rEach PI keeps its row:\r" + speedRange(from) + " read " + speedRange(to) + ".";
}

} // namespace gw
