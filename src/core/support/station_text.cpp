#include "core/support/station_text.h"

#include <cmath>

#include "core/support/text_util.h"

namespace gw {

namespace {

// The sign of a station text: '-' before a station below zero that does not round to zero.
std::string signOf(double station, double rounded)
{
    return station < 0.0 && rounded > 0.0 ? "-" : "";
}

} // namespace

std::string stationText(double station)
{
    const double hundredths = std::nearbyint(std::fabs(station) * 100.0);
    const double rest = std::fmod(hundredths, 10000.0);
    const double whole = std::floor(hundredths / 10000.0);
    return signOf(station, hundredths) + realToText(whole, 0, 0) + "+" +
           padLeftWith(realToText(rest / 100.0, 0, 2), '0', 5);
}

std::string gridStationText(double station)
{
    const double units = std::nearbyint(std::fabs(station));
    const double rest = std::fmod(units, 100.0);
    const double whole = std::floor(units / 100.0);
    return signOf(station, units) + realToText(whole, 0, 0) + "+" +
           padLeftWith(realToText(rest, 0, 0), '0', 2);
}

} // namespace gw
