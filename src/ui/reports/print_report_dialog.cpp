#include "ui/reports/print_report_dialog.h"

#include <array>

#include "tv/button.h"
#include "tv/data_record.h"
#include "tv/label.h"
#include "tv/radio_buttons.h"
#include "ui/base/dialog_focus.h"
#include "ui/base/help_contexts.h"
#include "ui/base/run_dialog.h"

namespace gw {

static_assert(destLpt1 == 0 && destLpt2 == 1 && destLpt3 == 2 && destFile == 3,
              "the destination buttons list Lpt1, Lpt2, Lpt3, File in destination order");

std::vector<std::string> printDestinationLabels()
{
    return {"Lpt~1~", "Lpt~2~", "Lpt~3~", "~F~ile"};
}

// The buttons go in before the radio buttons, so the focus starts on "Ok" and Tab walks
// Ok, Cancel, the destinations.
PrintReportDialog::PrintReportDialog() : tv::Dialog({23, 3, 51, 14}, "Print Report")
{
    insert(std::make_unique<tv::Button>(tv::Rect{3, 8, 13, 10}, "~O~k", tv::cmOK, tv::bfDefault));
    insert(std::make_unique<tv::Button>(tv::Rect{14, 8, 24, 10}, "Cancel", tv::cmCancel));
    auto* ports =
        insert(std::make_unique<tv::RadioButtons>(tv::Rect{9, 3, 19, 7}, printDestinationLabels()));
    insert(std::make_unique<tv::Label>(tv::Rect{7, 2, 20, 3}, "Destination:", ports));
    selectFirstControl(*this);
}

std::optional<PrintDestination> choosePrintDestination(PrintDestination destination)
{
    PrintReportDialog dialog;
    std::array<std::uint8_t, 2> record{};
    tv::putU16(record, 0, static_cast<std::uint16_t>(destination));
    if (runDialog(dialog, hcPrintReport, record) == tv::cmCancel) return std::nullopt;
    return static_cast<PrintDestination>(tv::getU16(record, 0));
}

} // namespace gw
