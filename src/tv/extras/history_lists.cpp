/*
 * Keeps each list in recency order as texts are added, so reading returns a stored vector without
 * sorting.
 */
#include "tv/history_lists.h"

#include <algorithm>

namespace tv {

void HistoryLists::add(int id, std::string_view text)
{
    if (text.empty()) return;
    auto& list = lists_[id];
    const auto old = std::find(list.begin(), list.end(), text);
    if (old != list.end()) list.erase(old);
    list.insert(list.begin(), std::string(text));
    // With 20 held, a new text makes 21 and the last, oldest one goes.
    if (list.size() > maxItems) list.resize(maxItems);
}

const std::vector<std::string>& HistoryLists::items(int id) const
{
    // Static, so the reference returned for an unused id outlives the call.
    static const std::vector<std::string> none;
    const auto it = lists_.find(id);
    return it == lists_.end() ? none : it->second;
}

HistoryLists& historyLists()
{
    static HistoryLists lists;
    return lists;
}

} // namespace tv
