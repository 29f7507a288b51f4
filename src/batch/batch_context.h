#pragma once
// What every subcommand works with: the interaction port, standard output and the
// environment's settings.

#include <cstdio>
#include <optional>
#include <string>

#include "batch/batch_clock.h"
#include "batch/batch_interaction.h"

namespace gw::batch {

struct BatchContext {
    BatchInteraction& ui;
    std::FILE* out;
    std::optional<std::string> sourceDateEpoch;

    // The clock of dated output; throws BatchError for a malformed SOURCE_DATE_EPOCH.
    ReportClock clock() const { return batchClock(sourceDateEpoch); }
};

} // namespace gw::batch
