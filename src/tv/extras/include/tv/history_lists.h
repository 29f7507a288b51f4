#pragma once
// The history lists of input lines: for each history number, the texts chosen before in
// this run, newest first and without duplicates. Nothing is kept between runs.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class HistoryLists {
public:
    static constexpr std::size_t maxItems = 20;

    // Puts `text` first in list `id`; an equal earlier entry moves up instead of being
    // repeated, and the oldest entry drops out past maxItems. Empty texts are not kept.
    void add(int id, std::string_view text);
    // The entries of list `id`, newest first (empty for a list never used).
    const std::vector<std::string>& items(int id) const;
    void clear() { lists_.clear(); }

private:
    std::map<int, std::vector<std::string>> lists_;
};

// The program-wide history lists that every history-backed input line shares.
HistoryLists& historyLists();

} // namespace tv
