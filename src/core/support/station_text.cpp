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

struct Grouping {
    double group;  // stations in one group before the "+"
    int restWidth; // digits of the whole part after the "+"
};

Grouping groupingOf(StationFormat format)
{
    return format == StationFormat::metric ? Grouping{1000.0, 3} : Grouping{100.0, 2};
}

} // namespace

std::string_view stationFormatName(StationFormat format)
{
    return format == StationFormat::metric ? "metric" : "us";
}

std::optional<StationFormat> stationFormatNamed(std::string_view name)
{
    if (name == "us") return StationFormat::us;
    if (name == "metric") return StationFormat::metric;
    return std::nullopt;
}

std::string stationText(double station, StationFormat format)
{
    const Grouping g = groupingOf(format);
    const double hundredths = std::nearbyint(std::fabs(station) * 100.0);
    const double rest = std::fmod(hundredths, g.group * 100.0);
    const double whole = std::floor(hundredths / (g.group * 100.0));
    return signOf(station, hundredths) + realToText(whole, 0, 0) + "+" +
           padLeftWith(realToText(rest / 100.0, 0, 2), '0', g.restWidth + 3);
}

std::string gridStationText(double station, StationFormat format)
{
    const Grouping g = groupingOf(format);
    const double units = std::nearbyint(std::fabs(station));
    const double rest = std::fmod(units, g.group);
    const double whole = std::floor(units / g.group);
    return signOf(station, units) + realToText(whole, 0, 0) + "+" +
           padLeftWith(realToText(rest, 0, 0), '0', g.restWidth);
}

} // namespace gw
