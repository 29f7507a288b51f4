#include "tv/radio_buttons.h"

namespace tv {

RadioButtons::RadioButtons(const Rect& bounds, std::vector<std::string> items)
    : Cluster(bounds, std::move(items))
{
}

void RadioButtons::press(int item)
{
    setValue(static_cast<std::uint16_t>(item));
}

// The cursor starts on the chosen item.
void RadioButtons::setData(DataIn rec)
{
    Cluster::setData(rec);
    if (value_ < items().size()) moveTo(value_);
}

} // namespace tv
