#pragma once
// The Grade Values dialog: the grades of the tangents before the first PI and after the
// last. Its data record is EndGrades (dialog_records.h).

#include "core/model/alignment_document.h"
#include "tv/dialog.h"

namespace gw {

class GradeValuesDialog : public tv::Dialog {
public:
    GradeValuesDialog();
};

// The Grades command: runs the dialog on the document's end grades and stores them unless
// it was cancelled (the document is then modified even when nothing changed).
void editGradeValues(AlignmentDocument& doc);

} // namespace gw
