#include "core/model/document_messages.h"

#include <cmath>
#include <string>

#include "core/model/alignment_document.h"
#include "core/model/geometry.h"
#include "core/model/station_collection.h"
#include "core/support/interaction.h"
#include "core/support/text_util.h"

namespace gw {

namespace {

constexpr std::string_view curvesOverlapText = "Curves overlap at number ";

bool isNumber(double value)
{
    return std::isfinite(value);
}

// Where doc first holds a value that is not a number, as the message names it; empty when
// nowhere.
std::string placeOfNonNumber(const AlignmentDocument& doc)
{
    if (!isNumber(doc.endGrades().beginGrade)) return "The begin grade";
    for (int i = 0; i < doc.piCount(); ++i) {
        const PiRecord& pi = doc.piAt(i);
        if (!isNumber(pi.station) || !isNumber(pi.elevation) || !isNumber(pi.curveLength))
            return "PI number " + longToText(i + 1);
    }
    if (!isNumber(doc.endGrades().endGrade)) return "The end grade";
    return {};
}

} // namespace

bool refuseOverlappingCurves(const AlignmentDocument& doc, UserInteraction& ui)
{
    const int overlap = firstOverlap(doc);
    if (overlap == 0) return false;
    ui.warningBeep();
    ui.messageBox(std::string(curvesOverlapText) + longToText(overlap) + ".", MessageKind::error,
                  button::ok);
    return true;
}

bool refuseValuesThatAreNotNumbers(const AlignmentDocument& doc, UserInteraction& ui)
{
    const std::string place = placeOfNonNumber(doc);
    if (place.empty()) return false;
    ui.warningBeep();
    ui.messageBox(place + " holds a value that is not a number.", MessageKind::error, button::ok);
    return true;
}

void reportListFull(UserInteraction& ui)
{
    ui.warningBeep();
    ui.messageBox(listFullText, MessageKind::error, button::ok);
}

} // namespace gw
