#pragma once
// The Curve Restrictions Criteria dialog: the code the curves are checked against. Its data
// record is one word, the code criterion.

#include "core/model/alignment_document.h"
#include "tv/dialog.h"

namespace gw {

class CurveRestrictionsDialog : public tv::Dialog {
public:
    CurveRestrictionsDialog();
};

// The Curve Restrictions command: runs the dialog on the document's criterion and stores it
// unless it was cancelled (the document is then modified even when nothing changed).
void editCurveRestrictions(AlignmentDocument& doc);

} // namespace gw
