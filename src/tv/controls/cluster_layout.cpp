/*
 * Places items in columns filled from top to bottom and translates between item numbers, cells and
 * arrow key moves. The constructor fixes the column positions; an item's column and row follow
 * from dividing its number by the height.
 */
#include "tv/cluster_layout.h"

#include <algorithm>

#include "tv/canvas.h"

namespace tv {

// A height of at least 1 keeps the column loop advancing and the remainders by height_ defined.
ClusterLayout::ClusterLayout(const std::vector<std::string>& items, int height)
    : count_(static_cast<int>(items.size())), height_(std::max(height, 1))
{
    int x = 0;
    for (int first = 0; first < count_; first += height_) {
        columnX_.push_back(x);
        int widest = 0;
        for (int i = first; i < std::min(first + height_, count_); ++i)
            widest = std::max(widest, hotTextWidth(items[static_cast<std::size_t>(i)]));
        x += markWidth + widest + columnGap;
    }
    columnEnd_ = x;
}

int ClusterLayout::itemAt(int cellX, int cellY) const
{
    if (cellX < 0 || cellY < 0 || cellY >= height_ || columnX_.empty() || cellX >= columnEnd_)
        return -1;
    const auto after = std::upper_bound(columnX_.begin(), columnX_.end(), cellX);
    // The column before the first one starting right of cellX; column 0 starts at 0, so this is
    // not negative.
    const int col = static_cast<int>(after - columnX_.begin()) - 1;
    const int item = col * height_ + cellY;
    return item < count_ ? item : -1;
}

int ClusterLayout::up(int item) const
{
    if (count_ == 0) return 0;
    return item > 0 ? item - 1 : count_ - 1;
}

int ClusterLayout::down(int item) const
{
    if (count_ == 0) return 0;
    return item + 1 < count_ ? item + 1 : 0;
}

int ClusterLayout::right(int item) const
{
    if (count_ == 0) return 0;
    if (item + height_ < count_) return item + height_;
    // With 5 items and height 3, right from item 4 goes to item 2, and from item 2 back to item 0.
    const int nextRow = (row(item) + 1) % height_;
    return nextRow < count_ ? nextRow : 0;
}

int ClusterLayout::left(int item) const
{
    if (count_ == 0) return 0;
    if (item - height_ >= 0) return item - height_;
    const int prevRow = (row(item) + height_ - 1) % height_;
    int last = prevRow;
    while (last + height_ < count_)
        last += height_;
    // The limit matters when the only column is not full: 2 items at height 3, left from item 0
    // gives row 2, cut to item 1.
    return std::min(last, count_ - 1);
}

} // namespace tv
