#pragma once
// The Print Report dialog: where the report goes, a printer port or the report file. Its
// data record is the 16-bit destination, destLpt1 to destFile.

#include <optional>
#include <string>
#include <vector>

#include "core/reports/print_destination.h"
#include "tv/dialog.h"

namespace gw {

// The destination buttons of this dialog and of the General Defaults dialog, Lpt1 to File:
// a button's value is its destination.
std::vector<std::string> printDestinationLabels();

class PrintReportDialog : public tv::Dialog {
public:
    PrintReportDialog();
};

// Runs the dialog on a destination; the chosen one, or nothing when it was cancelled.
std::optional<PrintDestination> choosePrintDestination(PrintDestination destination);

} // namespace gw
