#include "core/model/fitting.h"

#include <cmath>

#include "core/model/geometry.h"

namespace gw {

namespace {
using Extended = long double;
} // namespace

double lengthThroughPoint(const AlignmentDocument& doc, int i, double station, double elevation)
{
    const Extended g1 = gradeIn(doc, i);
    const Extended g2 = gradeOut(doc, i);
    // Equal grades: a straight line through the PI bends nowhere, so no length fits.
    if (g1 == g2) return -1.0;
    const Extended x = static_cast<Extended>(station) - piStation(doc, i);
    const Extended b = (g1 / 100 * x - (static_cast<Extended>(elevation) - piElevation(doc, i))) *
                       (200 / (g1 - g2));
    const Extended bigB = x - b;
    constexpr Extended a = 0.25L;
    const Extended d = bigB * bigB - 4 * a * x * x;
    if (d < 0) return -1.0;
    return static_cast<double>((-bigB + std::sqrt(d)) / (2 * a));
}

StationElevation piFromGrades(const AlignmentDocument& doc, int i, double g1, double g2)
{
    const Extended sa = piStation(doc, i - 1);
    const Extended ea = piElevation(doc, i - 1);
    const Extended sb = piStation(doc, i + 1);
    const Extended eb = piElevation(doc, i + 1);
    const Extended eg1 = g1;
    const Extended eg2 = g2;
    const Extended s = (eb - eg2 * sb / 100 - ea + eg1 * sa / 100) / ((eg1 - eg2) / 100);
    const Extended e = ea + (s - sa) * eg1 / 100;
    return {static_cast<double>(s), static_cast<double>(e)};
}

double roundToFourDecimals(double value)
{
    if (!std::isfinite(value)) return value;
    // Beyond 2^52 / 10000 every double is already a whole multiple of 0.0001 as closely as
    // a double can say it; scaling would only lose it to overflow.
    if (std::fabs(value) >= 1e15) return value;
    // The program never leaves the default rounding mode, so nearbyint rounds a tie to
    // the even neighbour; the extended product keeps stations of 10^7 and more exact.
    const Extended whole = std::nearbyint(static_cast<Extended>(value) * 10000);
    return static_cast<double>(whole / 10000);
}

} // namespace gw
