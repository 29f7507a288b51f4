#pragma once
// Lines of a picture at the resolution of its output: a polyline cut down to the vertices
// that can be seen, and the room a line takes in each column, which the label layout keeps
// clear.

#include <span>
#include <vector>

#include "core/profile/drawing.h"

namespace gw {

// A polyline whose x never decreases, cut down to the first, lowest, highest and last
// vertex (in their order) of each column `resolution` wide: drawn, it covers the same
// columns from the same low to the same high point, so at that resolution it looks the
// same, and it has at most four vertices a column however many the line had.
std::vector<PicturePoint> simplifiedPolyline(std::span<const PicturePoint> points,
                                             double resolution);

// The lowest and highest y that lines take in each unit-wide column from `left` to
// `right`. A polyline is continuous, so in each column it covers every y between the two.
class LineEnvelope {
public:
    LineEnvelope(double left, double right);

    // A polyline whose x never decreases; what lies outside the columns is ignored.
    void add(std::span<const PicturePoint> points);
    // True when a line passes through the box (to the column: a box that ends inside a
    // column is taken to reach across it).
    bool crosses(const PictureBox& box) const;

private:
    void take(int column, double y0, double y1);

    double left_;
    std::vector<float> low_; // per column; above high_ while the column is empty
    std::vector<float> high_;
};

} // namespace gw
