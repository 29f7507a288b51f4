#include "ui/editing/grade_values_dialog.h"

#include "core/model/value_limits.h"
#include "tv/button.h"
#include "tv/label.h"
#include "ui/base/run_dialog.h"
#include "ui/editing/dialog_records.h"
#include "ui/fields/real_input_line.h"
#include "ui/fields/real_range_validator.h"

namespace gw {

namespace {

std::unique_ptr<RealInputLine> gradeLine(tv::Rect bounds)
{
    return std::make_unique<RealInputLine>(
        bounds, 9, 4,
        std::make_unique<RealRangeValidator>(rbGreater, gradeAbove, rbLess, gradeBelow));
}

} // namespace

GradeValuesDialog::GradeValuesDialog() : tv::Dialog({11, 4, 62, 14}, "Grade Values")
{
    auto* begin = insert(gradeLine({35, 2, 47, 3}));
    insert(std::make_unique<tv::Label>(tv::Rect{2, 2, 35, 3},
                                       "Grade at begin of Alignment, % :", begin));
    auto* end = insert(gradeLine({35, 3, 47, 4}));
    insert(
        std::make_unique<tv::Label>(tv::Rect{4, 3, 35, 4}, "Grade at end of Alignment, % :", end));
    insert(std::make_unique<tv::Button>(tv::Rect{6, 6, 16, 8}, "O~k~", tv::cmOK, tv::bfDefault));
    insert(std::make_unique<tv::Button>(tv::Rect{19, 6, 29, 8}, "Cancel", tv::cmCancel));
    insert(std::make_unique<tv::Button>(tv::Rect{32, 6, 42, 8}, "~H~elp", tv::cmHelp));
    begin->select();
}

void editGradeValues(AlignmentDocument& doc)
{
    GradeValuesDialog dialog;
    EndGradesBytes record = toBytes(doc.endGrades());
    if (runDialog(dialog, hcGradeValues, record) == tv::cmCancel) return;
    doc.setEndGrades(endGradesFrom(record));
}

} // namespace gw
