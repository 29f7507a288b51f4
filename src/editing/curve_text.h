#pragma once
// The texts through which the Edit Alignment window shows the PIs: the row of the PI list
// and the nine lines of the information box about one curve.

#include <array>
#include <string>

#include "model/alignment_document.h"

namespace gw {

// The list row of PI `row` (0-based): the 1-based number in 3 characters (a longer number
// shifts the row), station (12, 4), 3 blanks, elevation (12, 4), 5 blanks, curve length
// (10, 4), 10 blanks, then the design speed in 2 characters or "NA". 57 characters when
// every number fits.
std::string piRowText(int row, const PiRecord& pi);

// The nine lines of the information box for curve i (0 <= i < piCount): input data,
// grades and K value, PC and PT, crest or sag, high or low point, the required length and,
// on the first line, a warning when the curve is too short for the code criterion.
std::array<std::string, 9> curveInfoLines(const AlignmentDocument& doc, int i);

}  // namespace gw
