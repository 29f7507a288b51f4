#pragma once
// The desktop's background: the whole area filled with one pattern character.

#include "tv/view.h"

namespace tv {

class Background : public View {
public:
    Background(const Rect& bounds, std::uint8_t pattern);

    void draw(Canvas& canvas) override;
    Palette getPalette() const override;

private:
    std::uint8_t pattern_;
};

} // namespace tv
