#pragma once
// The pure computations behind the two fitting aids: a curve length through a given point,
// and a PI placed between its neighbours for given grades. Neither changes the document.

#include "core/model/alignment_document.h"

namespace gw {

struct StationElevation {
    double station = 0.0;
    double elevation = 0.0;
    friend bool operator==(const StationElevation&, const StationElevation&) = default;
};

// The curve length of PI i (any PI) whose parabola passes through (station, elevation):
// the larger root of (x + L/2)^2 = L b, which may be zero or negative; -1.0 when there is
// no real root, or when the grades at the PI agree (no parabola can bend through a point).
// Whether the point lies between the resulting PC and PT is not checked.
double lengthThroughPoint(const AlignmentDocument& doc, int i, double station, double elevation);

// The intersection of the line through PI i-1 with grade g1 and the line through PI i+1
// with grade g2 (percent), for 0 < i < piCount() - 1 and g1 != g2.
StationElevation piFromGrades(const AlignmentDocument& doc, int i, double g1, double g2);

// The nearest whole multiple of 0.0001, a tie going to the even neighbour; exact for any
// double magnitude (no 32-bit integer in between).
double roundToFourDecimals(double value);

} // namespace gw
