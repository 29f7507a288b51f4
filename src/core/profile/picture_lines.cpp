/*
 * Reduces polylines to what a column of the output can show, and records the room they fill. The
 * simplifier walks the points once, one run of equal columns at a time. The envelope gets its
 * columns from the constructor, is widened by add through take, and is then read by crosses, which
 * sees whatever has been added so far. Both rely on x never decreasing along a polyline.
 */
#include "core/profile/picture_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {

std::vector<PicturePoint> simplifiedPolyline(std::span<const PicturePoint> points,
                                             double resolution)
{
    std::vector<PicturePoint> kept;
    // The negated test also catches a resolution that is not a number; the line then comes back
    // whole.
    if (points.empty() || !(resolution > 0)) return {points.begin(), points.end()};
    const double origin = points.front().x;
    std::size_t first = 0;
    while (first < points.size()) {
        const double column = std::floor((points[first].x - origin) / resolution);
        std::size_t end = first + 1, low = first, high = first;
        while (end < points.size() && std::floor((points[end].x - origin) / resolution) == column) {
            if (points[end].y < points[low].y) low = end;
            if (points[end].y > points[high].y) high = end;
            ++end;
        }
        const std::size_t last = end - 1;
        // The picks stand in index order, so equal ones are neighbours and one comparison drops
        // repeats: a run of one point gives four equal picks and keeps one.
        std::size_t picks[] = {first, std::min(low, high), std::max(low, high), last};
        for (std::size_t k = 0; k < 4; ++k)
            if (k == 0 || picks[k] != picks[k - 1]) kept.push_back(points[picks[k]]);
        first = end;
    }
    return kept;
}

LineEnvelope::LineEnvelope(double left, double right) : left_(left)
{
    const auto columns = static_cast<std::size_t>(std::max(0.0, std::ceil(right - left)));
    // Reversed extremes mark an empty column, and the first take replaces both.
    low_.assign(columns, std::numeric_limits<float>::max());
    high_.assign(columns, std::numeric_limits<float>::lowest());
}

void LineEnvelope::take(int column, double y0, double y1)
{
    if (column < 0 || column >= static_cast<int>(low_.size())) return;
    const auto c = static_cast<std::size_t>(column);
    low_[c] = std::min(low_[c], static_cast<float>(std::min(y0, y1)));
    high_[c] = std::max(high_[c], static_cast<float>(std::max(y0, y1)));
}

void LineEnvelope::add(std::span<const PicturePoint> points)
{
    const int columns = static_cast<int>(low_.size());
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const PicturePoint a = points[k], b = points[k + 1];
        // One infinite or undefined coordinate spoils the sum, so such a segment never reaches the
        // casts to int.
        if (!std::isfinite(a.x + a.y + b.x + b.y)) continue;
        const double x0 = a.x - left_, x1 = b.x - left_;
        if (x1 < 0 || x0 >= columns) continue;
        const int first = std::max(0, static_cast<int>(std::floor(x0)));
        const int last = std::min(columns - 1, static_cast<int>(std::floor(x1)));
        const double slope = x1 > x0 ? (b.y - a.y) / (x1 - x0) : 0.0;
        for (int c = first; c <= last; ++c) {
            if (x1 <= x0) {
                take(c, a.y, b.y);
                continue;
            }
            // The segment is cut to the column. With left 0, from (0.5, 0) to (2.5, 4) the slope
            // is 2, and columns 0, 1 and 2 take 0 to 1, 1 to 3 and 3 to 4.
            const double from = std::max(x0, static_cast<double>(c));
            const double to = std::min(x1, static_cast<double>(c + 1));
            take(c, a.y + slope * (from - x0), a.y + slope * (to - x0));
        }
    }
}

bool LineEnvelope::crosses(const PictureBox& box) const
{
    const int columns = static_cast<int>(low_.size());
    const int first = std::max(0, static_cast<int>(std::floor(box.left - left_)));
    const int last = std::min(columns - 1, static_cast<int>(std::floor(box.right - left_)));
    for (int c = first; c <= last; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (low_[i] <= box.bottom && high_[i] >= box.top) return true;
    }
    return false;
}

} // namespace gw
