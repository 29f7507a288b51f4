#include "core/profile/label_layout.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

constexpr double bucketWidth = 64.0;
// The positions tried on a side: the nearest, then this many more, each a step further.
constexpr int furtherPositions = 8;
constexpr double stepShare = 0.6; // of the label's height
// Shifts to the sides, in label widths.
constexpr double sideShifts[] = {0.0, -0.6, 0.6, -1.2, 1.2};

PictureBox grown(const PictureBox& box, double by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

} // namespace

PicturePoint PlacedLabel::leaderEnd() const
{
    return {std::clamp(anchor.x, box.left, box.right), std::clamp(anchor.y, box.top, box.bottom)};
}

LabelLayout::LabelLayout(const PictureBox& frame, double clearance)
    : frame_(frame), clearance_(clearance),
      buckets_(static_cast<std::size_t>(std::max(1.0, std::ceil(frame.width() / bucketWidth))))
{
}

void LabelLayout::avoidLine(std::span<const PicturePoint> points)
{
    lines_.emplace_back(frame_.left, frame_.right).add(points);
}

std::pair<std::size_t, std::size_t> LabelLayout::bucketsOf(const PictureBox& box) const
{
    const double last = static_cast<double>(buckets_.size() - 1);
    const auto bucket = [&](double x) {
        return static_cast<std::size_t>(
            std::clamp(std::floor((x - frame_.left) / bucketWidth), 0.0, last));
    };
    return {bucket(box.left), bucket(box.right)};
}

void LabelLayout::take(const PictureBox& box)
{
    const std::size_t index = taken_.size();
    taken_.push_back(box);
    const auto [first, last] = bucketsOf(box);
    for (std::size_t b = first; b <= last; ++b)
        buckets_[b].push_back(index);
}

void LabelLayout::reserve(const PictureBox& box)
{
    take(box);
}

bool LabelLayout::isFree(const PictureBox& box) const
{
    const PictureBox room = grown(box, clearance_);
    if (!frame_.contains(room)) return false;
    const auto [first, last] = bucketsOf(room);
    for (std::size_t b = first; b <= last; ++b)
        for (std::size_t i : buckets_[b])
            if (taken_[i].overlaps(room)) return false;
    return std::none_of(lines_.begin(), lines_.end(),
                        [&](const LineEnvelope& line) { return line.crosses(room); });
}

std::optional<PlacedLabel> LabelLayout::place(const LabelRequest& label)
{
    const double step = std::max(1.0, label.height * stepShare);
    for (LabelSide side :
         {label.side, label.side == LabelSide::above ? LabelSide::below : LabelSide::above}) {
        for (double shift : sideShifts) {
            for (int k = 0; k <= furtherPositions; ++k) {
                const double distance = label.gap + k * step;
                const double left = label.anchor.x - label.width / 2 + shift * label.width;
                const double top = side == LabelSide::above
                                       ? label.anchor.y - distance - label.height
                                       : label.anchor.y + distance;
                const PictureBox box{left, top, left + label.width, top + label.height};
                if (!isFree(box)) continue;
                take(box);
                return PlacedLabel{box, k > 0 || shift != 0.0, label.anchor};
            }
        }
    }
    return std::nullopt;
}

} // namespace gw
