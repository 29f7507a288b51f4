/*
 * Turns the text of SOURCE_DATE_EPOCH into a clock: one fixed reading for a number, the running
 * clock when there is none.
 */
#include "batch/batch_clock.h"

#include <charconv>
#include <cstdlib>

#include "batch/command_line.h"

namespace gw::batch {

ReportClock batchClock(const std::optional<std::string>& sourceDateEpoch)
{
    if (!sourceDateEpoch || sourceDateEpoch->empty()) return clockNow;

    const std::string& text = *sourceDateEpoch;
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must fill the whole text: "12x" parses as 12 but stops before the x and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0)
        throw BatchError{"SOURCE_DATE_EPOCH must be a whole number of seconds, not '" + text + "'"};

    const ClockReading reading = utcClockReading(static_cast<std::time_t>(seconds));
    // Captured by value, since the clock outlives this call.
    return [reading] { return reading; };
}

std::optional<std::string> sourceDateEpochOfThisRun()
{
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace gw::batch
