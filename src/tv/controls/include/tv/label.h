#pragma once
// The caption of a control. Its hot letter (Alt+letter anywhere in the dialog, the plain letter
// when no other control took it) or a click on it selects the linked control; it is shown
// highlighted while that control has the focus.

#include <string>

#include "tv/view.h"

namespace tv {

class Label : public View {
public:
    // The link is a control of the same owner; the label does not own it.
    Label(const Rect& bounds, std::string text, View* link);

    const std::string& text() const { return text_; }
    View* link() const { return link_; }

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;

private:
    void focusLink(Event& event);

    std::string text_;
    View* link_;
};

} // namespace tv
