#pragma once
// The string text device: a text output whose written characters collect in a line
// buffer, taken out and cleared after each line. Windows compose their lines through it
// with the same number formats as the report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

class StringDevice {
public:
    // A line holds at most this many characters; what is written beyond them is dropped,
    // so a caller that writes too much loses the end of its line, never memory.
    static constexpr std::size_t capacity = 255;

    StringDevice& write(std::string_view text);
    StringDevice& write(char c) { return write(std::string_view(&c, 1)); }
    // A real in fixed point with `places` decimals, right-aligned in at least `width`.
    StringDevice& writeReal(double value, int width, int places);
    // An integer in decimal, right-aligned in at least `width` (0: no padding).
    StringDevice& writeInteger(std::int32_t value, int width = 0);

    // Everything written since the last take; the device is empty afterwards.
    std::string takeDeviceText();
    const std::string& text() const { return buffer_; }

private:
    std::string buffer_;
};

// The program's device, open for the whole run.
StringDevice& stringDevice();
// takeDeviceText of the program's device.
std::string takeDeviceText();

} // namespace gw
