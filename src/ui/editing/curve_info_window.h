#pragma once
// The Information box about one curve: nine read-only lines (reports/curve_lines.h) and an Ok
// button.

#include "core/model/alignment_document.h"
#include "tv/dialog.h"

namespace gw {

class CurveInfoWindow : public tv::Dialog {
public:
    CurveInfoWindow(const AlignmentDocument& doc, int i);
};

// Shows the box for curve i (0 <= i < piCount) modally; the document is only read.
void showCurveInfo(const AlignmentDocument& doc, int i);

} // namespace gw
