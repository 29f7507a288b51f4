#pragma once
// The profile as an SVG picture: a grid with station and elevation labels, the tangent
// lines (dashed), the profile, every PI with its label, ticks at PCs and PTs, and the curves
// that fail the code check in red. The vertical scale fills the picture; its exaggeration is
// written above it.

#include <string>

#include "core/model/alignment_document.h"
#include "core/profile/profile_scene.h"

namespace gw {

struct SvgPicture {
    StationRange range;
    int width = 1200; // pixels
    int height = 600;
};

inline constexpr int svgMinimumSize = 200;
inline constexpr int svgMaximumSize = 20000;

// The picture of a document with at least one PI, over a range with from < to, in a size
// between svgMinimumSize and svgMaximumSize.
std::string profileSvg(const AlignmentDocument& doc, const SvgPicture& picture);

// Text of code page 437 in UTF-8, with the characters that XML gives a meaning escaped.
std::string xmlText(std::string_view cp437);

} // namespace gw
