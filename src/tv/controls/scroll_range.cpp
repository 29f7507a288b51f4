/*
 * Keeps a value within its bounds and converts it to a thumb cell and back. The bounds are stored
 * before the value is clamped to them.
 */
#include "tv/scroll_range.h"

#include <algorithm>

namespace tv {

bool ScrollRange::setParams(int value, int min, int max, int pageStep, int arrowStep)
{
    min_ = min;
    // A maximum below the minimum, such as 0 to -1 for an empty list, becomes a range of one
    // value.
    max_ = std::max(max, min);
    pageStep_ = pageStep;
    arrowStep_ = arrowStep;
    return setValue(value);
}

bool ScrollRange::setValue(int value)
{
    const int old = value_;
    value_ = std::clamp(value, min_, max_);
    return value_ != old;
}

// Rounded to the nearest cell, so that the thumb reaches both ends of the track exactly.
int ScrollRange::thumbAt(int length) const
{
    const long span = static_cast<long>(max_) - min_;
    const int track = std::max(length - 3, 0);
    if (span == 0) return 1;
    return 1 + static_cast<int>(((static_cast<long>(value_) - min_) * track + span / 2) / span);
}

int ScrollRange::valueAt(int cell, int length) const
{
    const long span = static_cast<long>(max_) - min_;
    const int track = length - 3;
    if (track <= 0) return min_;
    // For 13 cells and 0 to 100, cell 6 is offset 5 and gives 50.
    const int c = std::clamp(cell, 1, length - 2) - 1;
    return std::clamp(min_ + static_cast<int>((c * span + track / 2) / track), min_, max_);
}

} // namespace tv
