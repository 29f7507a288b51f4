/*
 * Evaluates the profile from values copied once for each PI. Within a piece, stations before the
 * PC lie on the entering grade and the others on the parabola; past the last PT the final grade
 * continues. Elevation and grade choose through the same two helpers, so they agree on the piece.
 */
#include "reports/profile_index.h"

#include <algorithm>
#include <limits>

#include "model/geometry.h"

namespace gw {

namespace {
using Extended = long double;  // the geometry evaluates in extended precision
}

ProfileIndex::ProfileIndex(const AlignmentDocument& doc)
{
    const int n = doc.piCount();
    curves_.reserve(static_cast<std::size_t>(n));
    ptReach_.reserve(static_cast<std::size_t>(n));
    double reach = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        Curve c;
        c.station = piStation(doc, i);
        c.elevation = piElevation(doc, i);
        c.length = curveLength(doc, i);
        c.gradeIn = gradeIn(doc, i);
        c.gradeOut = gradeOut(doc, i);
        c.pcStation = pcStation(doc, i);
        c.pcElevation = pcElevation(doc, i);
        c.g1 = static_cast<double>(static_cast<Extended>(c.gradeIn) / 100);
        // Grades of 2 and -2 over a length of 400 give r = -4 / 80000 = -0.00005. A zero length
        // gets 0, which avoids a division by zero.
        c.r = c.length == 0 ? 0.0
                            : static_cast<double>((static_cast<Extended>(c.gradeOut) - c.gradeIn) /
                                                  (200 * static_cast<Extended>(c.length)));
        curves_.push_back(c);
        const double pt = ptStation(doc, i);
        if (pt > reach) reach = pt;  // a PT that is not a number is never beyond a station
        ptReach_.push_back(reach);
    }
}

std::size_t ProfileIndex::pieceAt(double x) const
{
    // With reaches 200, 500 and 900, x = 500 gives 2, since a station exactly at a PT belongs to
    // the next piece, and x = 900 gives 3, the count.
    return static_cast<std::size_t>(std::upper_bound(ptReach_.begin(), ptReach_.end(), x) -
                                    ptReach_.begin());
}

bool ProfileIndex::onEnteringGrade(const Curve& c, double x) const
{
    // A station exactly at the PC already counts as on the parabola, where u is 0.
    return c.pcStation > x || c.length < minimumParabolaLength;
}

double ProfileIndex::elevationAt(double x) const
{
    const std::size_t i = pieceAt(x);
    if (i == curves_.size()) {
        const Curve& last = curves_.back();
        return static_cast<double>(static_cast<Extended>(last.gradeOut) / 100 *
                                       (static_cast<Extended>(x) - last.station) +
                                   last.elevation);
    }
    const Curve& c = curves_[i];
    if (onEnteringGrade(c, x))
        return static_cast<double>(c.elevation - static_cast<Extended>(c.gradeIn) / 100 *
                                                     (static_cast<Extended>(c.station) - x));
    const Extended u = static_cast<Extended>(x) - c.pcStation;
    // For grades 2 and -2 over 400, u = 200 gives -0.00005 * 40000 + 0.02 * 200 = 2 above the PC.
    return static_cast<double>(c.r * u * u + c.g1 * u + c.pcElevation);
}

double ProfileIndex::gradeAt(double x) const
{
    const std::size_t i = pieceAt(x);
    if (i == curves_.size()) return curves_.back().gradeOut;
    const Curve& c = curves_[i];
    if (onEnteringGrade(c, x)) return c.gradeIn;
    const Extended u = static_cast<Extended>(x) - c.pcStation;
    // The derivative times 100 is a percentage again: the same curve gives (-0.02 + 0.02) * 100 =
    // 0 at u = 200, its crest.
    return static_cast<double>((2 * c.r * u + c.g1) * 100);
}

}  // namespace gw
