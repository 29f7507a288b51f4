/*
 * Turns the outcomes of exports and imports into message boxes, with a beep ahead of each problem
 * or question. The overlap check and the overwrite question return a decision for the caller to
 * act on; the other functions only inform, so the caller must stop by itself.
 */
#include "exchange/exchange_messages.h"

#include "model/geometry.h"
#include "model/station_collection.h"
#include "support/cp437.h"
#include "support/interaction.h"
#include "support/io_error.h"
#include "support/text_util.h"

namespace gw {

bool refuseOverlappingCurves(const AlignmentDocument& doc, UserInteraction& ui)
{
    const int overlap = firstOverlap(doc);
    // Zero means that no curves overlap and nothing is shown; a result of 3 gives "Curves overlap
    // at number 3." and returns true.
    if (overlap == 0) return false;
    ui.warningBeep();
    ui.messageBox(std::string(exchangeText::curvesOverlap) + longToText(overlap) + ".",
                  MessageKind::error, button::ok);
    return true;
}

void reportFileError(UserInteraction& ui, std::string_view prefix, std::int16_t status)
{
    ui.errorBeep();
    ui.messageBox(std::string(prefix) + "\r" + ioErrorText(status), MessageKind::error,
                  button::ok);
}

void reportFileDone(UserInteraction& ui, std::string_view note, const std::string& path)
{
    ui.messageBox(std::string(note) + "\r" + hostPathToText(path), MessageKind::information,
                  button::ok);
}

bool confirmOverwrite(UserInteraction& ui)
{
    ui.questionBeep();
    return ui.messageBox(exchangeText::fileExists, MessageKind::warning,
                         button::yes | button::no) == cmd::yes;
}

void reportListFull(UserInteraction& ui)
{
    ui.warningBeep();
    ui.messageBox(listFullText, MessageKind::error, button::ok);
}

}  // namespace gw
