#pragma once
// Where the items of a group of radio buttons or check boxes stand: the items fill columns of
// the box's height, top to bottom and then left to right (twelve items in a box three rows
// high make four columns of three). Each column is as wide as its widest item plus the mark
// in front (" ( ) ") and one blank after it.

#include <string>
#include <vector>

namespace tv {

class ClusterLayout {
public:
    // The columns taken by an item's mark and the blank that separates columns.
    static constexpr int markWidth = 5;
    static constexpr int columnGap = 1;

    ClusterLayout(const std::vector<std::string>& items, int height);

    int count() const { return count_; }
    int height() const { return height_; }
    int columns() const { return static_cast<int>(columnX_.size()); }
    // The cells the columns take, the blank after the last one included.
    int width() const { return columnEnd_; }

    int column(int item) const { return item / height_; }
    int row(int item) const { return item % height_; }
    // The first column (in cells) of the mark of an item.
    int x(int item) const { return columnX_[static_cast<std::size_t>(column(item))]; }

    // The item under a cell, or -1 when none stands there.
    int itemAt(int cellX, int cellY) const;

    // Arrow-key moves, wrapping at the ends.
    int up(int item) const;
    int down(int item) const;
    // To the same row of the next column; from the last column to the first column of the
    // next row.
    int right(int item) const;
    // To the same row of the previous column; from the first column to the last column that
    // holds the previous row.
    int left(int item) const;

private:
    int count_;
    int height_;
    std::vector<int> columnX_;
    int columnEnd_ = 0;
};

} // namespace tv
