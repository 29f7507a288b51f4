#pragma once
// The Individual Report Station dialog: one report point. Its data record (29 bytes) is the
// station (8-byte real), the description (a string of at most 12) and the elevation
// adjustment (8-byte real): not the field order of ReportPoint, so the values are copied
// field by field.

#include <array>
#include <cstdint>
#include <optional>

#include "core/model/records.h"
#include "tv/dialog.h"

namespace gw {

using ReportStationBytes = std::array<std::uint8_t, 29>;
ReportStationBytes toStationBytes(const ReportPoint& point);
ReportPoint reportPointFrom(const ReportStationBytes& bytes);

class ReportStationDialog : public tv::Dialog {
public:
    ReportStationDialog();
};

// Runs the dialog on a point; the edited point, or nothing unless it ended with OK.
std::optional<ReportPoint> runReportStationDialog(const ReportPoint& point);

} // namespace gw
