#pragma once
// A list viewer over a list of texts it holds.

#include <string>
#include <vector>

#include "tv/list_viewer.h"

namespace tv {

class ListBox : public ListViewer {
public:
    ListBox(const Rect& bounds, ScrollBar* vScrollBar);

    // Shows a new list; the row count follows it and the focus goes to the first row.
    void newList(std::vector<std::string> items);
    const std::vector<std::string>& list() const { return items_; }

    std::string getText(int item, int maxChars) const override;

private:
    std::vector<std::string> items_;
};

} // namespace tv
