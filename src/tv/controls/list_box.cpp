/*
 * Holds a list's strings and hands them row by row to the list viewer.
 */
#include "tv/list_box.h"

namespace tv {

ListBox::ListBox(const Rect& bounds, ScrollBar* vScrollBar) : ListViewer(bounds, vScrollBar) {}

void ListBox::newList(std::vector<std::string> items)
{
    items_ = std::move(items);
    // The range must be set before the focus, which is clamped to the row count.
    setRange(static_cast<int>(items_.size()));
    focusItem(0);
}

std::string ListBox::getText(int item, int maxChars) const
{
    if (item < 0 || item >= static_cast<int>(items_.size()) || maxChars <= 0) return {};
    return items_[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(maxChars));
}

} // namespace tv
