#include "core/reports/string_device.h"

#include <algorithm>

#include "core/support/text_util.h"

namespace gw {

StringDevice& StringDevice::write(std::string_view text)
{
    std::size_t room = capacity - buffer_.size();
    buffer_.append(text.substr(0, std::min(room, text.size())));
    return *this;
}

StringDevice& StringDevice::writeReal(double value, int width, int places)
{
    return write(realToText(value, width, places));
}

StringDevice& StringDevice::writeInteger(std::int32_t value, int width)
{
    return write(padLeft(longToText(value), width));
}

std::string StringDevice::takeDeviceText()
{
    std::string taken;
    taken.swap(buffer_);
    return taken;
}

StringDevice& stringDevice()
{
    static StringDevice device;
    return device;
}

std::string takeDeviceText()
{
    return stringDevice().takeDeviceText();
}

} // namespace gw
