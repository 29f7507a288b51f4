#pragma once
// A one-column list of rows with a focus bar. The owner sets the row count; the text of each
// row comes from getText. Up, Down, PgUp and PgDn move the focus; Home and End go to the first
// and the last row shown, Ctrl-PgUp and Ctrl-PgDn to the first and the last row of the list.
// A click focuses a row; a double click or Space on the focused row sends the
// cmListItemSelected broadcast (infoPtr: the list) to the owner. A vertical scroll bar, when
// given, shows the focused row and moves it.

#include <string>

#include "tv/list_scroll.h"
#include "tv/view.h"

namespace tv {

class ScrollBar;

class ListViewer : public View {
public:
    // The scroll bar is a sibling the owner holds; the list does not own it.
    ListViewer(const Rect& bounds, ScrollBar* vScrollBar);

    // The text of a row, at most maxChars characters are shown.
    virtual std::string getText(int item, int maxChars) const;

    int range() const { return scroll_.count(); }
    int focused() const { return scroll_.focused(); }
    int topItem() const { return scroll_.top(); }
    ScrollBar* vScrollBar() const { return vScrollBar_; }

    // Sets the row count; a focus past the new end moves to the last row.
    void setRange(int rows);
    // Focuses a row and scrolls it into view.
    void focusItem(int item);
    // Tells the owner that a row was chosen (cmListItemSelected).
    virtual void selectItem(int item);

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void changeBounds(const Rect& bounds) override;
    void setState(std::uint16_t flags, bool enable) override;

private:
    bool handleKey(KeyCode key);
    void focusRowAt(Point global);
    void updateScrollBar();

    ListScroll scroll_;
    ScrollBar* vScrollBar_;
};

} // namespace tv
