#include "core/model/required_length.h"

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

} // namespace

CodeCriterion effectiveCodeCriterion(CodeCriterion value)
{
    return value > ccNoCheck ? ccNoCheck : value;
}

bool lacksDesignSpeed(const AlignmentDocument& doc, int i)
{
    const CodeCriterion criterion = effectiveCodeCriterion(doc.codeCriterion());
    const bool bySpeed = criterion == ccAashtoSightDistance || criterion == ccAashtoComfortSag;
    return bySpeed && designSpeedRow(doc.piAt(i).designSpeed).speed == 0;
}

double requiredLength(const AlignmentDocument& doc, int i)
{
    const DesignSpeedRow& row = designSpeedRow(doc.piAt(i).designSpeed);
    const Extended a = std::fabs(static_cast<Extended>(gradeIn(doc, i)) - gradeOut(doc, i));
    const bool crest = isCrest(doc, i);
    Extended length = 0;
    switch (effectiveCodeCriterion(doc.codeCriterion())) {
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
