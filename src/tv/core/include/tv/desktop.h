#pragma once
// The area between the menu bar and the status line: the background, and the windows on it.

#include "tv/group.h"

namespace tv {

class Background;

class Desktop : public Group {
public:
    explicit Desktop(const Rect& bounds, std::uint8_t pattern = glyph::lightShade);

    Background* background() const { return background_; }
    void handleEvent(Event& event) override;

private:
    Background* background_ = nullptr;
};

} // namespace tv
