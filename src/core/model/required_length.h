#pragma once
// The minimum curve length that the document's code criterion asks of one curve.

#include "core/model/alignment_document.h"

namespace gw {

// Curve i needs this length under the document's criterion, from A = |gradeIn - gradeOut|:
//   0  A x crest K, or A x sag K
//   1  A x crest K, or A x V x V / 46.5 (comfort on sags)
//   2  A / 0.001 on crests, A / 0.0005 on sags (AREA main tracks)
//   3  A / 0.002 on crests, A / 0.001 on sags (AREA secondary tracks)
//   4  0
//   5, 7  A x crest K, or A x sag K (AASHTO 2018, US and metric)
//   6, 8  A x crest K, or A x V x V / 46.5 (US) or / 395 (metric) on sags
//   above 8: 0
// K and V come from the PI's design speed row of the criterion's table ("NA" and bad
// indexes give 0 under the AASHTO criteria). Under 5 to 8 a curve with a grade change is
// never shorter than the policy's minimum, 3 V (ft) or 0.6 V (m).
double requiredLength(const AlignmentDocument& doc, int i);

// A curve counts as long enough when it is short of the requirement by at most this.
inline constexpr double requiredLengthTolerance = 0.0001;

// True when the criterion takes the length from the design speed and PI i has none ("NA"):
// the requirement is then 0, so the curve is not really checked.
bool lacksDesignSpeed(const AlignmentDocument& doc, int i);

// The criterion as the checks apply it: a value above ccLastCriterion is ccNoCheck.
CodeCriterion effectiveCodeCriterion(CodeCriterion value);

} // namespace gw
