#pragma once
// The Report Setup dialog: the report title, the listed range, the elevation adjustment of
// the reported elevations and the six report options. Its data record is the 53 bytes of
// ReportSetup as the project file holds it; "Points" opens the report points window.

#include "core/model/alignment_document.h"
#include "core/support/interaction.h"
#include "tv/dialog.h"

namespace gw {

class ReportSetupDialog : public tv::Dialog {
public:
    ReportSetupDialog(AlignmentDocument& doc, UserInteraction& ui);

    void handleEvent(tv::Event& event) override;

private:
    AlignmentDocument& doc_;
    UserInteraction& ui_;
};

// The Report Setup command: runs the dialog on a copy of the document's report setup and
// stores it unless the dialog was cancelled. Report points changed through "Points" stay
// changed either way.
void openReportSetup(AlignmentDocument& doc, UserInteraction& ui);

} // namespace gw
