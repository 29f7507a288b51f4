#pragma once
// A box of items the user marks: the base of radio buttons and check boxes. The items fill
// columns of the box's height (ClusterLayout). The arrow keys move between the items, Space
// presses the current one, and a click or an item's hot letter presses that item.
//
// Data record: the 16-bit value, little-endian.

#include <string>
#include <vector>

#include "tv/cluster_layout.h"
#include "tv/view.h"

namespace tv {

class Cluster : public View {
public:
    Cluster(const Rect& bounds, std::vector<std::string> items);

    const std::vector<std::string>& items() const { return items_; }
    const ClusterLayout& layout() const { return layout_; }
    std::uint16_t value() const { return value_; }
    void setValue(std::uint16_t value);
    // The item the cursor stands on.
    int current() const { return sel_; }

    // Whether an item shows its mark.
    virtual bool mark(int item) const = 0;
    // The effect of pressing an item (a click, Space, its hot letter).
    virtual void press(int item) = 0;
    // The effect of moving the cursor onto an item with the arrow keys.
    virtual void movedTo(int item) { (void)item; }

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void setState(std::uint16_t flags, bool enable) override;

    std::size_t dataSize() const override { return 2; }
    void getData(DataOut rec) const override;
    void setData(DataIn rec) override;

protected:
    // The five cells in front of an item (" ( ) ") and the mark put in its middle.
    virtual const char* icon() const = 0;
    virtual std::uint8_t markChar() const = 0;
    void moveTo(int item);

    std::uint16_t value_ = 0;

private:
    std::vector<std::string> items_;
    ClusterLayout layout_;
    int sel_ = 0;
};

} // namespace tv
