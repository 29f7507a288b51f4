#pragma once
// The scrolling state of a one-column list: how many rows it has (set by its owner), the
// focused row, the first row shown and how many rows a page shows.

namespace tv {

class ListScroll {
public:
    int count() const { return count_; }
    int focused() const { return focused_; }
    int top() const { return top_; }
    int pageRows() const { return pageRows_; }

    // A new row count; a focus past the new end moves to the last row.
    void setCount(int rows);
    // The rows one page shows (the list's height).
    void setPageRows(int rows);

    // Focuses a row (clamped to the list) and scrolls so that it is shown; the first row shown
    // never leaves blank rows below the last one while earlier rows are hidden.
    void focus(int row);

    // The keys of a list, as the classic lists have them: Home and End go to the first and
    // the last row of the page shown, Ctrl-PgUp and Ctrl-PgDn to the first and the last row
    // of the list.
    void up() { focus(focused_ - 1); }
    void down() { focus(focused_ + 1); }
    void pageUp() { focus(focused_ - pageRows_); }
    void pageDown() { focus(focused_ + pageRows_); }
    void pageTop() { focus(top_); }
    void pageBottom() { focus(top_ + pageRows_ - 1); }
    void first() { focus(0); }
    void last() { focus(count_ - 1); }

private:
    void clampTop();

    int count_ = 0;
    int focused_ = 0;
    int top_ = 0;
    int pageRows_ = 1;
};

} // namespace tv
