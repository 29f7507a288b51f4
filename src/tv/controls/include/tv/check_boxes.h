#pragma once
// Check boxes: each item is on or off independently; item n is bit n of the value.

#include "tv/cluster.h"

namespace tv {

class CheckBoxes : public Cluster {
public:
    CheckBoxes(const Rect& bounds, std::vector<std::string> items);

    bool mark(int item) const override { return (value_ >> item) & 1u; }
    void press(int item) override;

protected:
    const char* icon() const override { return " [ ] "; }
    std::uint8_t markChar() const override { return 'X'; }
};

} // namespace tv
