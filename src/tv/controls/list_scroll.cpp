/*
 * Keeps the focused row within the list and scrolls just enough to show it; changes of row count
 * or page size pass through focus again to restore both.
 */
#include "tv/list_scroll.h"

#include <algorithm>

namespace tv {

void ListScroll::setCount(int rows)
{
    count_ = std::max(rows, 0);
    focus(focused_);
}

void ListScroll::setPageRows(int rows)
{
    pageRows_ = std::max(rows, 1);
    focus(focused_);
}

void ListScroll::focus(int row)
{
    focused_ = std::clamp(row, 0, std::max(count_ - 1, 0));
    if (focused_ < top_) top_ = focused_;
    if (focused_ >= top_ + pageRows_) top_ = focused_ - pageRows_ + 1;
    clampTop();
}

void ListScroll::clampTop()
{
    top_ = std::clamp(top_, 0, std::max(count_ - pageRows_, 0));
}

} // namespace tv
