#include "ui/editing/curve_info_window.h"

#include "core/reports/curve_lines.h"
#include "tv/button.h"
#include "tv/static_text.h"
#include "ui/base/run_dialog.h"

namespace gw {

CurveInfoWindow::CurveInfoWindow(const AlignmentDocument& doc, int i)
    : tv::Dialog({4, 2, 72, 17}, "Information")
{
    const auto lines = curveInfoLines(doc, i);
    // The heading line starts two columns left of the eight data lines.
    insert(std::make_unique<tv::StaticText>(tv::Rect{2, 2, 65, 3}, lines[0]));
    for (int row = 3; row <= 10; ++row)
        insert(std::make_unique<tv::StaticText>(tv::Rect{4, row, 65, row + 1},
                                                lines[static_cast<std::size_t>(row - 2)]));
    auto* ok = insert(
        std::make_unique<tv::Button>(tv::Rect{31, 12, 41, 14}, "O~k~", tv::cmOK, tv::bfDefault));
    ok->options |= tv::ofCenterX;
    ok->center();
    ok->select();
}

void showCurveInfo(const AlignmentDocument& doc, int i)
{
    if (i < 0 || i >= doc.piCount()) return;
    CurveInfoWindow window(doc, i);
    runDialog(window, tv::hcNoContext);
}

} // namespace gw
