#pragma once
// The File Export Range dialog: the start and end station of the next export, asked before
// every export (the generic one too, which does not use them). Its data record is the
// ExportRange, both stations as 8-byte little-endian doubles.

#include <array>
#include <cstdint>

#include "core/exchange/export_range.h"
#include "tv/dialog.h"

namespace gw {

// 35 by 8, centred on the desktop; the start station has the focus and OK is the default
// button, so Enter accepts the range.
class ExportRangeDialog : public tv::Dialog {
public:
    ExportRangeDialog();
};

using ExportRangeBytes = std::array<std::uint8_t, 16>;
ExportRangeBytes toBytes(const ExportRange& range);
ExportRange exportRangeFrom(const ExportRangeBytes& bytes);

// Runs the dialog on the current program. On OK the range takes the edited stations and the
// result is true; otherwise the range is left alone.
bool editExportRange(ExportRange& range);

} // namespace gw
