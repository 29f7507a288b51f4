#pragma once
// The entries of the point-data listing, before the listed range is merged in.

#include <vector>

#include "core/model/alignment_document.h"

namespace gw {

// The label of the entry that closes the listed range at its end station.
inline constexpr const char* endStationLabel = "End Sta.";

// The entries of the options set in the document's report setup, in station order:
//   roPcPiPt            "PI #n @GR" at each PI, "PC #n" and "PT #n" for a curve longer
//                       than 0.001
//   roMaxMin            "Max #n" or "Min #n" at each high or low point
//   roIndividualPoints  the individual report points as they are
// and, when withEndStation, "End Sta." at the report setup's end station. Entries other
// than the report points take the report setup's elevation adjustment; descriptions are cut
// to 12 characters. Equal stations come out in the reverse of the order above, as a sorted
// collection that puts a new item before its equals would hold them.
std::vector<ReportPoint> buildPointDataList(const AlignmentDocument& doc, bool withEndStation);

} // namespace gw
