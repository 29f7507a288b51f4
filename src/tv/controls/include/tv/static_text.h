#pragma once
// A fixed text in a dialog. A carriage return breaks the line, a line that begins with code 3
// is centred, and words wrap at the view's width; rows past the view's height are not shown.

#include <string>

#include "tv/view.h"

namespace tv {

class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text);

    // The text shown; derived texts (ParamText) compose it.
    virtual std::string text() const { return text_; }

    void draw(Canvas& canvas) override;

protected:
    // The palette entry of the text.
    virtual std::uint8_t textColor() const { return mapColor(dpal::staticText); }

private:
    std::string text_;
};

} // namespace tv
