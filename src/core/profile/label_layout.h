#pragma once
// The placing of a plot's labels, one after the other in the order of their importance:
// each label tries positions above and below its point, nearest first, then shifted to the
// sides, and takes the first where its box stays inside the frame, crosses none of the lines
// and overlaps no mark and no label already placed. A label that moved away from its point
// is joined to it by a leader line; a label that finds no room is left out, so nothing is
// ever drawn over anything else.

#include <optional>
#include <span>
#include <vector>

#include "core/profile/drawing.h"
#include "core/profile/picture_lines.h"

namespace gw {

enum class LabelSide { above, below };

struct LabelRequest {
    PicturePoint anchor; // the point the label tells about
    double width = 0.0;  // of the label's box
    double height = 0.0;
    LabelSide side = LabelSide::above; // tried first
    // The box's edge this far from the anchor at the nearest position.
    double gap = 4.0;
};

struct PlacedLabel {
    PictureBox box;
    bool leader = false; // moved from its nearest position: a line joins box and anchor
    // Where the leader meets the box: the middle of its edge facing the anchor, or its
    // nearest corner.
    PicturePoint leaderEnd() const;
    PicturePoint anchor;
};

class LabelLayout {
public:
    // Labels stay inside the frame and keep `clearance` from the frame, the lines, the marks
    // and each other.
    LabelLayout(const PictureBox& frame, double clearance);

    // A line (x never decreasing) that no label may cross.
    void avoidLine(std::span<const PicturePoint> points);
    // A mark that no label may cover.
    void reserve(const PictureBox& box);
    // The position of the label, now taken; nothing when there is no room for it.
    std::optional<PlacedLabel> place(const LabelRequest& label);

    // Whether a box (grown by the clearance) is free of the frame's edge, the lines, the marks
    // and the labels placed so far.
    bool isFree(const PictureBox& box) const;

private:
    void take(const PictureBox& box);
    std::pair<std::size_t, std::size_t> bucketsOf(const PictureBox& box) const;

    PictureBox frame_;
    double clearance_;
    std::vector<LineEnvelope> lines_;
    std::vector<PictureBox> taken_;
    std::vector<std::vector<std::size_t>> buckets_; // of taken_, by columns of bucketWidth
};

} // namespace gw
