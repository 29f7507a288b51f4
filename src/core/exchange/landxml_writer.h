#pragma once
// The LandXML 1.2 document of a profile.
//
// The ProfAlign holds a start PVI on the grade line entering the first PI, 100 units of
// tangent before its PC; each PI as a ParaCurve when it has a curve, else as a PVI; and an
// end PVI on the grade line leaving the last PI, 100 units beyond its PT. The exact end
// grades follow in a Feature (see landxml_names.h). Numbers are written in the shortest
// fixed-point form that reads back as the same double.

#include <cstdint>
#include <optional>
#include <string>

#include "core/support/date_time.h"

namespace gw {

class AlignmentDocument;

// The linear unit the file declares; the numbers are the project's as they stand.
enum class LinearUnit : std::uint16_t { meter = 0, foot = 1, usSurveyFoot = 2 };

// What the LandXML Export dialog asks.
struct LandXmlExport {
    std::string alignmentName; // PC character set, as project texts are
    LinearUnit unit = LinearUnit::meter;
    friend bool operator==(const LandXmlExport&, const LandXmlExport&) = default;
};

// The tangent written before the first PC and after the last PT.
inline constexpr double landXmlEndTangent = 100.0;

// The alignment name an export proposes: the project name, else "Profile".
std::string proposedAlignmentName(const AlignmentDocument& doc);

// The file's text (UTF-8), dated `when`, for a document with at least one PI. Nothing when a
// value of the profile is not a finite number (only a damaged project holds one).
std::optional<std::string> landXmlText(const AlignmentDocument& doc, const LandXmlExport& settings,
                                       ClockReading when);

} // namespace gw
