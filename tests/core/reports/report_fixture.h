#pragma once
// Projects and helpers shared by the report tests.

#include <ostream>
#include <string>
#include <vector>

#include "core/model/alignment_document.h"
#include "core/reports/report_run.h"
#include "core/support/recording_interaction.h"

namespace gw::test {

using Log = std::vector<std::string>;

// 5 March 1994, 13:07: the headers read "03\05\94" and "01:07pm".
ClockReading fixedClock();

// A PI at station s, elevation e, curve length l and design speed index v.
PiRecord pi(double s, double e, double l, std::int16_t v = 6);

// A document with this setup and these PIs; end grades 2.0 and -1.0 unless given.
AlignmentDocument project(const ReportSetup& setup, const std::vector<PiRecord>& pis,
                          EndGrades grades = {2.0, -1.0});

// The road of most tests: three curves (a crest without a high point, a crest with one and
// no design speed, a sag too short for its speed), one individual report point, the range
// 900 to 2100 by 100.
AlignmentDocument threeCurveRoad();

// The whole report of a document as its generator writes it (code page 437, CR LF).
std::string reportText(const AlignmentDocument& doc, PrintDestination destination = destFile,
                       RecordingInteraction* ui = nullptr,
                       const std::string& fileName = "ROAD.PRN");

// A report as the file shows it (UTF-8), with LF for CR LF, ready to compare with a fixture.
std::string asFixtureText(const std::string& report);
// The contents of tests/core/reports/fixtures/<name>.
std::string fixture(const std::string& name);

// The rows of the point-data pages: station and description (empty for a plain range row).
struct ListedRow {
    std::string station;
    std::string description;
    friend bool operator==(const ListedRow&, const ListedRow&) = default;
};
void PrintTo(const ListedRow& row, std::ostream* out);
std::vector<ListedRow> listedRows(const std::string& report);

} // namespace gw::test
