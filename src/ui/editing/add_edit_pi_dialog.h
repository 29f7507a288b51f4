#pragma once
// The Add/Edit PI dialog: station, elevation and curve length of one PI, and its design
// speed, listed as the speeds of the project's code criterion. Its data record is a PiRecord
// (dialog_records.h).

#include "core/model/alignment_commands.h"
#include <optional>

#include "core/model/records.h"
#include "tv/dialog.h"

namespace gw {

class RealInputLine;

class AddEditPiDialog : public tv::Dialog {
public:
    explicit AddEditPiDialog(CodeCriterion criterion);

    RealInputLine* stationLine() const { return station_; }
    RealInputLine* elevationLine() const { return elevation_; }
    RealInputLine* curveLengthLine() const { return curveLength_; }

private:
    RealInputLine* station_;
    RealInputLine* elevation_;
    RealInputLine* curveLength_;
};

// Runs the dialog modally on a copy of the record, with its help context: the edited record,
// or nothing when it was cancelled.
std::optional<PiRecord> runPiDialog(const PiRecord& pi, CodeCriterion criterion);
// The dialog as the editing commands run it, with the speeds of the criterion.
PiDialogRunner piDialogFor(CodeCriterion criterion);

} // namespace gw
