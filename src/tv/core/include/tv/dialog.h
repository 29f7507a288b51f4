#pragma once
// A modal window on the gray dialog palette. Esc and the close icon end it with cmCancel;
// Enter sends the cmDefault broadcast, which the default button answers by pressing itself;
// cmOK, cmCancel, cmYes and cmNo end it with their command. Ending with anything but Cancel
// asks every subview (hidden ones too) whether it is valid; a failing input line selects
// itself and the dialog stays open.

#include "tv/window.h"

namespace tv {

class Dialog : public Window {
public:
    Dialog(const Rect& bounds, std::string title);

    Palette getPalette() const override;
    void handleEvent(Event& event) override;
    bool valid(Command command) override;
};

} // namespace tv
