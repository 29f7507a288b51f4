#pragma once
// Design speeds between LandXML and the PIs' design speed index: the one place that says in
// which unit a file's speeds are and which of them the program's speeds stand for.
//
// The program's speeds (20 to 70 in steps of 5) are miles per hour. A file's speeds are taken
// as miles per hour when its Units say milesPerHour or name no velocity unit; a speed in
// another unit, or one that is not one of the program's speeds, leaves the PI without one.

#include <cstdint>
#include <optional>

#include "core/exchange/landxml_reader.h"

namespace gw {

// Whether the speeds of a file with these Units are in miles per hour.
bool speedsAreMph(const std::optional<LandXmlUnits>& units);

// The design speed index of a file's speed; designSpeedNotApplicable when it is not one of
// the program's speeds in miles per hour.
std::int16_t designSpeedOfFileSpeed(double speed, bool mph);

// The speed an export writes for a design speed index (miles per hour); 0 for NA, which
// LandXML has no other form for and which reads back as NA.
double fileSpeedOfDesignSpeed(std::int16_t index);

} // namespace gw
