#pragma once
// The InRoads ASCII profile file (extension INR): the profile between two stations as a chain
// of tangent points (LIN records: station, elevation, grade leaving) and parabolic curves
// (PAR records: PC station, PC elevation, grade entering, curve length). Grades are written as
// ratios, 2.5 % as 0.025000.

#include <string>

namespace gw {

class AlignmentDocument;
class UserInteraction;

// Writes the part of the profile between startStation and endStation and reports the
// outcome. A document without PIs writes nothing and says nothing; overlapping curves are
// refused before the file is created. A curve whose PC lies before the start station but
// whose PT lies after it is written whole.
void writeInroadsFile(const std::string& path, double startStation, double endStation,
                      const AlignmentDocument& doc, UserInteraction& ui);

// Turns every PAR record of the file into a PI (at the middle of the curve, design speed
// index 0) and takes the begin grade from the first PAR record and the end grade from a LIN
// record that directly follows a PAR record; then reports the outcome. Stations, elevations
// and grades are rounded to four places, curve lengths kept as read. Numbers that do not read
// are 0; other lines are skipped.
void readInroadsFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui);

} // namespace gw
