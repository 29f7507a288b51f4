#pragma once
// The Print Report dialog: where the report goes, a printer port or the report file. Its
// data record is the 16-bit destination (0 to 2 LPT1 to LPT3, 3 the file).

#include <cstdint>
#include <optional>

#include "tv/dialog.h"

namespace gw {

class PrintReportDialog : public tv::Dialog {
public:
    PrintReportDialog();
};

// Runs the dialog on a destination; the chosen one, or nothing when it was cancelled.
std::optional<std::int16_t> choosePrintDestination(std::int16_t destination);

} // namespace gw
