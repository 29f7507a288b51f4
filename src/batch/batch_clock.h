#pragma once
// The date and time that a report (or any dated output) shows.
//
// SOURCE_DATE_EPOCH, when set, fixes them: its value is seconds since 1 January 1970 UTC,
// shown as the UTC date and time, so that a report can be reproduced byte for byte. Without
// it (or with it empty) the local clock is read.

#include <optional>
#include <string>

#include "core/reports/report_run.h"

namespace gw::batch {

// The clock for a value of SOURCE_DATE_EPOCH (nothing: unset). Throws BatchError when the
// value is not a whole number of seconds, or names a moment after the year 3999.
ReportClock batchClock(const std::optional<std::string>& sourceDateEpoch);

// The value of SOURCE_DATE_EPOCH in the environment of this run.
std::optional<std::string> sourceDateEpochOfThisRun();

} // namespace gw::batch
