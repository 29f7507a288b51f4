#pragma once
// The numbers behind a scroll bar: a value between a minimum and a maximum, the steps of a
// page and of an arrow, and where the thumb stands on a bar of a given length (an arrow at
// each end, the track between them).

namespace tv {

class ScrollRange {
public:
    int value() const { return value_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int pageStep() const { return pageStep_; }
    int arrowStep() const { return arrowStep_; }

    // Sets everything at once; the maximum is raised to the minimum when below it and the
    // value is kept between them. True when the value changed.
    bool setParams(int value, int min, int max, int pageStep, int arrowStep);
    bool setValue(int value);

    // The cell of the thumb on a bar of the given length: 1 for the minimum, length - 2 for
    // the maximum.
    int thumbAt(int length) const;
    // The value whose thumb stands on a cell of the track.
    int valueAt(int cell, int length) const;

private:
    int value_ = 0;
    int min_ = 0;
    int max_ = 0;
    int pageStep_ = 1;
    int arrowStep_ = 1;
};

} // namespace tv
