#pragma once
// The nine lines about one curve that the Information box of the Edit Alignment window
// shows and the curve data of a report lists (indented there).

#include <array>
#include <string>

#include "core/model/alignment_document.h"
#include "core/model/profile_evaluator.h"

namespace gw {

// The nine lines about curve i (0 <= i < piCount): input data, grades and K value, PC and
// PT, crest or sag, high or low point, the required length and, on the first line, a warning
// when the curve is too short for the code criterion.
std::array<std::string, 9> curveInfoLines(const AlignmentDocument& doc, int i);

// The same lines with the elevation of the high or low point taken from `profile`, an
// evaluator of doc as it is now: a report lists every curve and so spares the search of the
// PIs from the first for each of them. The evaluator gives the geometry's elevation bit for
// bit, so the lines are the same.
std::array<std::string, 9> curveInfoLines(const AlignmentDocument& doc, int i,
                                          const ProfileEvaluator& profile);

} // namespace gw
