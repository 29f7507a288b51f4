#pragma once
// Radio buttons: exactly one item is chosen; the value is its index. Moving the cursor with
// the arrow keys chooses the item it lands on.

#include "tv/cluster.h"

namespace tv {

class RadioButtons : public Cluster {
public:
    RadioButtons(const Rect& bounds, std::vector<std::string> items);

    bool mark(int item) const override { return value_ == item; }
    void press(int item) override;
    void movedTo(int item) override { press(item); }
    void setData(DataIn rec) override;

protected:
    const char* icon() const override { return " ( ) "; }
    std::uint8_t markChar() const override { return 0x07; } // bullet
};

} // namespace tv
