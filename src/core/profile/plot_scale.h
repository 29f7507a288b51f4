#pragma once
// The scales of a picture of the profile: stations run left to right over the width, and
// elevations bottom to top over the height, each scale chosen to fill its side. Units are
// the picture's own (dots of the terminal, pixels of an SVG file), square in both cases.

#include "core/profile/profile_scene.h"

namespace gw {

class PlotScale {
public:
    // A picture `width` by `height` units (both above 0) showing the range and the
    // elevations from low to high (low < high).
    PlotScale(StationRange range, double low, double high, double width, double height);

    // The position of a station from the left edge (0 at range.from, width at range.to).
    double x(double station) const { return (station - range_.from) * xPerStation_; }
    // The position of an elevation from the top edge (0 at high, height at low).
    double y(double elevation) const { return (high_ - elevation) * yPerElevation_; }
    double stationAt(double x) const { return range_.from + x / xPerStation_; }

    // How much taller than true the profile shows: the vertical exaggeration (units per
    // elevation over units per station).
    double exaggeration() const { return yPerElevation_ / xPerStation_; }

private:
    StationRange range_;
    double high_;
    double xPerStation_;
    double yPerElevation_;
};

} // namespace gw
