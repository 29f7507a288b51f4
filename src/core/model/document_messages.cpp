#include "core/model/document_messages.h"

#include <string>

#include "core/model/geometry.h"
#include "core/model/station_collection.h"
#include "core/support/interaction.h"
#include "core/support/text_util.h"

namespace gw {

namespace {
constexpr std::string_view curvesOverlapText = "Curves overlap at number ";
}

bool refuseOverlappingCurves(const AlignmentDocument& doc, UserInteraction& ui)
{
    const int overlap = firstOverlap(doc);
    if (overlap == 0) return false;
    ui.warningBeep();
    ui.messageBox(std::string(curvesOverlapText) + longToText(overlap) + ".", MessageKind::error,
                  button::ok);
    return true;
}

void reportListFull(UserInteraction& ui)
{
    ui.warningBeep();
    ui.messageBox(listFullText, MessageKind::error, button::ok);
}

} // namespace gw
