#pragma once
// A list of records kept in ascending station order, with duplicates allowed.
//
// The list also keeps the capacity the project file records for it: a new list holds 10,
// a full list grows by 5 before an insertion and never shrinks. At most maxListItems
// items are held; an insertion into a full list is refused, so that every file we write
// loads again.

#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/records.h"

namespace gw {

inline constexpr int maxListItems = 16380;
inline constexpr int initialListLimit = 10;
inline constexpr int listLimitDelta = 5;

// The message the screens and importers show when a list refuses an insertion.
inline constexpr std::string_view listFullText = "No more than 16380 points can be held.";

template <typename Item> class StationCollection {
public:
    int count() const { return static_cast<int>(items_.size()); }
    // The capacity as written to the file: 10, 15, 20, ... never below count().
    int limit() const { return limit_; }
    bool isFull() const { return count() >= maxListItems; }

    // The item at 0 <= index < count().
    const Item& at(int index) const
    {
        assert(index >= 0 && index < count());
        return items_[static_cast<std::size_t>(index)];
    }

    // The place a new item of this station goes: before every item of an equal or greater
    // station (bisection over the list).
    int insertionIndex(double station) const
    {
        int low = 0;
        int high = count() - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (items_[static_cast<std::size_t>(mid)].station < station)
                low = mid + 1;
            else
                high = mid - 1;
        }
        return low;
    }

    // Inserts at the sorted place and returns its index; -1 (nothing changed) when full.
    int insert(Item item)
    {
        if (isFull()) return -1;
        if (count() == limit_) limit_ += listLimitDelta;
        const int index = insertionIndex(item.station);
        items_.insert(items_.begin() + index, std::move(item));
        return index;
    }

    // Puts an item at 0 <= index <= count() as it stands, for taking back a removal: the
    // caller knows the place keeps the order. Grows the capacity as insert does.
    void insertAt(int index, Item item)
    {
        assert(index >= 0 && index <= count());
        if (count() == limit_) limit_ += listLimitDelta;
        items_.insert(items_.begin() + index, std::move(item));
    }

    // Removes the item at 0 <= index < count(); the capacity stays.
    void removeAt(int index)
    {
        assert(index >= 0 && index < count());
        items_.erase(items_.begin() + index);
    }

    // Removes the item at index and inserts the new one at its sorted place; returns the
    // new index. Never refused, since the count does not grow.
    int replace(int index, Item item)
    {
        removeAt(index);
        return insert(std::move(item));
    }

    // Builds a list as a file holds it: items in the order given (not re-sorted) and the
    // recorded capacity, raised to the count when it is smaller. The reader checks the
    // count against maxListItems before it calls this.
    static StationCollection fromStored(std::vector<Item> items, int limit)
    {
        StationCollection list;
        list.items_ = std::move(items);
        list.limit_ = limit < list.count() ? list.count() : limit;
        return list;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
    int limit_ = initialListLimit;
};

using PiCollection = StationCollection<PiRecord>;
using ReportPointCollection = StationCollection<ReportPoint>;

} // namespace gw
