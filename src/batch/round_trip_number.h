#pragma once
// Numbers for the machine-read outputs (CSV, JSON): the shortest text that reads back to the
// same double.

#include <string>

namespace gw::batch {

// The shortest round-trip form (std::to_chars): 80, 13.333333333333334, 1e+20, -0.5. Not
// finite: "inf", "-inf", "nan".
std::string roundTripText(double value);

// As roundTripText, but JSON has no infinities or NaN: those are null.
std::string jsonNumber(double value);

} // namespace gw::batch
