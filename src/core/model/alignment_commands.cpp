#include "core/model/alignment_commands.h"

#include "core/model/code_check.h"
#include "core/model/code_criteria.h"
#include "core/model/document_messages.h"

namespace gw {

namespace {

bool isRow(const AlignmentDocument& doc, int row)
{
    return row >= 0 && row < doc.piCount();
}

} // namespace

PiRecord newPiRecord()
{
    PiRecord pi;
    pi.designSpeed = designSpeedNotApplicable;
    return pi;
}

bool insertPi(AlignmentDocument& doc, const PiDialogRunner& dialog, UserInteraction& ui)
{
    if (doc.piList().isFull()) {
        reportListFull(ui);
        return false;
    }
    const std::optional<PiRecord> pi = dialog(newPiRecord());
    if (!pi) return false;
    return doc.addPi(*pi) >= 0;
}

void changeCodeCriterion(AlignmentDocument& doc, CodeCriterion value, UserInteraction& ui)
{
    const std::optional<std::string> note = designSpeedUnitChangeText(doc.codeCriterion(), value);
    doc.setCodeCriterion(value);
    if (note) ui.messageBox(*note, MessageKind::information, button::ok);
}

bool editPi(AlignmentDocument& doc, int row, const PiDialogRunner& dialog)
{
    if (!isRow(doc, row)) return false;
    const std::optional<PiRecord> pi = dialog(doc.piAt(row));
    if (!pi) return false;
    doc.replacePi(row, *pi);
    return true;
}

bool deletePiAfterQuestion(AlignmentDocument& doc, int row, UserInteraction& ui)
{
    if (!isRow(doc, row)) return false;
    const auto answer = ui.messageBox("Are you sure you want to DELETE the curve?",
                                      MessageKind::confirmation, button::yes | button::no);
    if (answer != cmd::yes) return false;
    doc.deletePi(row);
    return true;
}

void checkCurves(const AlignmentDocument& doc, UserInteraction& ui)
{
    if (doc.piCount() == 0) return;
    if (refuseOverlappingCurves(doc, ui)) return;
    checkAllCurves(doc, ui);
}

} // namespace gw
