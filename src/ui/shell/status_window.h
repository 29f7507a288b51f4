#pragma once
// The status window: a small box centred on the desktop with one line of progress or of a
// success note, and for work that can be cancelled the line "(Press Esc to Cancel)". It
// stays on the desktop beside the other windows (it is not modal) and the user can neither
// move nor close it; the work that showed it closes it.

#include <string>

#include "tv/dialog.h"

namespace tv {
class ParamText;
}

namespace gw {

class StatusWindow : public tv::Dialog {
public:
    static constexpr int width = 50;
    static constexpr int height = 7;
    static constexpr int heightWithoutCancelLine = 5;
    static constexpr const char* cancelLine = "            (Press Esc to Cancel)";

    // `text` is the program's status text; the window shows it again at each cmStatusRefresh.
    StatusWindow(const std::string& text, bool withoutCancelLine);

    void handleEvent(tv::Event& event) override;
    // The line shown now.
    const std::string& shownText() const;

private:
    const std::string& text_;
    tv::ParamText* line_;
};

} // namespace gw
