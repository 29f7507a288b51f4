#pragma once
// The minimum curve length that the document's code criterion asks of one curve.

#include "core/model/alignment_document.h"

namespace gw {

// Curve i needs this length under the document's criterion, from A = |gradeIn - gradeOut|:
//   0  A x crest K, or A x sag K
//   1  A x crest K, or A x V x V / 46.5 (comfort on sags)
//   2  A / 0.001 on crests, A / 0.0005 on sags (AREA main tracks)
//   3  A / 0.002 on crests, A / 0.001 on sags (AREA secondary tracks)
//   4 and above: 0
// K and V come from the PI's design speed row ("NA" and bad indexes give 0 under 0 and 1).
double requiredLength(const AlignmentDocument& doc, int i);

// A curve counts as long enough when it is short of the requirement by at most this.
inline constexpr double requiredLengthTolerance = 0.0001;

// True when the criterion takes the length from the design speed and PI i has none ("NA"):
// the requirement is then 0, so the curve is not really checked.
bool lacksDesignSpeed(const AlignmentDocument& doc, int i);

// The criterion as the checks apply it: a value above ccNoCheck is ccNoCheck.
CodeCriterion effectiveCodeCriterion(CodeCriterion value);

} // namespace gw
