/*
 * Formats doubles with std::to_chars, which ignores the locale.
 */
#include "batch/round_trip_number.h"

#include <charconv>
#include <cmath>

namespace gw::batch {

std::string roundTripText(double value)
{
    // The longest shortest form has 24 characters, as in -2.2250738585072014e-308, so the
    // conversion cannot run out of room.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string jsonNumber(double value)
{
    return std::isfinite(value) ? roundTripText(value) : "null";
}

} // namespace gw::batch
