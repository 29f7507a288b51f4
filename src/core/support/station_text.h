#pragma once
// Stations as the designer reads them: hundreds, "+", the rest (12+75.50).

#include <string>

namespace gw {

// The station as labels show it: hundreds, "+", the rest with 2 places padded with '0' to
// 5 characters (1275.5 gives 12+75.50, 5.25 gives 0+05.25). The station is rounded to the
// hundredth first, so 1299.999 gives 13+00.00. A station below zero reads as its distance
// before zero with a leading '-' (-50 gives -0+50.00).
std::string stationText(double station);
// The station as the grid labels show it: hundreds, "+", the rest rounded to a whole number
// and padded with '0' to 2 characters (1250 gives 12+50).
std::string gridStationText(double station);

} // namespace gw
