#include "core/reports/curve_lines.h"

#include <cmath>

#include "core/model/design_speed.h"
#include "core/model/geometry.h"
#include "core/model/required_length.h"
#include "core/reports/string_device.h"
#include "core/support/text_util.h"

namespace gw {

namespace {

// Widths of the lines: stations, elevations and lengths; K, lengths required and grades;
// the design speed.
constexpr int positionWidth = 13;
constexpr int valueWidth = 11;
constexpr int speedWidth = 8;
constexpr int places = 4;

const std::string gap5(5, ' ');
const std::string gap10(10, ' ');

// elevationOf(x) gives the profile elevation at station x.
template <typename ElevationOf>
std::array<std::string, 9> composeCurveLines(const AlignmentDocument& doc, int i,
                                             ElevationOf elevationOf)
{
    const PiRecord& pi = doc.piAt(i);
    const double required = requiredLength(doc, i);
    const bool crest = isCrest(doc, i);
    const bool turningPoint = hasTurningPoint(doc, i);
    StringDevice out;
    std::array<std::string, 9> lines;

    out.write("Curve ").writeInteger(i + 1).write(":");
    if (required - requiredLengthTolerance > pi.curveLength)
        out.write("   Warning: Curve length is inadequate.");
    lines[0] = out.takeDeviceText();

    out.write("PI Station   = ").writeReal(pi.station, positionWidth, places);
    out.write(gap5).write("K       = ").writeReal(kValue(doc, i), valueWidth, places);
    lines[1] = out.takeDeviceText();

    out.write("PI Elevation = ").writeReal(pi.elevation, positionWidth, places).write(gap5);
    if (std::fabs(required - 0.0) < requiredLengthTolerance)
        out.write("Lrequ   =     NA");
    else
        out.write("Lrequ   = ").writeReal(required, valueWidth, places);
    lines[2] = out.takeDeviceText();

    out.write("Curve Length = ").writeReal(pi.curveLength, positionWidth, places);
    out.write(gap5).write("g1 (%)  = ").writeReal(gradeIn(doc, i), valueWidth, places);
    lines[3] = out.takeDeviceText();

    // The speed, or NA, right-aligned in 8: with its unit under the AASHTO 2018 criteria.
    out.write("Design Speed = ")
        .write(padLeft(designSpeedWithUnit(doc.codeCriterion(), pi.designSpeed), speedWidth));
    out.write(gap10).write("g2 (%)  = ").writeReal(gradeOut(doc, i), valueWidth, places);
    lines[4] = out.takeDeviceText();

    out.write("PC Station   = ").writeReal(pcStation(doc, i), positionWidth, places).write(gap5);
    out.write(crest ? "Type    =  Crest" : "Type    =  Sag");
    lines[5] = out.takeDeviceText();

    out.write("PC Elevation = ").writeReal(pcElevation(doc, i), positionWidth, places);
    out.write(gap5);
    if (turningPoint)
        out.write(crest ? "Max Sta.= " : "Min Sta.= ")
            .writeReal(turningPointStation(doc, i), positionWidth, places);
    else
        out.write("No Max or Min.");
    lines[6] = out.takeDeviceText();

    out.write("PT Station   = ").writeReal(ptStation(doc, i), positionWidth, places);
    if (turningPoint)
        out.write(gap5)
            .write(crest ? "Max El. = " : "Min El. = ")
            .writeReal(elevationOf(turningPointStation(doc, i)), positionWidth, places);
    lines[7] = out.takeDeviceText();

    out.write("PT Elevation = ").writeReal(ptElevation(doc, i), positionWidth, places);
    lines[8] = out.takeDeviceText();
    return lines;
}

} // namespace

std::array<std::string, 9> curveInfoLines(const AlignmentDocument& doc, int i)
{
    return composeCurveLines(doc, i, [&](double x) { return elevationAt(doc, x); });
}

std::array<std::string, 9> curveInfoLines(const AlignmentDocument& doc, int i,
                                          const ProfileEvaluator& profile)
{
    return composeCurveLines(doc, i, [&](double x) { return profile.elevationAt(x); });
}

} // namespace gw
