/*
 * Flips one bit of the 16-bit value for each press of items 0 to 15.
 */
#include "tv/check_boxes.h"

namespace tv {

CheckBoxes::CheckBoxes(const Rect& bounds, std::vector<std::string> items)
    : Cluster(bounds, std::move(items))
{
}

void CheckBoxes::press(int item)
{
    if (item >= 0 && item < 16) setValue(static_cast<std::uint16_t>(value_ ^ (1u << item)));
}

} // namespace tv
