#include <gtest/gtest.h>

#include "core/reports/string_device.h"

namespace gw {
namespace {

TEST(StringDevice, CollectsFormattedPiecesUntilTaken)
{
    StringDevice device;
    device.write("PI Station   = ").writeReal(1234.5, 13, 4).write(' ').writeInteger(50, 8);
    EXPECT_EQ(device.takeDeviceText(), "PI Station   =     1234.5000       50");
    EXPECT_EQ(device.takeDeviceText(), "");
    device.writeInteger(-7).writeReal(123456789.0, 4, 1);
    EXPECT_EQ(device.takeDeviceText(), "-7123456789.0");
}

TEST(StringDevice, LineStopsAtItsCapacity)
{
    StringDevice device;
    device.write(std::string(250, 'a')).write("0123456789");
    EXPECT_EQ(device.text(), std::string(250, 'a') + "01234");
    device.write("x");
    EXPECT_EQ(device.takeDeviceText().size(), StringDevice::capacity);
    device.write("after");
    EXPECT_EQ(device.takeDeviceText(), "after");
}

TEST(StringDevice, ProgramDeviceIsShared)
{
    stringDevice().write("a");
    stringDevice().write("b");
    EXPECT_EQ(takeDeviceText(), "ab");
    EXPECT_EQ(takeDeviceText(), "");
}

} // namespace
} // namespace gw
