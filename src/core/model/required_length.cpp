#include "core/model/required_length.h"

#include <algorithm>
#include <cmath>

#include "core/model/design_speed.h"
#include "core/model/geometry.h"

namespace gw {

namespace {

using Extended = long double;

// The comfort divisor of sag curves is a single-precision constant; the AREA rates of
// change of grade (percent per unit of length) are extended-precision ones.
constexpr float comfortDivisor = 46.5f;
constexpr Extended mainTrackCrestRate = 0.001L;
constexpr Extended mainTrackSagRate = 0.0005L;
constexpr Extended secondaryTrackCrestRate = 0.002L;
constexpr Extended secondaryTrackSagRate = 0.001L;

// AASHTO 2018: A times K, or the comfort rule on sags, but never below the minimum length of
// a vertical curve. A grade change below the one the K value sees counts as none: grades
// computed from elevations may differ by a rounding where the designer meant none.
double sightDistanceLength(const SightDistanceFamily& family, bool comfortSag, std::int16_t index,
                           double a, bool crest)
{
    if (isDesignSpeedNotApplicable(index) || a < minimumGradeDifferenceForK) return 0.0;
    const SightDistanceRow& row = family.rows[static_cast<std::size_t>(index)];
    const double v = row.speed;
    double length = 0.0;
    if (crest)
        length = a * row.crestK;
    else if (comfortSag)
        length = a * v * v / family.comfortDivisor;
    else
        length = a * row.sagK;
    return std::max(length, family.minimumLengthPerV * v);
}

} // namespace

CodeCriterion effectiveCodeCriterion(CodeCriterion value)
{
    return value > ccLastCriterion ? ccNoCheck : value;
}

bool lacksDesignSpeed(const AlignmentDocument& doc, int i)
{
    return usesDesignSpeed(effectiveCodeCriterion(doc.codeCriterion())) &&
           isDesignSpeedNotApplicable(doc.piAt(i).designSpeed);
}

double requiredLength(const AlignmentDocument& doc, int i)
{
    const DesignSpeedRow& row = designSpeedRow(doc.piAt(i).designSpeed);
    const Extended a = std::fabs(static_cast<Extended>(gradeIn(doc, i)) - gradeOut(doc, i));
    const bool crest = isCrest(doc, i);
    const CodeCriterion criterion = effectiveCodeCriterion(doc.codeCriterion());
    if (const SightDistanceFamily* family = sightDistanceFamily(criterion)) {
        const bool comfortSag =
            criterion == ccAashto2018ComfortSagUs || criterion == ccAashto2018ComfortSagMetric;
        return sightDistanceLength(*family, comfortSag, doc.piAt(i).designSpeed,
                                   static_cast<double>(a), crest);
    }
    Extended length = 0;
    switch (criterion) {
    case ccAashtoSightDistance:
        length = a * (crest ? row.crestK : row.sagK);
        break;
    case ccAashtoComfortSag:
        length = crest ? a * row.crestK
                       : a * row.speed * row.speed / static_cast<Extended>(comfortDivisor);
        break;
    case ccAreaMainTrack:
        length = a / (crest ? mainTrackCrestRate : mainTrackSagRate);
        break;
    case ccAreaSecondaryTrack:
        length = a / (crest ? secondaryTrackCrestRate : secondaryTrackSagRate);
        break;
    default:
        break;
    }
    return static_cast<double>(length);
}

} // namespace gw
