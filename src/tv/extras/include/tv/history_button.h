#pragma once
// The small button beside an input line that opens its history list: the texts chosen
// before under the same history number (HistoryLists), newest first. Down while the input
// line has the focus, or a click on the button, opens the list below the line; Enter or a
// double click puts the chosen text into the line, Esc leaves the line as it was.

#include "tv/view.h"

namespace tv {

class InputLine;

class HistoryButton : public View {
public:
    // The button is three cells wide, right of its input line; both share an owner.
    HistoryButton(const Rect& bounds, InputLine* link, int historyId);

    int historyId() const { return historyId_; }
    // Opens the list; true when a text was chosen.
    bool openList();

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;

private:
    InputLine* link_;
    int historyId_;
};

} // namespace tv
